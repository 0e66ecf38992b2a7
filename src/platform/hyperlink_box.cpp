#include "platform/hyperlink_box.h"

#include "platform/control_table.h"

#include <QMouseEvent>

namespace tarvelo {

HyperlinkBox::HyperlinkBox(const QString& text, QWidget* parent) : QLabel(text, parent) {
  MakeTransparentLabel(this);
  // The caption is a setting; the underline and colour below make it look like a link.
  setTextFormat(Qt::PlainText);
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
  SetTextColour(this, palette().color(QPalette::Link));
  setCursor(Qt::PointingHandCursor);
}

void HyperlinkBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit clicked();
  QLabel::mousePressEvent(event);
}

}  // namespace tarvelo

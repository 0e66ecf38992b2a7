/*
 * Builds the contact page from the layout tables: the controls are created first, then looked up
 * by name to receive pictures, texts and click targets. Settings are read only during
 * construction, so later changes do not reach an open window.
 */
#include "pages/contact_window.h"

#include <QLabel>
#include <QMouseEvent>

#include "base/settings.h"
#include "pages/contact_window_layout.h"
#include "platform/hyperlink_box.h"
#include "platform/url_opener.h"

namespace tarvelo {
namespace {

// The map's caption stands upright: one character per line.
QString Upright(const QString& text) {
  QStringList characters;
  for (const QChar character : text) characters << QString(character);
  return characters.join(QLatin1Char('\n'));
}

}  // namespace

ContactWindow::ContactWindow(const Settings& settings, std::shared_ptr<UrlOpener> urlOpener,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), urlOpener_(std::move(urlOpener)) {
  // Must come first, as every lookup by name below needs a control created here.
  SetUpPageWindow(this, kContactWindowTitle, kContactWindowControls, kContactGroupBoxes);
  for (const ContactPicture& picture : kContactPictures) {
    CreatedControl<QLabel>(this, picture.control)->setPixmap(PagePicturePixmap(picture.picture));
  }
  fillTexts(settings);
  connectLinks(settings);
}

void ContactWindow::fillTexts(const Settings& settings) {
  for (const ContactText& text : kContactTexts) {
    CreatedControl<QLabel>(this, text.control)
        ->setText(QString::fromUtf8(text.caption) + settings.text(text.value));
  }
  // Set apart from kContactTexts because that table can only put a caption before a value, not
  // reshape it.
  CreatedControl<QLabel>(this, "透明标签47")->setText(Upright(settings.text(setting::Directions)));
  CreatedControl<QLabel>(this, "透明标签36")->setWordWrap(true);
}

void ContactWindow::connectLinks(const Settings& settings) {
  for (const ContactLink& link : kContactLinks) {
    // Captured by value below, since the window keeps no reference to the settings.
    const QUrl address(settings.text(link.address));
    auto* control = CreatedControl<QLabel>(this, link.control);
    // The link table does not tell the kinds apart; the cast does. Controls that are not hyperlink
    // boxes get their clicks through eventFilter.
    if (auto* hyperlink = qobject_cast<HyperlinkBox*>(control)) {
      connect(hyperlink, &HyperlinkBox::clicked, this,
              [this, address] { urlOpener_->open(address); });
    } else {
      pictureLinks_.insert(control, address);
      control->installEventFilter(this);
    }
  }
}

bool ContactWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    // The map is keyed by object pointer, so a watched object without an entry opens nothing.
    const auto link = pictureLinks_.constFind(watched);
    if (link != pictureLinks_.constEnd()) urlOpener_->open(*link);
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace tarvelo

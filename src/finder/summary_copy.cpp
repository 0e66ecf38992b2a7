/*
 * Sets the clipboard before showing the box, so the summary can already be pasted when the
 * confirmation appears.
 */
#include "finder/summary_copy.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/message_box.h"

namespace tarvelo {

void CopySummary(const QString& summary, const char* confirmation, MessagePresenter& boxes) {
  QGuiApplication::clipboard()->setText(summary);
  boxes.show(ProgramBox(QString::fromUtf8(confirmation) + summary, MessageIcon::Information));
}

}  // namespace tarvelo

#pragma once

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QWebEnginePage>

namespace tarvelo {

// A web page whose script dialogs never hold up the program. A box that waits for its answer
// would stop every window, and a page calling alert() in a loop would stop them for good. So an
// alert shows without waiting and without blocking any window, one box at a time, and the page's
// alerts while its box is open or within kDialogPauseMs of its closing are dropped. A question
// (confirm, prompt) could only be answered by waiting: it is answered with Cancel at once.
class UnblockingWebPage : public QWebEnginePage {
  Q_OBJECT

 public:
  static constexpr int kDialogPauseMs = 2000;

  // Boxes open over the window of `view`, which also owns the page.
  explicit UnblockingWebPage(QWidget* view);

 protected:
  void javaScriptAlert(const QUrl& securityOrigin, const QString& message) override;
  bool javaScriptConfirm(const QUrl& securityOrigin, const QString& message) override;
  bool javaScriptPrompt(const QUrl& securityOrigin, const QString& message,
                        const QString& defaultValue, QString* result) override;

 private:
  QWidget* view_;
  QPointer<QMessageBox> box_;
  QElapsedTimer sinceBoxClosed_;
};

}  // namespace tarvelo

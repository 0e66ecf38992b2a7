#include "diy/build_list_dialog.h"

#include "diy/build_list.h"

#include <QFileDialog>

namespace tarvelo {

std::optional<QString> AskBuildListPath(QWidget* parent) {
  // No title and no folder of its own: the dialog starts where the program was started.
  QFileDialog dialog(parent, QString(), QString(), QStringLiteral("*.txt"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);  // in a folder that exists
  dialog.setDefaultSuffix(QStringLiteral("txt"));
  dialog.selectFile(QString::fromUtf8(kBuildListFileName));
  // Overwriting an existing file is confirmed: QFileDialog asks unless told not to.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

}  // namespace tarvelo

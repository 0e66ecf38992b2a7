/*
 * Asks for the path of the build list file, refusing a folder that does not exist. The check sits
 * in accept(), ahead of the base class, so a refused name never closes the dialog.
 */
#include "diy/build_list_dialog.h"

#include "diy/build_list.h"

#include <QFileInfo>
#include <QMessageBox>

namespace tarvelo {

BuildListDialog::BuildListDialog(QWidget* parent)
    // No title and no folder of its own: the dialog starts where the program was started.
    : QFileDialog(parent, QString(), QString(), QStringLiteral("*.txt")) {
  setAcceptMode(QFileDialog::AcceptSave);
  setFileMode(QFileDialog::AnyFile);
  setDefaultSuffix(QStringLiteral("txt"));
  selectFile(QString::fromUtf8(kBuildListFileName));
}

void BuildListDialog::accept() {
  const QStringList chosen = selectedFiles();
  // Tests the folder holding the chosen path, not the path itself, so a new file name in an
  // existing folder passes.
  if (!chosen.isEmpty() && !QFileInfo(chosen.constFirst()).dir().exists()) {
    QMessageBox::warning(this, windowTitle(), QString::fromUtf8(kMissingFolderText));
    return;
  }
  QFileDialog::accept();
}

std::optional<QString> AskBuildListPath(QWidget* parent) {
  BuildListDialog dialog(parent);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

}  // namespace tarvelo

/*
 * Drives the build list's save dialog without a user: its presets are checked, then accept() is
 * called on a path whose folder is missing, which must raise a message and leave the dialog
 * unaccepted. The same dialog must then accept a path in a folder that exists.
 */
#include "diy/build_list_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "../skin/skin_test_support.h"

namespace tarvelo {
namespace {

TEST(BuildListDialogTest, OffersTheListsNameAndRefusesAFolderThatDoesNotExist) {
  EnsureApplication();
  QTemporaryDir folder;
  BuildListDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
  EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("txt"));
  EXPECT_EQ(dialog.nameFilters(), QStringList{"*.txt"});
  EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));

  QString shown;
  // accept() blocks in the modal message box, so the step that reads and closes it is queued
  // beforehand and runs in the box's own event loop.
  QTimer::singleShot(0, [&shown] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shown = box->text();
    box->accept();
  });
  dialog.selectFile(folder.filePath(QStringLiteral("missing/list.txt")));
  dialog.accept();
  EXPECT_EQ(shown, QString::fromUtf8(kMissingFolderText));
  EXPECT_NE(dialog.result(), QDialog::Accepted);

  dialog.selectFile(folder.filePath(QStringLiteral("list.txt")));
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace tarvelo

/*
 * Clicks the configurator's save button and checks the list file it leaves. A test sets savePath_
 * as the answer to the file dialog, saves, then decodes the file and compares it with what the
 * window shows. Cancelling and a failed write are covered too, and neither may leave a new file
 * behind.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "diy_window_test_support.h"

namespace tarvelo {
namespace {

class DiyExportTest : public DiyWindowTest {
 protected:
  QString path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }
  void save() { QTest::mouseClick(controls().按钮_保存配置, Qt::LeftButton); }
  // A file that cannot be opened is recorded as a failure and read as empty text, since the
  // function has to return a value.
  static QString ReadText(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return DecodeGbk(file.readAll());
  }

  QTemporaryDir folder_;
};

TEST_F(DiyExportTest, TheListHoldsEveryRowAsShownInRowOrder) {
  openWindow();
  choose(controls().组合框1, "P1");
  row(DiyRowId::kCpu).quantity->setText(QStringLiteral("2"));
  savePath_ = path("组装机配置单.txt");
  save();

  const QString text = ReadText(*savePath_);
  EXPECT_TRUE(
      text.startsWith(QStringLiteral("             Tarvelo配置列表单\r\n\r\n\r\n主  板:华硕")));
  // 949 is the table price 899 plus the markup 50.
  EXPECT_TRUE(text.contains(QStringLiteral("主  板:华硕   型  号:M1   总  计:949\r\n\r\n")));
  // The CPU row has no brand, so its model follows the label directly. Two at 729 make 1458.
  EXPECT_TRUE(text.contains(QStringLiteral("\r\n\r\nC  P  U:X   总  计:1458\r\n\r\n")));
  // The table's 1299.00 appears without its decimals.
  EXPECT_TRUE(text.contains(QStringLiteral("显  卡:七彩虹   型  号:C1   总  计:1299\r\n\r\n")));
  // The power supply stands between the case and the monitor.
  const qsizetype caseAt = text.indexOf(QStringLiteral("机  箱:"));
  const qsizetype powerAt = text.indexOf(QStringLiteral("电  源:"));
  const qsizetype monitorAt = text.indexOf(QStringLiteral("显示器:"));
  EXPECT_LT(caseAt, powerAt);
  EXPECT_LT(powerAt, monitorAt);
  EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n\r\n\r\n    总计:") +
                            controls().编辑框_总计->text() +
                            QStringLiteral("元，购买时请传本文件到客服")));
}

TEST_F(DiyExportTest, BeforeAPlatformTheListHasEmptyEntries) {
  openWindow(false);
  savePath_ = path("empty.txt");
  save();
  const QString text = ReadText(*savePath_);
  // Rows with a brand keep all three labels and the CPU its two. The amounts are blank here, not
  // 0.
  EXPECT_TRUE(text.contains(
      QStringLiteral("\r\n\r\n\r\n主  板:   型  号:   总  计:\r\n\r\nC  P  U:   总  计:\r\n\r\n")));
  EXPECT_TRUE(text.endsWith(QStringLiteral("    总计:元，购买时请传本文件到客服")));
}

TEST_F(DiyExportTest, AnExistingFileIsReplacedWholeAndCancelWritesNothing) {
  openWindow(false);
  savePath_ = path("old.txt");
  {
    QFile old(*savePath_);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Far longer than a list of empty entries, so writing over the start of the old file would
    // leave some x at its end.
    old.write(QByteArray(10000, 'x'));
  }
  save();
  EXPECT_FALSE(ReadText(*savePath_).contains(u'x'));

  // An empty savePath_ stands for a cancelled file dialog; the folder must still hold only the
  // file from before.
  savePath_.reset();
  save();
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"old.txt"});
}

TEST_F(DiyExportTest, AFailedWriteLeavesNothingBehindAndSaysSo) {
  openWindow(false);
  savePath_ = path("missing-folder/list.txt");
  QString title, text;
  // The box waits for an answer: a timer reads and closes it.
  QTimer answer;
  // The timer repeats every 10 ms, because the box may not be up at the first tick. Until it is,
  // the handler returns and tries again; without it, save() would wait in the box forever.
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    title = box->windowTitle();
    text = box->text();
    box->accept();
  });
  answer.start(10);
  save();
  EXPECT_EQ(title, QStringLiteral("Tarvelo"));
  EXPECT_TRUE(text.startsWith(QStringLiteral("配置单没有保存到“%1”").arg(*savePath_)))
      << text.toStdString();
  EXPECT_FALSE(QFile::exists(*savePath_));
  // Counts folders as well as files, so the missing folder must not have been created and no
  // partial file may remain.
  EXPECT_TRUE(QDir(folder_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

}  // namespace
}  // namespace tarvelo

// 保存方案 and 打开方案 in the configurator: names, replacing, the list with today's totals,
// restoring, deleting, and a store file that cannot be read.
#include "diy/builds/saved_builds.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "../diy_window_test_support.h"
#include "changed_tables.h"
#include "platform/message_box.h"

namespace tarvelo {
namespace {

// Answers every box with the answer a test sets, and keeps their texts.
class AnsweringPresenter : public MessagePresenter {
 public:
  // Answers at once without opening a box, so a click in a test runs through to its end with no
  // event loop.
  MessageAnswer show(const MessageBoxRequest& request) override {
    texts.append(request.text);
    return answer;
  }
  MessageAnswer answer = MessageAnswer::Yes;
  QStringList texts;
};

class SavedBuildsTest : public DiyWindowTest {
 protected:
  void SetUp() override {
    DiyWindowTest::SetUp();
    // The hook must be set before a window is opened. It asks for catalogue_->records() only when
    // it runs, so a window opened after the catalogue was replaced works on the new one.
    addControls_ = [this](DiyWindow& window) {
      builds_ = new SavedBuilds(window, {path(), catalogue_->records(), markups_, boxes_,
                                         [this](QWidget*, const QString& suggested) {
                                           // Keeps the suggested name for the test and replies
                                           // with name_, where nullopt stands for a cancelled
                                           // prompt.
                                           suggested_ = suggested;
                                           return name_;
                                         }});
    };
  }

  QString path() const { return folder_.filePath(QStringLiteral("saved_builds.sqlite")); }
  void click(const char* button) { CreatedControl<QPushButton>(window_.get(), button)->click(); }
  // Reads through a fresh store on the same path, so it shows what is in the file and not what the
  // window remembers.
  std::vector<SavedBuild> stored() const { return SavedBuildStore(path()).list(); }

  QTemporaryDir folder_;
  AnsweringPresenter boxes_;
  SavedBuilds* builds_ = nullptr;
  std::optional<QString> name_;
  QString suggested_;
};

TEST_F(SavedBuildsTest, TheButtonsAndTheResultLineStandInFreeSpace) {
  openWindow();
  for (const char* name : {"按钮_保存方案", "按钮_打开方案", "透明标签_方案"}) {
    const QWidget* added = CreatedControl<QWidget>(window_.get(), name);
    const QRect place = added->geometry();
    EXPECT_TRUE(window_->rect().contains(place)) << name;
    for (const QWidget* other : window_->findChildren<QWidget*>()) {
      // Separate windows, hidden widgets and the added widget's own children cannot collide with
      // it, so they are passed over.
      if (other == added || other->isWindow() || !other->isVisible() ||
          added->isAncestorOf(other)) {
        continue;
      }
      // Widgets may be nested, so their positions are brought into window coordinates before
      // comparing.
      const QRect otherPlace(other->mapTo(window_.get(), QPoint()), other->size());
      EXPECT_FALSE(place.intersects(otherPlace))
          << name << " overlaps " << other->objectName().toStdString();
    }
  }
  SaveScreen(picture(), QStringLiteral("diy_saved_builds_buttons"));
}

TEST_F(SavedBuildsTest, SavesUnderANameAndAsksBeforeReplacing) {
  openWindow();
  choose(controls().组合框1, "P1");
  name_ = QStringLiteral("办公机");
  click("按钮_保存方案");
  // With nothing stored yet, the suggestion starts at number 1.
  EXPECT_EQ(suggested_, QStringLiteral("方案1"));
  const QString total = controls().编辑框_总计->text();
  ASSERT_EQ(stored().size(), 1u);
  EXPECT_EQ(stored()[0].build, window_->currentBuild());
  EXPECT_EQ(builds_->resultText(), QStringLiteral("方案“办公机”已保存，总计 %1 元。").arg(total));

  // Makes the current build differ from the stored one, so a replacement made in spite of the
  // answer No would change the stored total.
  row(DiyRowId::kCpu).quantity->setText(QStringLiteral("3"));
  boxes_.answer = MessageAnswer::No;
  click("按钮_保存方案");
  EXPECT_EQ(boxes_.texts.value(0),
            QStringLiteral("已有名为“办公机”的方案，要用当前配置替换它吗？"));
  EXPECT_EQ(stored()[0].build.total, total);

  boxes_.answer = MessageAnswer::Yes;
  click("按钮_保存方案");
  ASSERT_EQ(stored().size(), 1u);
  EXPECT_EQ(stored()[0].build, window_->currentBuild());

  // A cancelled name saves nothing.
  name_.reset();
  click("按钮_保存方案");
  EXPECT_EQ(stored().size(), 1u);
}

TEST_F(SavedBuildsTest, ListsTodaysTotalsRestoresAndDeletes) {
  openWindow();
  choose(controls().组合框1, "P1");
  choose(row(DiyRowId::kCpu).model, "X");
  name_ = QStringLiteral("办公机");
  click("按钮_保存方案");
  const int then = controls().编辑框_总计->text().toInt();

  // The next version of the price database, in a window opened again.
  window_.reset();
  // Takes the place of the catalogue the build was saved with; the window using it is already
  // gone, and the next one must be opened after this.
  catalogue_ = std::make_unique<DiyTestCatalogue>(ChangedTables(webHost()));
  openWindowOn(webHost());
  click("按钮_打开方案");
  SavedBuildsWindow* list = builds_->buildsWindow();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isVisible());
  // The mainboard 100 dearer, the CPU at 729 gone.
  const int now = then + 100 - 729;
  const std::vector<QStringList> lines = list->listedLines();
  ASSERT_EQ(lines.size(), 1u);
  // Skips the first two columns. What follows is the old total, today's, the signed difference of
  // -629 and the models gone.
  EXPECT_EQ(lines[0].mid(2), (QStringList{QString::number(then), QString::number(now),
                                          QString::number(now - then), QStringLiteral("CPU X")}));
  EXPECT_EQ(lines[0][0], QStringLiteral("办公机"));
  SaveScreen(RenderedWindow(list), QStringLiteral("diy_saved_builds_list"));

  list->controls().按钮_恢复->click();
  // Restoring hides the list window without deleting it, so the same pointer is used again after
  // the next click on 按钮_打开方案.
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(controls().编辑框_总计->text().toInt(), now);
  EXPECT_EQ(
      builds_->resultText(),
      QStringLiteral("已恢复方案“办公机”：当时 %1 元，今日 %2 元，差价 %3 元。已下架：CPU X。")
          .arg(then)
          .arg(now)
          .arg(now - then));

  click("按钮_打开方案");
  // Answering No first shows that the line stays until the question is confirmed.
  boxes_.answer = MessageAnswer::No;
  list->controls().按钮_删除->click();
  EXPECT_EQ(list->listedLines().size(), 1u);
  boxes_.answer = MessageAnswer::Yes;
  list->controls().按钮_删除->click();
  EXPECT_EQ(boxes_.texts.last(), QStringLiteral("要删除方案“办公机”吗？"));
  EXPECT_TRUE(list->listedLines().empty());
  EXPECT_TRUE(stored().empty());
}

TEST_F(SavedBuildsTest, AnUnreadableFileIsReportedAndKept) {
  const QByteArray bytes("builds from an older disk, not a database");
  QFile file(path());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  // Closing flushes the bytes, so the configurator meets the complete file.
  file.close();
  openWindow();
  name_ = QStringLiteral("办公机");
  for (const char* button : {"按钮_保存方案", "按钮_打开方案"}) {
    // Emptied for each button, so that both are shown to report the problem themselves, with
    // exactly one box.
    boxes_.texts.clear();
    click(button);
    ASSERT_EQ(boxes_.texts.size(), 1) << button;
    EXPECT_TRUE(boxes_.texts[0].startsWith(
        QStringLiteral("装机方案文件无法使用，文件保持原样。\n%1").arg(path())))
        << boxes_.texts[0].toStdString();
  }
  EXPECT_TRUE(suggested_.isEmpty());  // no name was asked for
  EXPECT_EQ(builds_->buildsWindow(), nullptr);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Compared after both buttons were tried, so neither saving nor opening may have rewritten the
  // file.
  EXPECT_EQ(file.readAll(), bytes);
}

}  // namespace
}  // namespace tarvelo

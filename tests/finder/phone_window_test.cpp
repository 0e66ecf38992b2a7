/*
 * Runs a PhoneWindow against the demo phones, and once against a small database built in the test,
 * and checks filters, details and the copied summary through the controls. Expected rows are
 * computed from the demo table with the conditions the three groups should produce. As in the
 * notebook tests, boxes change a group's condition and a click on 按钮6 refreshes the list. Details
 * are looked up by model name and not by the clicked row, which matters where two rows share a
 * model.
 */
#include "finder/phone_window.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>

#include "../platform/literal_text.h"
#include "finder_window_support.h"

namespace tarvelo {
namespace {

const char* const kList = "超级列表框_手机列表";

// The model is column 0 in this list, ahead of system and price.
QStringList Models(const std::vector<ResultRow>& rows) {
  return testing::ColumnOf(rows, 0);
}

// The demo phones that `keep` accepts and that have a system, in stored order.
template <typename Keep>
QStringList DemoModels(Keep keep) {
  QStringList models;
  for (const auto& row : testing::DemoRows("手机表")) {
    // Refers to the current row, so `keep` may use it only during the call. It is passed along so
    // that a caller can test further columns in the same way.
    const auto has = [&row](const char* column) {
      return !row.value(QString::fromUtf8(column)).isEmpty();
    };
    // These three columns are demanded in every case. The price is left to `keep`, because the
    // price group tests 价格 at first and 价格类 once one of its boxes has been clicked.
    if (has("系统") && has("品牌") && has("系统类") && keep(row, has)) {
      models.append(row.value(QStringLiteral("机型")));
    }
  }
  return models;
}

class PhoneWindowTest : public testing::FinderWindowTest {
 protected:
  void SetUp() override {
    FinderWindowTest::SetUp();
    Open(std::make_unique<PhoneWindow>(PhoneWindowSetup{
        db_->records, boxes_,
        [this](const QString& address, HttpCancel&) { return FetchPicture(address); }}));
  }

  // Holds because the tests of this fixture open nothing but a PhoneWindow.
  PhoneWindow& window() { return static_cast<PhoneWindow&>(*window_); }
  QString Description() { return Control<QLabel>("透明标签30")->text(); }
};

TEST_F(PhoneWindowTest, LayoutAsCreated) {
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("手机价格"));
  EXPECT_EQ(window_->size(), QSize(882, 551));

  // Three groups stacked in 分组框1, every box inside its group and "不限" checked.
  int below = 0;
  for (const FilterGroupSpec& spec : kPhoneGroups) {
    SCOPED_TRACE(spec.groupBox);
    auto* box = Control<QGroupBox>(spec.groupBox);
    EXPECT_EQ(box->title(), QString::fromUtf8(spec.groupCaption));
    EXPECT_EQ(box->parentWidget(), Control("分组框1"));
    EXPECT_EQ(box->size(), QSize(768, 40));
    EXPECT_GE(box->y(), below);
    // bottom() is the last row inside the rectangle, so the next free one is one further: a group
    // at y = 0 with height 40 has bottom 39 and the next may start at 40. This catches overlapping
    // groups and groups out of order.
    below = box->geometry().bottom() + 1;
    QRect previous;
    for (const FilterBox& filterBox : spec.boxes) {
      auto* check = Control<QCheckBox>(filterBox.name);
      EXPECT_EQ(check->parentWidget(), box);
      EXPECT_EQ(check->text(), QString::fromUtf8(filterBox.caption));
      EXPECT_TRUE(QRect(QPoint(), box->size()).contains(check->geometry())) << filterBox.name;
      EXPECT_FALSE(check->geometry().intersects(previous)) << filterBox.name;
      // Captions are compared by content. Each group starts with its "不限" box as the only one
      // checked.
      EXPECT_EQ(check->isChecked(), QByteArrayView(filterBox.caption) == "不限");
      previous = check->geometry();
    }
  }
  EXPECT_EQ(Control("按钮6")->size(), QSize(72, 113));
  EXPECT_EQ(Control("图片框4")->size(), QSize(144, 95));
  EXPECT_EQ(Control<QGroupBox>("分组框16")->title(), QStringLiteral("结果"));
  EXPECT_EQ(Control<QGroupBox>("分组框20")->title(), QStringLiteral("详细"));
  EXPECT_EQ(Control<QLabel>("透明标签29")->text(),
            QStringLiteral("简介:无表明行货均为改版机或者水货，配件配置为官方标配。"));
  EXPECT_EQ(Description(), QStringLiteral("产品简介"));

  auto* list = Control<QTreeView>(kList);
  EXPECT_EQ(list->parentWidget(), Control("分组框16"));
  EXPECT_FALSE(list->rootIsDecorated());
  const char* const titles[] = {"机型", "系统", "价格"};
  const int widths[] = {250, 200, 350};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(list->model()->headerData(i, Qt::Horizontal).toString(),
              QString::fromUtf8(titles[i]));
    EXPECT_EQ(list->columnWidth(i), widths[i]);
  }

  const SkinWindowRecord* record = SkinRecordOf(window_.get());
  ASSERT_NE(record, nullptr);
  // A fixed layout: the window cannot be resized, as no window of the program can.
  EXPECT_FALSE(record->sizable);
  // The order of registration, which is also the numbering from 1 to 5. 分组框20 exists in the window
  // but is not among them, and the size check below would notice an extra entry.
  const char* const registered[] = {"分组框1", "分组框17", "分组框18", "分组框19", "分组框16"};
  ASSERT_EQ(record->containers.size(), std::ssize(registered));
  for (int i = 0; i < std::ssize(registered); ++i) {
    const ContainerSkinRecord& container = *record->containers.at(i + 1);
    EXPECT_EQ(container.window, Control(registered[i])) << registered[i];
    EXPECT_EQ(container.outlineColour, 0xFFFFFFu);
    EXPECT_EQ(container.alpha, 160);
  }
}

TEST_F(PhoneWindowTest, ThePriceGroupSwitchesFromPriceToPriceClass) {
  Click("按钮6");
  // Before any click in the price group, a phone needs a 价格 and may lack a 价格类.
  const QStringList priced = DemoModels([](const auto&, const auto& has) { return has("价格"); });
  EXPECT_EQ(Models(Rows(kList)), priced);
  // These models tell the two conditions apart: the I9500 has a price but no price class, and the
  // One 801e has a class but no price. The first leaves the list and the second enters it when the
  // condition switches.
  EXPECT_TRUE(priced.contains(QStringLiteral("GALAXY S4 I9500 16G")));
  EXPECT_FALSE(priced.contains(QStringLiteral("One 801e 32G")));
  EXPECT_FALSE(priced.contains(QStringLiteral("101")));

  // "不限" was checked from the start, yet clicking it is not without effect: it replaces the
  // initial condition on 价格 by one on 价格类.
  Click("选择框_不限手机价格");
  Click("按钮6");
  const QStringList classed =
      DemoModels([](const auto&, const auto& has) { return has("价格类"); });
  EXPECT_EQ(Models(Rows(kList)), classed);
  EXPECT_FALSE(classed.contains(QStringLiteral("GALAXY S4 I9500 16G")));
  EXPECT_TRUE(classed.contains(QStringLiteral("One 801e 32G")));
  EXPECT_TRUE(db_->errors.isEmpty());
}

TEST_F(PhoneWindowTest, ABrandAndAPriceClassTogetherWithPricesAsStored) {
  Click("选择框_苹果");
  Click("选择框_5到1");
  Click("按钮6");
  // Brand and price class are joined with "and", which leaves one phone. Its price appears as
  // stored, since this window is given no markups.
  EXPECT_EQ(Rows(kList), (std::vector<ResultRow>{{"iPhone 4 8G", "iOS 6", "2499"}}));
  // Only one box per group stays checked.
  EXPECT_FALSE(Checked("选择框_不限手机品牌"));
  EXPECT_FALSE(Checked("选择框_不限手机价格"));
  Click("选择框_摩托罗拉");
  EXPECT_FALSE(Checked("选择框_苹果"));
}

TEST_F(PhoneWindowTest, TheSystemsWithoutActionTickWithoutFiltering) {
  // This box takes a tick but has no action behind it: "不限" stays checked beside it and the
  // group's condition does not change. Two ticks in one group are therefore possible here.
  Click("选择框_第二代酷睿i2");  // IOS
  EXPECT_TRUE(Checked("选择框_第二代酷睿i2"));
  EXPECT_TRUE(Checked("选择框_不限手机系统"));
  EXPECT_EQ(window().group(kPhoneSystemGroup).condition(), QStringLiteral("系统类 <> ''"));
  Click("按钮6");
  // The same list as for an untouched window, so the tick had no influence on the query either.
  EXPECT_EQ(Models(Rows(kList)),
            DemoModels([](const auto&, const auto& has) { return has("价格"); }));

  // "Android" acts: every other system box is unchecked, IOS included.
  Click("选择框_手机安卓");
  EXPECT_FALSE(Checked("选择框_第二代酷睿i2"));
  EXPECT_FALSE(Checked("选择框_不限手机系统"));
  Click("按钮6");
  for (const ResultRow& row : Rows(kList))
    EXPECT_TRUE(row[1].startsWith(QStringLiteral("Android")));
}

TEST_F(PhoneWindowTest, DetailsComeFromTheFirstRowOfAModel) {
  // Must match the address stored with the first row of the model; the red pixel below shows that
  // this entry was used.
  pictures_[QStringLiteral("http://localhost:8080/phone/pic/apple-iphone-5-16g.jpg")] =
      EncodedImage(SolidImage(60, 40, qRgb(255, 0, 0)));
  Click("按钮6");
  // The contract phone of the same model shows the 苹果 row's description and picture.
  ClickRow(kList, 0, QStringLiteral("iPhone 5 16G"), false, 1);
  WaitForPicture();
  // The clicked row and the described row differ. Only the model name is carried over to the
  // details, so rows of one model share the description and picture of the first.
  EXPECT_TRUE(Description().startsWith(QStringLiteral("简  介:4英寸 1136×640 Retina视网膜屏幕")));
  EXPECT_EQ(fetched_.last(),
            QStringLiteral("http://localhost:8080/phone/pic/apple-iphone-5-16g.jpg"));
  EXPECT_EQ(Shown("图片框4").pixelColor(2, 2), QColor(Qt::red));

  // No picture address: the placeholder.
  ClickRow(kList, 0, QStringLiteral("iPhone 4 8G"));
  WaitForPicture();
  EXPECT_EQ(
      Description(),
      QStringLiteral("简  介:3.5英寸 Retina屏幕，A4处理器，500万像素摄像头，国行，全国联保。"));
  // The height limits the size: 95 * 800 / 600 = 126.67, cut to 126, while the full width of 144
  // would need a height of 108.
  EXPECT_EQ(Shown("图片框4").size(), QSize(126, 95));  // 800 x 600 fitted into 144 x 95
  EXPECT_EQ(Shown("图片框4").pixelColor(2, 2).lightness(), 255);
}

// Descriptions come from the price database: a cell in markup is shown as it stands.
TEST_F(PhoneWindowTest, ADescriptionIsShownAsItStandsNeverAsMarkup) {
  const testing::OutsideTexts texts;
  jet::JetTextTable table{QStringLiteral("手机表"), {}, {}};
  for (const char* column :
       {"品牌", "机型", "系统", "系统类", "价格", "价格类", "简介", "图片地址"}) {
    // The string_view makes this a comparison of characters; the flag is set for the 简介 column
    // alone.
    table.columns.push_back({QString::fromUtf8(column), column == std::string_view("简介")});
  }
  for (std::size_t i = 0; i < texts.cases().size(); ++i) {
    // Every column a group may test is filled, so an untouched filter lists all the rows. Each
    // model gets its own number because details are found by model: with equal names every click
    // would show the first text.
    table.rows.push_back({QStringLiteral("苹果"), QStringLiteral("机型%1").arg(i),
                          QStringLiteral("iOS 6"), QStringLiteral("IOS"), QStringLiteral("5288"),
                          QStringLiteral("5000以上"), texts.cases()[i].text, QString()});
  }
  QTemporaryDir folder;
  // Declared after the folder and so destroyed before it, which closes the database while its
  // directory still exists.
  testing::OpenPriceDb db(testing::SmallCatalogue(folder, {table}));
  // Replaces the window from SetUp, which reads the demo database, by one that reads this small
  // one.
  Open(std::make_unique<PhoneWindow>(PhoneWindowSetup{
      db.records, boxes_,
      [this](const QString& address, HttpCancel&) { return FetchPicture(address); }}));
  Click("按钮6");
  for (std::size_t i = 0; i < texts.cases().size(); ++i) {
    SCOPED_TRACE(texts.cases()[i].what);
    ClickRow(kList, 0, QStringLiteral("机型%1").arg(i));
    // The label must hold the cell unchanged behind its heading. The next check covers how it is
    // drawn, since a label could hold the right text and still interpret it as markup.
    EXPECT_EQ(Description(), QStringLiteral("简  介:") + texts.cases()[i].text);
    EXPECT_TRUE(testing::ShowsLiterally(Control<QLabel>("透明标签30")));
  }
  window_.reset();  // before the database it reads
}

TEST_F(PhoneWindowTest, ADoubleClickCopiesTheSummaryAndSaysSo) {
  Click("按钮6");
  // The last argument makes it a double click, which copies the summary and reports it in one
  // message.
  ClickRow(kList, 0, QStringLiteral("Lumia 920"), true);
  // Three lines with the price as stored, then an empty line and the source note, all separated by
  // \r\n.
  const QString summary = QStringLiteral(
      "型号：Lumia 920\r\n系统：Windows Phone 8\r\n价格：3299\r\n\r\n·本信息来自[Tarvelo]·");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), summary);
  const auto shown = boxes_.shown();
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0].shownTitle(), QStringLiteral("Tarvelo"));
  EXPECT_EQ(shown[0].icon, MessageIcon::Information);
  EXPECT_EQ(shown[0].text, QStringLiteral("恭喜您，手机详情已成功复制至剪辑板\r\n\r\n") + summary);
}

// Saves one picture with a fetched photo and one with the placeholder, without judging them. The
// photo is made in the size of the picture box, 144 x 95, so it needs no scaling.
TEST_F(PhoneWindowTest, Screens) {
  pictures_[QStringLiteral("http://localhost:8080/phone/pic/apple-iphone-5-16g.jpg")] =
      EncodedImage(SolidImage(144, 95, qRgb(0x30, 0x70, 0xC0)));
  Click("选择框_苹果");
  Click("按钮6");
  ClickRow(kList, 0, QStringLiteral("iPhone 5 16G"));
  WaitForPicture();
  SaveScreen(Picture(), QStringLiteral("phone_window_details"));
  ClickRow(kList, 0, QStringLiteral("iPhone 4 8G"));
  WaitForPicture();
  SaveScreen(Picture(), QStringLiteral("phone_window_placeholder"));
}

}  // namespace
}  // namespace tarvelo

/*
 * Runs the whole configurator window against a price database built for each test and a local web
 * host. Tests choose entries through the combo boxes, and the window is expected to fill lists,
 * warranty and price, then carry the change on to subtotal and total. The opening test uses the
 * demo price list alone; most pricing tests put the fixture tables over it for duplicates, missing
 * prices and a platform without mainboards. The introduction arrives separately over the network,
 * so tests about it control when or whether the host answers.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include <mutex>

#include "../platform/literal_text.h"
#include "diy_window_test_support.h"
#include "skin/core/skin_state.h"

namespace tarvelo {
namespace {

// Reads the palette rather than pixels, so it sees a colour only where the window sets it as
// WindowText.
QColor TextColour(const QWidget* widget) {
  return widget->palette().color(QPalette::WindowText);
}

TEST_F(DiyWindowTest, OpensWithEveryRowInPlaceAndNothingChosen) {
  openWindow(false);
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("自助装机"));
  EXPECT_EQ(window_->size(), QSize(882, 614));

  struct Expected {
    const char* name;
    QRect geometry;
    const char* text;
  };
  // Positions are relative to the group box that holds the rows. Rows lie 24 pixels apart: the
  // mainboard is at y 40, the CPU at 64. A row without a preview button gets a wider model box:
  // 192 + 272 = 464, just where the mainboard's button ends (424 + 40).
  const Expected placed[] = {
      {"组合框_主板", {72, 40, 100, 22}, ""},       {"组合框_主板2", {192, 40, 224, 22}, ""},
      {"按钮_主板预览", {424, 40, 40, 22}, "预览"}, {"主板复制", {470, 40, 40, 22}, "复制"},
      {"编辑框_主板3", {524, 40, 55, 22}, ""},      {"编辑框_主板4", {601, 40, 65, 22}, ""},
      {"编辑框_主板5", {680, 40, 60, 22}, "1"},     {"编辑框_主板6", {760, 40, 65, 22}, ""},
      {"组合框_cpu2", {192, 64, 272, 22}, ""},      {"CPU复制", {470, 64, 40, 22}, "复制"},
      {"组合框_光驱2", {192, 160, 272, 22}, ""},    {"组合框_电源2", {192, 208, 272, 22}, ""},
      {"组合框_鼠键2", {192, 256, 224, 22}, ""},    {"编辑框_散热器5", {680, 304, 60, 22}, "1"},
      {"图片框_机箱图片", {516, 36, 320, 292}, ""},
  };
  for (const Expected& expected : placed) {
    SCOPED_TRACE(expected.name);
    auto* control = window_->findChild<QWidget*>(QString::fromUtf8(expected.name));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget(), controls().分组框2);
    EXPECT_EQ(control->geometry(), expected.geometry);
    // Combo boxes and the picture box match neither cast, so only their place is checked here; the
    // combos' empty text is checked further down.
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      EXPECT_EQ(button->text(), QString::fromUtf8(expected.text));
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
      EXPECT_EQ(edit->text(), QString::fromUtf8(expected.text));
    }
  }
  // Preview buttons only where the row has a picture.
  int previews = 0;
  // The loop variable hides the method of the same name only inside the body; the range is
  // evaluated before it exists. The same pattern recurs in the loops below.
  for (const DiyRowControls& controls : controls().rows) previews += controls.preview != nullptr;
  EXPECT_EQ(previews, 7);
  EXPECT_EQ(row(DiyRowId::kCpu).brand, nullptr);
  EXPECT_EQ(controls().透明标签2->text(), QStringLiteral("〈============请先选择平台"));
  EXPECT_EQ(controls().超级链接框5->text(), QStringLiteral("购买电脑不会选？来官方淘宝看推荐！"));
  EXPECT_FALSE(controls().图片框_机箱图片->isVisible());
  EXPECT_EQ(controls().按钮_取消预览->parentWidget(), controls().图片框_机箱图片);
  EXPECT_TRUE(controls().透明标签状态->text().isEmpty());

  // Both group boxes are containers at the window's alpha.
  const SkinWindowRecord* record = SkinRecordOf(window_.get());
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(record->containers.size(), 2);
  for (int index : {1, 2}) {
    EXPECT_EQ(record->containers.at(index)->alpha, 150);
    EXPECT_EQ(record->containers.at(index)->outlineColour, 0xFFFFFFu);
  }

  // The lists that need no platform are filled, the others empty, and nothing is selected.
  EXPECT_EQ(controls().组合框1->count(), 6);
  EXPECT_EQ(row(DiyRowId::kGraphics).brand->count(), 7);  // the distinct brands of 11 cards
  EXPECT_EQ(row(DiyRowId::kMemory).model->count(), 7);
  EXPECT_EQ(row(DiyRowId::kMainboard).brand->count(), 0);
  EXPECT_EQ(row(DiyRowId::kCpu).model->count(), 0);
  EXPECT_EQ(row(DiyRowId::kGraphics).model->count(), 0);
  // Filled lists need checking too, because a combo box may select its first entry by itself when
  // items are added.
  for (const QComboBox* combo : window_->findChildren<QComboBox*>()) {
    SCOPED_TRACE(combo->objectName().toStdString());
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_TRUE(combo->currentText().isEmpty());
  }
  EXPECT_EQ(controls().透明标签15->text(), QString::fromUtf8(kIntroduction));
  // Red while a platform is still to be chosen; the later tests expect grey once one is.
  EXPECT_EQ(TextColour(controls().透明标签2), QColor(255, 0, 0));
  SaveScreen(picture(), QStringLiteral("diy_window_opened"));
}

TEST_F(DiyWindowTest, TheIntroductionFillsInWhenItArrivesWhileTheWindowTurns) {
  // Closed before the window opens, or the host could answer before the empty label is checked.
  introductionGate_.close();
  catalogue_ = std::make_unique<DiyTestCatalogue>();
  // Must not wait for the introduction here: the gate is shut, so the fetch cannot finish until it
  // opens below.
  openWindowOn(webHost(), false);
  int ticks = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
  ticker.start(10);
  // Three ticks can only arrive if the event loop keeps running, which a fetch blocking the
  // window's thread would prevent.
  ASSERT_TRUE(PumpEventsUntil([&] { return ticks >= 3; }));
  EXPECT_TRUE(controls().透明标签15->text().isEmpty());
  EXPECT_EQ(controls().组合框1->count(), 6) << "the window is usable before the introduction";

  introductionGate_.open();
  waitForFetches();
  EXPECT_EQ(controls().透明标签15->text(), QString::fromUtf8(kIntroduction));
}

TEST_F(DiyWindowTest, AHostThatDoesNotAnswerLeavesTheIntroductionEmpty) {
  catalogue_ = std::make_unique<DiyTestCatalogue>();
  // This call waits until fetching ends, so the test also requires a failed fetch to finish
  // instead of staying pending.
  openWindowOn(QStringLiteral("http://127.0.0.1:1"));
  EXPECT_TRUE(controls().透明标签15->text().isEmpty());
  EXPECT_EQ(controls().组合框1->count(), 6);
}

TEST_F(DiyWindowTest, TheIntroductionIsShownAsItStandsNeverAsMarkup) {
  // The handler runs on the host's side while the test swaps the text, so both take this lock.
  // Lock and text are declared before the host and so outlive it.
  std::mutex servedLock;
  QByteArray served;
  LoopbackHttpServer host;
  host.get("/pcdiy/pingtaijieshao.txt", [&](const httplib::Request&, httplib::Response& response) {
    const std::lock_guard lock(servedLock);
    response.set_content(served.toStdString(), "text/plain");
  });
  host.start();
  const testing::OutsideTexts texts;
  for (const testing::OutsideText& text : texts.cases()) {
    SCOPED_TRACE(text.what);
    {
      // The scope releases the lock before the window opens. Held any longer, it would block the
      // handler while the test waits for its answer.
      const std::lock_guard lock(servedLock);
      served = EncodeGbk(text.text).bytes;
    }
    catalogue_ = std::make_unique<DiyTestCatalogue>();
    openWindowOn(host.url(""));
    EXPECT_EQ(controls().透明标签15->text(), text.text);
    // Equal text does not show how the label draws it; markup could still be interpreted, so the
    // display is checked separately.
    EXPECT_TRUE(testing::ShowsLiterally(controls().透明标签15));
  }
}

TEST_F(DiyWindowTest, ChoosingAPlatformPricesEveryRowWithItsMarkup) {
  openWindow();
  choose(controls().组合框1, "P1");

  struct Expected {
    DiyRowId row;
    const char* brand;
    const char* model;
    const char* warranty;
    const char* price;
  };
  // The duplicate CPU tells which row wins: 699 + 30 = 729, whereas the second X would give 629.
  // The graphics price loses its decimals even without a markup.
  const Expected rows[] = {
      {DiyRowId::kMainboard, "华硕", "M1", "3年", "949"},    // 899 + 50
      {DiyRowId::kCpu, nullptr, "X", "3年", "729"},          // the first of two rows named X
      {DiyRowId::kGraphics, "七彩虹", "C1", "3年", "1299"},  // 1299.00, no markup
  };
  for (const Expected& expected : rows) {
    SCOPED_TRACE(static_cast<int>(expected.row));
    const DiyRowControls& controls = row(expected.row);
    if (expected.brand) {
      EXPECT_EQ(controls.brand->currentText(), QString::fromUtf8(expected.brand));
    }
    EXPECT_EQ(controls.model->currentText(), QString::fromUtf8(expected.model));
    EXPECT_EQ(controls.warranty->text(), QString::fromUtf8(expected.warranty));
    EXPECT_EQ(controls.unitPrice->text(), QString::fromUtf8(expected.price));
    // The quantity starts at 1, so the subtotal equals the unit price.
    EXPECT_EQ(controls.subtotal->text(), QString::fromUtf8(expected.price));
  }
  EXPECT_EQ(row(DiyRowId::kMainboard).brand->count(), 2);
  EXPECT_EQ(row(DiyRowId::kMainboard).model->count(), 2);  // M1 once, M2
  EXPECT_EQ(row(DiyRowId::kCpu).model->count(), 2);        // X once, Y

  // Every row of the demo tables shows its first brand's first model, priced.
  for (const DiyRowControls& controls : controls().rows) {
    SCOPED_TRACE(controls.model->objectName().toStdString());
    EXPECT_EQ(controls.model->currentIndex(), 0);
    EXPECT_FALSE(controls.unitPrice->text().isEmpty());
  }
  double sum = 0;
  for (const DiyRowControls& controls : controls().rows)
    sum += controls.subtotal->text().toDouble();
  // Sums first and then cuts to a whole number, as the total does, so fractions in the demo prices
  // cannot make the two differ.
  EXPECT_EQ(controls().编辑框_总计->text(), QString::number(static_cast<int>(sum)));
  EXPECT_EQ(TextColour(controls().透明标签2), QColor(128, 128, 128));
  SaveScreen(picture(), QStringLiteral("diy_window_platform_chosen"));

  // The quantity drives the subtotal, and the subtotal the total.
  const int totalBefore = controls().编辑框_总计->text().toInt();
  // Doubling 949 gives 1898 and lifts the total by 949. Words as quantity then bring the row to 0,
  // which puts the total 949 below its starting value, not below the raised one.
  row(DiyRowId::kMainboard).quantity->setText(QStringLiteral("2"));
  EXPECT_EQ(row(DiyRowId::kMainboard).subtotal->text(), QStringLiteral("1898"));
  EXPECT_EQ(controls().编辑框_总计->text().toInt(), totalBefore + 949);
  row(DiyRowId::kMainboard).quantity->setText(QStringLiteral("两个"));
  EXPECT_EQ(row(DiyRowId::kMainboard).subtotal->text(), QStringLiteral("0"));
  EXPECT_EQ(controls().编辑框_总计->text().toInt(), totalBefore - 949);
}

TEST_F(DiyWindowTest, PricesThatAreNoNumberAreShownAsStoredAndCountZero) {
  openWindow();
  choose(controls().组合框1, "P1");
  const DiyRowControls& mainboard = row(DiyRowId::kMainboard);
  struct Case {
    const char* brand;
    const char* model;  // nullptr: the brand's first
    const char* price;
  };
  // The mainboard markup of 50 must not touch these: M2 stays 0 instead of becoming 50, and the
  // words stay as they are.
  const Case cases[] = {{"华硕", "M2", "0"}, {"技嘉", nullptr, "询价"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.brand);
    choose(mainboard.brand, c.brand);
    if (c.model) choose(mainboard.model, c.model);
    EXPECT_EQ(mainboard.unitPrice->text(), QString::fromUtf8(c.price));
    EXPECT_EQ(mainboard.subtotal->text(), QStringLiteral("0"));
  }
  // The graphics row: a price of 0 stays 0 although its markup is 0 as well.
  choose(row(DiyRowId::kGraphics).model, "C2");
  EXPECT_EQ(row(DiyRowId::kGraphics).unitPrice->text(), QStringLiteral("0"));

  // Subtotals with fractions: the total shows the whole part only.
  for (const DiyRowControls& controls : controls().rows) controls.subtotal->clear();
  row(DiyRowId::kCpu).subtotal->setText(QStringLiteral("100.5"));
  row(DiyRowId::kHardDisk).subtotal->setText(QStringLiteral("200.7"));
  EXPECT_EQ(controls().编辑框_总计->text(), QStringLiteral("301"));
}

TEST_F(DiyWindowTest, ABrandChoiceListsItsModelsAndPricesTheFirst) {
  openWindow();
  choose(controls().组合框1, "P1");
  const DiyRowControls& graphics = row(DiyRowId::kGraphics);
  choose(graphics.brand, "影驰");
  EXPECT_EQ(graphics.model->count(), 1);
  EXPECT_EQ(graphics.unitPrice->text(), QStringLiteral("999"));
  choose(graphics.brand, "七彩虹");
  // Unlike the mainboard and CPU lists, this one keeps duplicates: C1, C1 and C2.
  EXPECT_EQ(graphics.model->count(), 3);  // every row, C1 twice
  // Typing into a quantity after a choice keeps the row's price.
  graphics.quantity->setText(QStringLiteral("3"));
  // 3 x 1299 = 3897, from the first C1 row; the second one costs 1.
  EXPECT_EQ(graphics.subtotal->text(), QStringLiteral("3897"));
}

TEST_F(DiyWindowTest, ASecondPlatformReplacesTheListsAndResetsEveryRow) {
  openWindow();
  choose(controls().组合框1, "P1");
  // Both choices move away from what the platform selected, so the reset by P2 below can be seen.
  choose(row(DiyRowId::kGraphics).brand, "影驰");
  choose(row(DiyRowId::kMemory).model, "宇瞻 4G DDR3 1600 黑豹玄风");

  choose(controls().组合框1, "P2");
  const DiyRowControls& mainboard = row(DiyRowId::kMainboard);
  EXPECT_EQ(mainboard.brand->count(), 2);  // 华硕, 微星
  EXPECT_EQ(mainboard.model->currentText(), QStringLiteral("M1"));
  // M1 is sold under P1 first: its first row prices it, whatever the platform.
  EXPECT_EQ(mainboard.warranty->text(), QStringLiteral("3年"));
  EXPECT_EQ(mainboard.unitPrice->text(), QStringLiteral("949"));
  EXPECT_EQ(row(DiyRowId::kCpu).model->currentText(), QStringLiteral("Z"));
  EXPECT_EQ(row(DiyRowId::kGraphics).brand->currentText(), QStringLiteral("七彩虹"));
  EXPECT_EQ(row(DiyRowId::kMemory).model->currentIndex(), 0);

  // A mainboard without a price, then a platform without mainboards.
  choose(mainboard.brand, "微星");
  // An empty price stays empty and does not turn into the bare markup of 50.
  EXPECT_TRUE(mainboard.unitPrice->text().isEmpty());
  EXPECT_EQ(mainboard.subtotal->text(), QStringLiteral("0"));
  // P3 is in the platform list but has no mainboard row, so the warranty left by S1 must be
  // cleared along with both lists.
  choose(controls().组合框1, "P3");
  EXPECT_EQ(mainboard.brand->count(), 0);
  EXPECT_EQ(mainboard.model->count(), 0);
  EXPECT_TRUE(mainboard.warranty->text().isEmpty());
  EXPECT_TRUE(mainboard.unitPrice->text().isEmpty());
  EXPECT_EQ(mainboard.subtotal->text(), QStringLiteral("0"));
  EXPECT_EQ(TextColour(controls().透明标签2), QColor(128, 128, 128));
  // None of these choices may cause a failed query, including those for the platform without
  // mainboards.
  EXPECT_TRUE(catalogue_->errors().isEmpty());
}

TEST_F(DiyWindowTest, TheShopLinkOpensTheShopAddress) {
  openWindow(false);
  QTest::mouseClick(controls().超级链接框5, Qt::LeftButton);
  // The recorder stands in for the browser. The count is asserted first because reading the first
  // entry of an empty list is invalid.
  ASSERT_EQ(urls_->opened.size(), 1);
  EXPECT_EQ(urls_->opened.first(), QUrl(QStringLiteral("https://shop.example.com/diy")));
}

}  // namespace
}  // namespace tarvelo

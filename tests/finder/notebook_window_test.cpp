/*
 * Drives a real NotebookWindow through its named controls and compares what it lists with an
 * expectation computed from the same demo rows. The fixture opens a new window for each test and
 * keeps the markups, message boxes and picture bytes outside it, so a test can prepare or inspect
 * them while the window is open. Choosing boxes only changes the filters, and the list follows
 * when 按钮2 is clicked; 按钮1 runs the text search instead. A row click fills the details and starts
 * a picture fetch, so WaitForPicture has to come before the picture box is read.
 */
#include "finder/notebook_window.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>

#include "base/number_text.h"
#include "base/settings.h"
#include "catalogue/price_markup.h"
#include "finder/summary_text.h"
#include "finder_window_support.h"

namespace tarvelo {
namespace {

const char* const kList = "超级列表框1";
// The full model text serves as the key for ClickRow on column 1, so it must match the stored 型号
// exactly.
constexpr char kY480[] = "IdeaPad Y480N-IFI i5-3210M";
constexpr char kY480Picture[] =
    "http://localhost:8080/notebook/pic/lenovo-ideapad-y480n-ifi-i5-3210m.jpg";

// Column 1 holds 型号 in this list, the same field that DemoModels collects, so the two results can
// be compared directly.
QStringList Models(const std::vector<ResultRow>& rows) {
  return testing::ColumnOf(rows, 1);
}

// The demo notebooks that `keep` accepts, in stored order.
template <typename Keep>
QStringList DemoModels(Keep keep) {
  // Rows without a model are skipped before `keep` is asked. Stored order is kept, so comparing
  // with the list checks the order of the rows as well as which rows are there.
  QStringList models;
  for (const auto& row : testing::DemoRows("笔记本表")) {
    if (!row.value(QStringLiteral("型号")).isEmpty() && keep(row)) {
      models.append(row.value(QStringLiteral("型号")));
    }
  }
  return models;
}

// An unrestricted group still demands a value: its condition has the form 类cpu <> ''. With seven
// groups, a notebook is listed under a fresh filter only if all seven columns are filled, and one
// empty class is enough to keep it out.
bool AllClassesSet(const QHash<QString, QString>& row) {
  for (const char* column : {"品牌", "类价格", "类显卡", "类尺寸", "类内存", "类硬盘", "类cpu"}) {
    if (row.value(QString::fromUtf8(column)).isEmpty()) return false;
  }
  return true;
}

class NotebookWindowTest : public testing::FinderWindowTest {
 protected:
  // The picture is stored under the exact address that the demo row of kY480 carries. The details
  // test relies on that to recognise the fetched picture by its red pixels.
  void SetUp() override {
    FinderWindowTest::SetUp();
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    pictures_[QString::fromUtf8(kY480Picture)] = EncodedImage(red);
    Open(std::make_unique<NotebookWindow>(NotebookWindowSetup{
        db_->records, markups_, boxes_,
        [this](const QString& address, HttpCancel&) { return FetchPicture(address); }}));
  }

  // The cast is unchecked and holds because this fixture passes nothing but a NotebookWindow to
  // Open.
  NotebookWindow& window() { return static_cast<NotebookWindow&>(*window_); }
  QString Text(const char* label) { return Control<QLabel>(label)->text(); }

  // Tests change this after the window is open and expect the new price in the details, so the
  // window has to see this very object and not a copy taken when it was built.
  PriceMarkups markups_;
};

TEST_F(NotebookWindowTest, LayoutAsCreated) {
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("笔记本"));
  EXPECT_EQ(window_->size(), QSize(882, 551));

  // The toggle buttons in one line in their order, each naming its group.
  const char* const buttons[] = {"按钮9",  "按钮8",  "按钮10", "按钮11",
                                 "按钮12", "按钮13", "按钮14"};
  const char* const captions[] = {"选择品牌", "价格区间", "CPU 类型", "显卡类型",
                                  "尺寸大小", "内存大小", "硬盘大小"};
  // Starts at -1 so that a first button at x = 0 passes; after that each button must lie strictly
  // to the right of the one before.
  int left = -1;
  for (std::size_t i = 0; i < std::size(buttons); ++i) {
    SCOPED_TRACE(buttons[i]);
    auto* button = Control<QPushButton>(buttons[i]);
    EXPECT_EQ(button->text(), QString::fromUtf8(captions[i]));
    EXPECT_EQ(button->size(), QSize(80, 32));
    EXPECT_GT(button->x(), left);
    left = button->x();
  }
  EXPECT_EQ(Control("按钮2")->size(), QSize(52, 102));
  EXPECT_EQ(Control("图片框1")->size(), QSize(160, 104));

  // One place for the seven groups, the brand group 49 pixels lower and the only one shown.
  const QRect place = Control("分组框CPU")->geometry();
  for (const FilterGroupSpec& spec : kNotebookGroups) {
    SCOPED_TRACE(spec.groupBox);
    auto* box = Control<QGroupBox>(spec.groupBox);
    // QByteArrayView compares the characters. Comparing the two const char* directly would compare
    // addresses, which need not agree for equal literals.
    const bool brand = QByteArrayView(spec.groupBox) == QByteArrayView("分组框品牌");
    EXPECT_EQ(box->isVisible(), brand);
    // The CPU group gives the common position, so six groups must match it exactly and the brand
    // group must sit at the same x with y + 49.
    EXPECT_EQ(box->pos(), place.topLeft() + QPoint(0, brand ? 49 : 0));
    EXPECT_EQ(box->parentWidget(), Control("分组框13"));
    EXPECT_EQ(Control<QPushButton>(spec.toggleButton)->text(), QString::fromUtf8(spec.groupName));
    // Its boxes inside it, side by side, "不限" checked.
    QRect previous;
    for (const FilterBox& filterBox : spec.boxes) {
      auto* check = Control<QCheckBox>(filterBox.name);
      EXPECT_EQ(check->parentWidget(), box);
      EXPECT_EQ(check->text(), QString::fromUtf8(filterBox.caption));
      // A child's geometry is in its parent's coordinates, so the group is taken as a rectangle at
      // the origin and not at its own position.
      EXPECT_TRUE(QRect(QPoint(), box->size()).contains(check->geometry())) << filterBox.name;
      // The first box is compared with a null rectangle, which intersects nothing. From then on
      // each box is checked against its direct neighbour.
      EXPECT_FALSE(check->geometry().intersects(previous)) << filterBox.name;
      EXPECT_EQ(check->isChecked(), QByteArrayView(filterBox.caption) == "不限");
      previous = check->geometry();
    }
  }

  auto* list = Control<QTreeView>(kList);
  EXPECT_FALSE(list->rootIsDecorated());
  EXPECT_FALSE(list->isHeaderHidden());
  EXPECT_EQ(list->model()->rowCount(), 0);
  const char* const titles[] = {"品牌", "型号", "价格"};
  const int widths[] = {230, 400, 180};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(list->model()->headerData(i, Qt::Horizontal).toString(),
              QString::fromUtf8(titles[i]));
    EXPECT_EQ(list->columnWidth(i), widths[i]);
  }

  // Skinned, the frames and then the groups registered in their order at alpha 160, white.
  const SkinWindowRecord* record = SkinRecordOf(window_.get());
  // Stops the test here, since the record is dereferenced below.
  ASSERT_NE(record, nullptr);
  // A fixed layout: the window cannot be resized, as no window of the program can.
  EXPECT_FALSE(record->sizable);
  const char* const registered[] = {"分组框13",   "分组框4",    "分组框3",    "分组框1",
                                    "分组框12",   "分组框CPU",  "分组框硬盘", "分组框内存",
                                    "分组框尺寸", "分组框显卡", "分组框价格", "分组框品牌"};
  ASSERT_EQ(record->containers.size(), std::ssize(registered));
  for (int i = 0; i < std::ssize(registered); ++i) {
    // Containers are keyed from 1 in order of registration, so the twelve names at index 0 to 11
    // are found under 1 to 12.
    const ContainerSkinRecord& container = *record->containers.at(i + 1);
    EXPECT_EQ(container.window, Control(registered[i])) << registered[i];
    EXPECT_EQ(container.outlineColour, 0xFFFFFFu);
    EXPECT_EQ(container.alpha, 160);
  }
}

TEST_F(NotebookWindowTest, AFreshFilterListsEveryNotebookWithAllItsClasses) {
  Click("按钮2");
  // Nothing was chosen, so all seven groups still stand at "不限" and each contributes only its
  // demand for a filled class.
  const QStringList expected = DemoModels(AllClassesSet);
  EXPECT_EQ(Models(Rows(kList)), expected);
  // The fixed number keeps the comparison above meaningful: two empty lists would be equal too.
  EXPECT_EQ(expected.size(), 49);  // the demo keeps two rows out (an empty 类价格, an empty 类cpu)
  EXPECT_TRUE(db_->errors.isEmpty());
}

TEST_F(NotebookWindowTest, ABrandListsThatBrandExactly) {
  Click("选择框_联想");
  Click("按钮2");
  // The other six groups stay unrestricted but still demand their class, so AllClassesSet is
  // needed beside the brand.
  const QStringList expected = DemoModels([](const auto& row) {
    return AllClassesSet(row) && row.value(QStringLiteral("品牌")) == QStringLiteral("联想");
  });
  EXPECT_EQ(expected.size(), 5);
  EXPECT_EQ(Models(Rows(kList)), expected);
  for (const ResultRow& row : Rows(kList)) EXPECT_EQ(row[0], QStringLiteral("联想"));
}

TEST_F(NotebookWindowTest, ChoosingInAGroupUnchecksTheOthersAndRenamesItsButton) {
  // Brings up the CPU group in the shared place, which hides the brand group shown at the start.
  Click("按钮10");
  EXPECT_TRUE(Control("分组框CPU")->isVisible());
  EXPECT_FALSE(Control("分组框品牌")->isVisible());
  struct Step {
    const char* click;
    const char* caption;
    const char* checked;
  };
  // Goes from one choice to another and then back to "不限". The button takes the caption of the
  // chosen box, but for "不限" it returns to the group's own name, "CPU 类型".
  const Step steps[] = {
      {"选择框_酷睿i3", "酷睿i3", "选择框_酷睿i3"},
      {"选择框_酷睿i5", "酷睿i5", "选择框_酷睿i5"},
      {"选择框_不限cpu", "CPU 类型", "选择框_不限cpu"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.click);
    Click(step.click);
    EXPECT_EQ(Control<QPushButton>("按钮10")->text(), QString::fromUtf8(step.caption));
    // Walks through the whole group, so a box left checked from the previous step fails here as
    // well as a chosen box that did not get its tick.
    for (const FilterBox& box : kCpuBoxes) {
      EXPECT_EQ(Checked(box.name), QByteArrayView(box.name) == QByteArrayView(step.checked))
          << box.name;
    }
  }
  // "不限" does not remove the condition. It leaves one that rejects rows with an empty class.
  EXPECT_EQ(window().group(kCpuGroup).condition(), QStringLiteral("类cpu <> ''"));
}

TEST_F(NotebookWindowTest, ASecondClickUnchecksTheBoxButKeepsItsFilter) {
  Click("选择框_联想");
  // The second click takes the tick away without bringing "不限" back, so the group ends with no box
  // checked. The filter is therefore kept apart from the ticks and cannot be read from them.
  Click("选择框_联想");
  for (const FilterBox& box : kBrandBoxes) EXPECT_FALSE(Checked(box.name)) << box.name;
  EXPECT_EQ(Control<QPushButton>("按钮9")->text(), QStringLiteral("联想"));
  Click("按钮2");
  // The same five rows as with the box still checked.
  EXPECT_EQ(Rows(kList).size(), 5u);
  for (const ResultRow& row : Rows(kList)) EXPECT_EQ(row[0], QStringLiteral("联想"));
}

TEST_F(NotebookWindowTest, HiddenGroupsKeepTheirChoices) {
  Click("选择框_联想");
  Click("按钮10");
  Click("选择框_酷睿i5");
  Click("按钮8");  // the price group: brand and CPU are hidden now
  EXPECT_FALSE(Control("分组框品牌")->isVisible());
  EXPECT_FALSE(Control("分组框CPU")->isVisible());
  EXPECT_TRUE(Checked("选择框_联想"));
  EXPECT_TRUE(Checked("选择框_酷睿i5"));
  Click("按钮2");
  // The conditions of both hidden groups are joined with "and": of the five 联想 notebooks only this
  // one also has the class 酷睿i5.
  EXPECT_EQ(Models(Rows(kList)), QStringList{QString::fromUtf8(kY480)});
}

TEST_F(NotebookWindowTest, SearchIgnoresTheBoxesAndAnEmptyTextKeepsTheList) {
  Click("选择框_联想");
  Click("按钮2");
  ASSERT_EQ(Rows(kList).size(), 5u);
  // An empty text must not run a search that would match everything or clear the list; the five
  // brand rows stay.
  Click("按钮1");  // nothing entered
  EXPECT_EQ(Rows(kList).size(), 5u);

  QTest::keyClicks(Control<QLineEdit>("编辑框1"), QStringLiteral("i5"));
  Click("按钮1");
  // The expectation has neither the brand nor AllClassesSet in it. The search looks through all
  // demo notebooks by model, ignoring case, even though 联想 is still chosen.
  const QStringList expected = DemoModels([](const auto& row) {
    return row.value(QStringLiteral("型号")).contains(QStringLiteral("i5"), Qt::CaseInsensitive);
  });
  EXPECT_EQ(expected.size(), 17);
  EXPECT_EQ(Models(Rows(kList)), expected);
}

TEST_F(NotebookWindowTest, DetailsShowTheRowWithItsMarkedUpPriceAndPicture) {
  // Set after the window was opened. The markup is added to the stored price: 4999 + 100 gives the
  // 5099 expected below, and the sorting test gets 5199 with 200.
  markups_[MarkupCategory::kNotebook] = QStringLiteral("100");
  Click("按钮2");
  ClickRow(kList, 1, QString::fromUtf8(kY480));
  WaitForPicture();
  EXPECT_EQ(Text("透明标签_型号"), QStringLiteral("型 号:") + QString::fromUtf8(kY480));
  EXPECT_EQ(Text("透明标签_价格"), QStringLiteral("￥5099"));
  EXPECT_EQ(Text("透明标签_处理器"), QStringLiteral("处 理 器:Intel 酷睿i5 3210M 2.5GHz"));
  EXPECT_EQ(Text("透明标签_硬盘容量"), QStringLiteral("硬盘容量:500G"));
  EXPECT_EQ(Text("透明标签_显卡芯片"), QStringLiteral("显卡芯片:NVIDIA GeForce GT 640M"));
  EXPECT_EQ(Text("透明标签_屏幕尺寸"), QStringLiteral("电脑尺寸:14英寸"));
  EXPECT_EQ(Text("透明标签_显存容量"), QStringLiteral("显卡容量:2GB DDR3"));
  EXPECT_EQ(Text("透明标签_电脑重量"), QStringLiteral("电脑重量:2.3kg"));
  // Exactly one address, so filling the list fetches nothing and a click fetches only the picture
  // of its own row.
  EXPECT_EQ(fetched_, QStringList{QString::fromUtf8(kY480Picture)});
  EXPECT_EQ(Shown("图片框1").pixelColor(2, 2), QColor(Qt::red));

  // An empty address and an address that gives nothing show the placeholder.
  for (const char* model : {"超锐 T30 奔腾B970", "翔龙 S24 i5-3210M"}) {
    SCOPED_TRACE(model);
    ClickRow(kList, 1, QString::fromUtf8(model));
    WaitForPicture();
    const QImage shown = Shown("图片框1");
    // The height is the tighter limit: 104 * 800 / 600 = 138.67, cut to 138. Fitting by the width
    // would give 160 x 120, which is too tall.
    EXPECT_EQ(shown.size(), QSize(138, 104));  // 800 x 600 fitted into 160 x 104
    EXPECT_EQ(shown.pixelColor(2, 2).lightness(), 255);
  }
  EXPECT_EQ(fetched_.last(), QStringLiteral("http://localhost:8080/upload/2011/hedy-s24.jpg"));
}

TEST_F(NotebookWindowTest, ADoubleClickCopiesTheSummaryAndSaysSo) {
  markups_[MarkupCategory::kNotebook] = QStringLiteral("100");
  Click("按钮2");
  // The last argument makes it a double click.
  ClickRow(kList, 1, QString::fromUtf8(kY480), true);
  // The summary carries the marked-up price, as the details do, and separates its lines with \r\n.
  const QString summary = QStringLiteral("品牌：联想\r\n型号：") + QString::fromUtf8(kY480) +
                          QStringLiteral("\r\n价格：5099\r\n\r\n·本信息来自[Tarvelo]·");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), summary);
  const auto shown = boxes_.shown();
  // Exactly one message for the double click; the entry is read only after this check.
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0].shownTitle(), QStringLiteral("Tarvelo"));
  EXPECT_EQ(shown[0].icon, MessageIcon::Information);
  EXPECT_EQ(shown[0].text,
            QStringLiteral("恭喜您，笔记本详情已成功复制至剪辑板\r\n\r\n") + summary);
}

// The numbers of prices as listed, in the same order.
std::vector<double> Numbers(const QStringList& prices) {
  // Sorting is judged on numbers because text would order differently: "10000" comes before "3899"
  // as text.
  std::vector<double> numbers;
  for (const QString& price : prices) numbers.push_back(ToNumber(price));
  return numbers;
}

TEST_F(NotebookWindowTest, AHeaderClickSortsKeepsTheDetailsAndTheNextWindowRemembersIt) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("tarvelo.ini"));
  markups_[MarkupCategory::kNotebook] = QStringLiteral("200");
  // Replaces the fixture's window by one that uses the given settings, then searches for "i5" so
  // that both windows show the same 17 rows. The settings object must outlive the window opened
  // with it.
  const auto open = [this](Settings& settings) {
    Open(std::make_unique<NotebookWindow>(NotebookWindowSetup{
        db_->records, markups_, boxes_,
        [this](const QString& address, HttpCancel&) { return FetchPicture(address); }, nullptr,
        &settings}));
    QTest::keyClicks(Control<QLineEdit>("编辑框1"), QStringLiteral("i5"));
    Click("按钮1");
  };
  // The header's rectangle in window coordinates, so that it can be cut out of a picture of the
  // whole window. It is measured on the window from SetUp and stays valid for the next one because
  // the layout is fixed.
  const QRect header = Control<QTreeView>(kList)->header()->geometry().translated(
      Control<QTreeView>(kList)->mapTo(window_.get(), QPoint()));
  Settings settings(path);
  open(settings);
  // Taken before any header click, as the reference for the order in which the query delivers the
  // rows.
  QStringList queryOrder = ShownColumn(kList, 1);
  const QImage unsorted = Picture().copy(header);

  // The first click on the price column sorts upwards.
  ClickHeader(kList, 2);
  std::vector<double> prices = Numbers(ShownColumn(kList, 2));
  ASSERT_EQ(prices.size(), 17u);
  EXPECT_TRUE(std::is_sorted(prices.begin(), prices.end()));
  EXPECT_EQ(ShownColumn(kList, 1).first(), QStringLiteral("优雅 A460P-i5G D2 i5-3210M"));
  EXPECT_EQ(ShownColumn(kList, 2).first(), QStringLiteral("3899"));
  const QImage ascending = Picture().copy(header);
  EXPECT_NE(ascending, unsorted);  // the indicator

  ClickRow(kList, 1, QString::fromUtf8(kY480));
  WaitForPicture();
  // A second click on the same column turns the order round while a row is selected and its
  // details are shown.
  ClickHeader(kList, 2);
  prices = Numbers(ShownColumn(kList, 2));
  // Reverse iterators turn "sorted upwards" into a check for falling prices; equal neighbours are
  // allowed.
  EXPECT_TRUE(std::is_sorted(prices.rbegin(), prices.rend()));
  EXPECT_NE(Picture().copy(header), ascending);
  const QTreeView* list = Control<QTreeView>(kList);
  // The selection must follow the notebook to its new position and not stay on the row number.
  // value(0) gives an invalid index if nothing is selected, so the test then fails on an empty
  // text and does not read past the list.
  const QModelIndex selected = list->selectionModel()->selectedRows().value(0);
  EXPECT_EQ(selected.siblingAtColumn(1).data().toString(), QString::fromUtf8(kY480));
  EXPECT_EQ(Text("透明标签_型号"), QStringLiteral("型 号:") + QString::fromUtf8(kY480));
  EXPECT_EQ(Text("透明标签_价格"), QStringLiteral("￥5199"));
  SaveScreen(Picture(), QStringLiteral("notebook_window_sorted"));

  // The next start: the order as last chosen, before and after a search.
  window_.reset();
  // A second Settings object on the same path, so the order can reach the next window only through
  // what was stored there.
  Settings next(path);
  open(next);
  QHeaderView* nextHeader = Control<QTreeView>(kList)->header();
  EXPECT_TRUE(nextHeader->isSortIndicatorShown());
  EXPECT_EQ(nextHeader->sortIndicatorSection(), 2);
  EXPECT_EQ(nextHeader->sortIndicatorOrder(), Qt::DescendingOrder);
  EXPECT_EQ(Numbers(ShownColumn(kList, 2)), prices);
  QStringList models = ShownColumn(kList, 1);
  // The rows must differ from the query's order but hold the same models. Both lists are therefore
  // sorted before the last comparison, which checks the contents without fixing the order among
  // equal prices.
  EXPECT_NE(models, queryOrder);
  std::sort(models.begin(), models.end());
  std::sort(queryOrder.begin(), queryOrder.end());
  EXPECT_EQ(models, queryOrder);
}

// Only saves pictures, one with a fetched photo and one with the placeholder. The second also
// shows the CPU group with a choice; 按钮2 is not clicked again, so the list still holds the T30
// row.
TEST_F(NotebookWindowTest, Screens) {
  markups_[MarkupCategory::kNotebook] = QStringLiteral("100");
  Click("按钮2");
  ClickRow(kList, 1, QString::fromUtf8(kY480));
  WaitForPicture();
  SaveScreen(Picture(), QStringLiteral("notebook_window_details"));
  Click("按钮10");
  Click("选择框_酷睿i5");
  ClickRow(kList, 1, QStringLiteral("超锐 T30 奔腾B970"));
  WaitForPicture();
  SaveScreen(Picture(), QStringLiteral("notebook_window_placeholder"));
}

}  // namespace
}  // namespace tarvelo

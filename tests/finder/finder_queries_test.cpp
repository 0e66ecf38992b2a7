// The finders' queries, list rows and details against a small notebook and phone table.
#include <gtest/gtest.h>

#include <functional>

#include "finder/notebook_details.h"
#include "finder/notebook_filters.h"
#include "finder/phone_details.h"
#include "finder/phone_filters.h"
#include "finder/result_rows.h"
#include "finder_test_support.h"

namespace tarvelo {
namespace {

using Row = std::vector<std::optional<QString>>;

// Gives a cell that holds a value, if only an empty text. A missing value needs std::nullopt
// instead, as one picture address in the notebook table has.
std::optional<QString> T(const char* text) {
  return QString::fromUtf8(text);
}

// The cells of a row are matched to the columns by position, so both lists must keep the same
// order. The cells that are the same in each row are filled, which leaves the arguments to decide
// whether a filter lists it.
jet::JetTextTable NotebookTable() {
  jet::JetTextTable table{QStringLiteral("笔记本表"), {}, {}};
  for (const char* column : {"品牌", "型号", "价格", "类价格", "cpu", "类cpu", "显卡", "类显卡",
                             "显存", "尺寸", "类尺寸", "类内存", "类硬盘", "重量", "图片地址"}) {
    table.columns.push_back({QString::fromUtf8(column)});
  }
  const auto row = [](const char* brand, const char* model, const char* price,
                      const char* priceClass, const char* cpu, const char* cpuClass) {
    return Row{T(brand),      T(model),      T(price),
               T(priceClass), T(cpu),        T(cpuClass),
               T("GT 640M"),  T("独立显卡"), T("2GB"),
               T("14英寸"),   T("14英寸"),   T("4G"),
               T("500G"),     T("2.3kg"),    T("http://pictures.example/x.jpg")};
  };
  table.rows = {
      row("联想", "Y480 i5-3210M", "4999", "4000-5000元", "酷睿i5 3210M", "酷睿i5"),
      row("联想ThinkPad", "E430 i5-3210M", "4499", "4000-5000元", "酷睿i5 3210M", "酷睿i5"),
      row("联想", "G480 i3-2350M", "询价", "3000-4000元", "酷睿i3 2350M", "酷睿i3"),
      // Never listed by a filter: an empty class column, then an empty model.
      row("方正", "T10 N2600 i5 lookalike", "1999", "3000元及以下", "凌动 N2600", ""),
      row("海尔", "", "2499", "3000元及以下", "速龙", "AMD"),
      // The wildcards of a search keep their meaning: _ stands for one character.
      row("华硕", "A45_VD", "4299", "4000-5000元", "酷睿i5 3210M", "酷睿i5"),
      // A model without a CPU entry: its details are never shown.
      row("宏碁", "Nocpu 1", "2999", "3000元及以下", "", "赛扬"),
  };
  // The same model twice: the details come from the first row.
  table.rows.push_back(row("戴尔", "Twin 14R", "4799", "4000-5000元", "first cpu", "酷睿i5"));
  table.rows.push_back(row("戴尔", "Twin 14R", "5799", "5000-6000元", "second cpu", "酷睿i7"));
  table.rows[2][14] = std::nullopt;  // no picture address
  return table;
}

// S4 has a price but no price class, and One 801e has a class but no price. Only these two rows
// tell a filter on 价格 from one on 价格类. The iPhone 5 16G appears under two brands to show which row
// the details come from.
jet::JetTextTable PhoneTable() {
  jet::JetTextTable table{QStringLiteral("手机表"), {}, {}};
  for (const char* column :
       {"品牌", "机型", "系统", "系统类", "价格", "价格类", "简介", "图片地址"}) {
    table.columns.push_back({QString::fromUtf8(column)});
  }
  const auto row = [](const char* brand, const char* model, const char* system,
                      const char* systemClass, const char* price, const char* priceClass,
                      const char* about) {
    return Row{T(brand), T(model),      T(system), T(systemClass),
               T(price), T(priceClass), T(about),  T("http://pictures.example/p.jpg")};
  };
  table.rows = {
      row("苹果", "iPhone 5 16G", "iOS 6", "IOS", "5288", "5000以上", "苹果的简介"),
      row("苹果", "iPhone 4 8G", "iOS 6", "IOS", "2499", "2000-2999", "四代"),
      row("三星", "S4", "Android 4.2", "Android", "5199", "", "没有价格类"),
      row("HTC", "One 801e", "Android 4.1", "Android", "", "3000-4999", "没有价格"),
      row("诺基亚", "101", "", "非智能手机", "199", "1-499", "没有系统"),
      row("合约机", "iPhone 5 16G", "iOS 6", "IOS", "4999", "3000-4999", "合约机的简介"),
  };
  return table;
}

// Runs the finders' own statements on a small database written afresh for each test. The helpers
// Notebooks, Search and Phones build a query as the window would and pass it to Listed, which
// checks it against the query of whole rows before returning what is listed.
class FinderQueriesTest : public ::testing::Test {
 protected:
  // The model column of the notebooks' list.
  static QStringList Models(const std::vector<ResultRow>& rows) {
    return testing::ColumnOf(rows, 1);
  }

  // Takes one condition per filter group, at the group's index. The short query is made from the
  // finished filter statement, so both queries select by the same conditions.
  std::vector<ResultRow> Notebooks(const std::array<QString, kNotebookGroupCount>& conditions,
                                   const QString& markup = {}) {
    const QString statement = NotebookFilterStatement(conditions);
    return Listed([&] { return db_.records.SelectSql(statement); },
                  ListedColumnsQuery(NotebookReading(markup), statement), {},
                  NotebookReading(markup));
  }
  // The text reaches the database as bound values, and both queries must get the same ones. The
  // condition itself is fixed and holds nothing of what was typed.
  std::vector<ResultRow> Search(const QString& text) {
    const QString condition = QString::fromUtf8(kNotebookSearchCondition);
    const QStringList values = NotebookSearchValues(text);
    return Listed(
        [&] { return db_.records.Select(QString::fromUtf8(kNotebookTable), condition, values); },
        ListedColumnsSelect(NotebookReading(QString()), kNotebookTable, condition), values,
        NotebookReading(QString()));
  }
  std::vector<ResultRow> Phones(const std::array<QString, kPhoneGroupCount>& conditions) {
    const QString condition = PhoneFilterCondition(conditions);
    // Phones are read with no markup at all, where notebooks get a text that may be empty. The
    // price is the third column in both lists, but the phone list begins with the model and the
    // notebook list with the brand.
    const ResultRowReading reading{{"机型", "系统", "价格"}, 1, std::nullopt};
    return Listed([&] { return db_.records.Select(QString::fromUtf8(kPhoneTable), condition); },
                  ListedColumnsSelect(reading, kPhoneTable, condition), {}, reading);
  }

  static ResultRowReading NotebookReading(const QString& markup) {
    return {{"品牌", "型号", "价格"}, 1, markup};
  }

  // The rows as a window lists them: its query of the list's columns alone, which must list the
  // rows that the query of whole rows it stands for (`wholeRows`) lists, in the same order.
  std::vector<ResultRow> Listed(const std::function<bool()>& wholeRows, const QString& listed,
                                const QStringList& values, const ResultRowReading& reading) {
    EXPECT_TRUE(wholeRows());
    // Both queries use the same records object, so the first result is turned into texts before
    // the second query replaces it.
    const std::vector<ResultRow> expected = testing::AllRows(ReadResultRows(db_.records, reading));
    EXPECT_TRUE(db_.records.SelectSql(listed, values));
    const std::vector<ResultRow> rows = testing::AllRows(ReadResultRows(db_.records, reading));
    EXPECT_EQ(rows, expected);
    return rows;
  }

  // A starting point that restricts no group to one value. A test then overwrites only the groups
  // it is about.
  static std::array<QString, kNotebookGroupCount> AnyNotebook() {
    std::array<QString, kNotebookGroupCount> conditions;
    for (std::size_t g = 0; g < kNotebookGroupCount; ++g) {
      conditions[g] = QString::fromUtf8(kNotebookGroups[g].anyCondition);
    }
    return conditions;
  }

  // The database file is written into the folder while db_ is being initialised, so the folder
  // must be declared first. It also outlives the open database, as members are destroyed in
  // reverse order.
  QTemporaryDir folder_;
  testing::OpenPriceDb db_{testing::SmallCatalogue(folder_, {NotebookTable(), PhoneTable()})};
};

TEST_F(FinderQueriesTest, NotebookFilterListsRowsWithEveryClassAndAModel) {
  const auto rows = Notebooks(AnyNotebook(), QStringLiteral("100"));
  // Seven of the nine rows remain: T10 has no CPU class and the 海尔 row has no model. Nocpu 1
  // stays, because the filter looks at 类cpu and not at cpu, and both Twin 14R rows are listed,
  // since equal models are not merged.
  EXPECT_EQ(Models(rows), (QStringList{"Y480 i5-3210M", "E430 i5-3210M", "G480 i3-2350M", "A45_VD",
                                       "Nocpu 1", "Twin 14R", "Twin 14R"}));
  // The notebook markup is added to a price that reads as a number; 询价 stays as stored.
  EXPECT_EQ(rows[0], (ResultRow{"联想", "Y480 i5-3210M", "5099"}));
  EXPECT_EQ(rows[2][2], QStringLiteral("询价"));
  // No markup yet: the price as stored.
  EXPECT_EQ(Notebooks(AnyNotebook())[0][2], QStringLiteral("4999"));
}

TEST_F(FinderQueriesTest, NotebookBrandMatchesExactly) {
  auto conditions = AnyNotebook();
  // 联想 is also the beginning of 联想ThinkPad, so a match by prefix would wrongly list the E430.
  conditions[kBrandGroup] = QStringLiteral("品牌 = '联想'");
  EXPECT_EQ(Models(Notebooks(conditions)), (QStringList{"Y480 i5-3210M", "G480 i3-2350M"}));
  // The brand condition is still set, so the two combine: G480 drops out as an i3, and the E430,
  // though an i5, stays out by its brand.
  conditions[kCpuGroup] = QStringLiteral("类cpu = '酷睿i5'");
  EXPECT_EQ(Models(Notebooks(conditions)), QStringList{"Y480 i5-3210M"});
}

// Upper and lower case match alike, as I5-3210 shows. In A_5 the wildcard stands for the 4 of
// A45_VD, and in G480%2350 the percent sign covers the text between the two numbers. T10 is found
// here although no filter lists it.
TEST_F(FinderQueriesTest, SearchMatchesAnywhereInTheModelWithItsWildcards) {
  struct Case {
    const char* text;
    QStringList models;
  };
  const Case cases[] = {
      // Whatever the class columns hold.
      {"i5", {"Y480 i5-3210M", "E430 i5-3210M", "T10 N2600 i5 lookalike"}},
      {"I5-3210", {"Y480 i5-3210M", "E430 i5-3210M"}},
      {"A45_", {"A45_VD"}},
      {"A_5", {"A45_VD"}},
      {"G480%2350", {"G480 i3-2350M"}},
      // A quote is part of the bound value, never of the statement.
      {"' or '1'='1", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Models(Search(QString::fromUtf8(c.text))), c.models);
  }
  // The case with quotes expects no rows, which a failed statement would give as well. The empty
  // error list shows that it ran and simply matched nothing.
  EXPECT_TRUE(db_.errors.isEmpty());
}

TEST_F(FinderQueriesTest, AFailedQueryListsNothing) {
  EXPECT_FALSE(db_.records.SelectSql(QStringLiteral("Select*from 没有的表 WHERE 品牌 <> ''")));
  // Reading after a failure gives an empty result and not the rows of an earlier query. The single
  // error comes from the statement, and reading adds no second one.
  EXPECT_EQ(ReadResultRows(db_.records, {{"品牌", "型号", "价格"}, 1, QString()}).size(), 0u);
  EXPECT_EQ(db_.errors.size(), 1);
}

// Details are looked up by model alone, so of the two Twin 14R rows the first one counts. A model
// with an empty cpu gives no details, just like an unknown one, whereas a missing picture address
// only leaves that field empty.
TEST_F(FinderQueriesTest, NotebookDetailsComeFromTheFirstRowWithACpu) {
  const auto twin = ReadNotebookDetails(db_.records, QStringLiteral("Twin 14R"));
  ASSERT_TRUE(twin);
  EXPECT_EQ(twin->cpu, QStringLiteral("first cpu"));
  EXPECT_EQ(twin->disk, QStringLiteral("500G"));
  EXPECT_EQ(twin->pictureAddress, QStringLiteral("http://pictures.example/x.jpg"));
  EXPECT_FALSE(ReadNotebookDetails(db_.records, QStringLiteral("Nocpu 1")));
  EXPECT_FALSE(ReadNotebookDetails(db_.records, QStringLiteral("no such model")));
  const auto noPicture = ReadNotebookDetails(db_.records, QStringLiteral("G480 i3-2350M"));
  ASSERT_TRUE(noPicture);
  EXPECT_TRUE(noPicture->pictureAddress.isEmpty());

  // The row and the details are of different notebooks on purpose. Model and price must come from
  // the listed row, where the markup is already added, and the rest from the details: the texts
  // show Y480 with the CPU of the Twin 14R.
  const NotebookDetailTexts texts =
      NotebookDetailTextsFor({"联想", "Y480 i5-3210M", "5099"}, *twin);
  EXPECT_EQ(texts.型号, QStringLiteral("型 号:Y480 i5-3210M"));
  EXPECT_EQ(texts.价格, QStringLiteral("￥5099"));
  EXPECT_EQ(texts.处理器, QStringLiteral("处 理 器:first cpu"));
  EXPECT_EQ(texts.硬盘容量, QStringLiteral("硬盘容量:500G"));
  EXPECT_EQ(texts.显卡芯片, QStringLiteral("显卡芯片:GT 640M"));
  EXPECT_EQ(texts.屏幕尺寸, QStringLiteral("电脑尺寸:14英寸"));
  EXPECT_EQ(texts.显存容量, QStringLiteral("显卡容量:2GB"));
  EXPECT_EQ(texts.电脑重量, QStringLiteral("电脑重量:2.3kg"));
}

TEST_F(FinderQueriesTest, PhoneFilterTestsPriceThenPriceClass) {
  struct Case {
    const char* name;
    std::array<const char*, 3> conditions;
    QStringList models;
  };
  // The conditions stand in the order brand, price, system. Switching from 价格 to 价格类 swaps S4 for
  // One 801e. The 101 is in none of the results, though its price and both classes are filled: its
  // 系统 is empty. In the last case the iPhone 5 16G drops out, its class being 5000以上.
  const Case cases[] = {
      {"opening",
       {"品牌 <> ''", "价格 <> ''", "系统类 <> ''"},
       {"iPhone 5 16G", "iPhone 4 8G", "S4", "iPhone 5 16G"}},
      {"price any clicked",
       {"品牌 <> ''", "价格类 <> ''", "系统类 <> ''"},
       {"iPhone 5 16G", "iPhone 4 8G", "One 801e", "iPhone 5 16G"}},
      {"apple at 2000-2999",
       {"品牌 = '苹果'", "价格类 = '2000-2999'", "系统类 <> ''"},
       {"iPhone 4 8G"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto rows =
        Phones({QString::fromUtf8(c.conditions[0]), QString::fromUtf8(c.conditions[1]),
                QString::fromUtf8(c.conditions[2])});
    EXPECT_EQ(testing::ColumnOf(rows, 0), c.models);
  }
  // Prices as stored, without a markup.
  EXPECT_EQ(Phones({"品牌 <> ''", "价格 <> ''", "系统类 <> ''"})[0],
            (ResultRow{"iPhone 5 16G", "iOS 6", "5288"}));
}

// The model alone finds the 苹果 row, which stands before that of 合约机. Unlike a notebook, an unknown
// phone still gives a details object; its fields are empty, so the description is just its
// heading.
TEST_F(FinderQueriesTest, PhoneDetailsComeFromTheFirstRowOfTheModel) {
  EXPECT_EQ(PhoneDescriptionText(ReadPhoneDetails(db_.records, QStringLiteral("iPhone 5 16G"))),
            QStringLiteral("简  介:苹果的简介"));
  const PhoneDetails none = ReadPhoneDetails(db_.records, QStringLiteral("no such phone"));
  EXPECT_EQ(PhoneDescriptionText(none), QStringLiteral("简  介:"));
  EXPECT_TRUE(none.pictureAddress.isEmpty());
}

}  // namespace
}  // namespace tarvelo

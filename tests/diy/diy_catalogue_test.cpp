#include "diy/diy_catalogue.h"

#include <gtest/gtest.h>

#include "catalogue/price_db_record_set.h"

#include "diy_fixture_tables.h"
#include "diy_test_catalogue.h"

namespace tarvelo {
namespace {

QStringList Texts(const DiyList& list) {
  QStringList texts;
  for (qsizetype i = 0; i < list.size(); ++i) texts.append(list.text(i));
  return texts;
}

class DiyCatalogueTest : public ::testing::Test {
 protected:
  DiyTestCatalogue database_{DiyFixtureTables()};
  DiyCatalogue catalogue_{database_.records()};
};

TEST_F(DiyCatalogueTest, ListsKeepTableOrderSkipEmptyValuesAndDropDuplicatesWhereAsked) {
  // All values: duplicates kept.
  EXPECT_EQ(Texts(catalogue_.platforms()), (QStringList{"P1", "P2", "P3", "P1"}));
  EXPECT_EQ(
      Texts(catalogue_.modelsOfBrand(DiyRowOf(DiyRowId::kGraphics), QStringLiteral("七彩虹"))),
      (QStringList{"C1", "C1", "C2"}));
  // Distinct values, in the order first seen.
  EXPECT_EQ(Texts(catalogue_.brands(DiyRowOf(DiyRowId::kGraphics))),
            (QStringList{"七彩虹", "影驰"}));
  EXPECT_EQ(Texts(catalogue_.mainboardBrands(QStringLiteral("P1"))), (QStringList{"华硕", "技嘉"}));
  EXPECT_EQ(Texts(catalogue_.mainboardModels(QStringLiteral("华硕"), QStringLiteral("P1"))),
            (QStringList{"M1", "M2"}));
  EXPECT_EQ(Texts(catalogue_.cpuModels(QStringLiteral("P1"))), (QStringList{"X", "Y"}));
  // A platform without mainboards, and values that would be patterns elsewhere.
  EXPECT_TRUE(catalogue_.mainboardBrands(QStringLiteral("P3")).isEmpty());
  EXPECT_TRUE(catalogue_.mainboardBrands(QStringLiteral("%")).isEmpty());
  EXPECT_TRUE(catalogue_.cpuModels(QStringLiteral("P' or '1'='1")).isEmpty());
  // The demo's own lists for the rows that do not depend on the platform.
  EXPECT_EQ(catalogue_.allModels(DiyRowOf(DiyRowId::kMemory)).size(), 7);
  EXPECT_TRUE(database_.errors().isEmpty());
}

TEST_F(DiyCatalogueTest, AComponentIsTheFirstRowWithItsBrandAndModel) {
  struct Case {
    DiyRowId row;
    const char* brand;
    const char* model;
    DiyComponent expected;
  };
  const Case cases[] = {
      // The same CPU model twice: the first row in table order.
      {DiyRowId::kCpu, "", "X", {"3年", "699", ""}},
      // A mainboard under two platforms: the first row, whatever the platform.
      {DiyRowId::kMainboard, "华硕", "M1", {"3年", "899", "http://pictures/m1.png"}},
      {DiyRowId::kMainboard, "技嘉", "G1", {"3年", "询价", "http://pictures/broken.png"}},
      {DiyRowId::kGraphics, "七彩虹", "C1", {"3年", "1299.00", "http://pictures/c1.png"}},
      // The brand is part of the lookup where the row has one.
      {DiyRowId::kGraphics, "影驰", "C1", {"", "", ""}},
      {DiyRowId::kCpu, "", "nothing", {"", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    const DiyComponent found = catalogue_.component(DiyRowOf(c.row), QString::fromUtf8(c.brand),
                                                    QString::fromUtf8(c.model));
    EXPECT_EQ(found.warranty, c.expected.warranty);
    EXPECT_EQ(found.price, c.expected.price);
    EXPECT_EQ(found.pictureAddress, c.expected.pictureAddress);
  }
}

// The retailer orders its tables on purpose: a table whose order is not its sorted order keeps
// that order in every list, and the first row of a repeated model gives its price. Every column
// here is indexed in the converted copy, which a list could otherwise walk sorted.
TEST(DiyCatalogueOrderTest, ListsFollowTheTableNotTheSortedOrder) {
  DiyTestCatalogue database(std::map<QString, QString>{
      {QStringLiteral("平台表"), QStringLiteral("平台\nP2\nP3\nP1\nP2\n")},
      {QStringLiteral("显卡表"), QStringLiteral("品牌,型号,保修,单价,图片地址\n"
                                                "B,B9,3年,2,\nC,C1,3年,3,\nA,A1,3年,1,\n"
                                                "B,B1,1年,4,\n")},
      {QStringLiteral("内存表"), QStringLiteral("型号,保修,单价\nM3,3年,30\nM1,3年,10\n"
                                                "M2,3年,20\nM1,1年,11\n")},
      {QStringLiteral("数据库表"), QStringLiteral("平台,品牌,型号,保修,单价,图片地址\n"
                                                  "P2,B,Z,3年,1,\nP2,A,Y,3年,2,\n"
                                                  "P2,B,X,3年,3,\nP2,b,W,3年,4,\n")},
      {QStringLiteral("CPU表"), QStringLiteral("平台,型号,保修,单价\nP2,Q,3年,1\nP2,P,3年,2\n")},
  });
  DiyCatalogue catalogue(database.records());
  const DiyRow& graphics = DiyRowOf(DiyRowId::kGraphics);
  const DiyRow& memory = DiyRowOf(DiyRowId::kMemory);
  const struct {
    const char* list;
    QStringList values;
    QStringList expected;
  } cases[] = {
      {"platforms", Texts(catalogue.platforms()), {"P2", "P3", "P1", "P2"}},
      {"brands", Texts(catalogue.brands(graphics)), {"B", "C", "A"}},
      {"models of a brand",
       Texts(catalogue.modelsOfBrand(graphics, QStringLiteral("B"))),
       {"B9", "B1"}},
      {"all models", Texts(catalogue.allModels(memory)), {"M3", "M1", "M2", "M1"}},
      // Distinct means the same text exactly: "b" is a brand of its own in the list, though
      // the database finds its rows under "B" as well.
      {"mainboard brands", Texts(catalogue.mainboardBrands(QStringLiteral("P2"))), {"B", "A", "b"}},
      {"mainboard models",
       Texts(catalogue.mainboardModels(QStringLiteral("B"), QStringLiteral("P2"))),
       {"Z", "X", "W"}},
      {"cpu models", Texts(catalogue.cpuModels(QStringLiteral("P2"))), {"Q", "P"}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.values, c.expected) << c.list;
  EXPECT_EQ(catalogue.component(memory, {}, QStringLiteral("M1")).price, QStringLiteral("10"));

  // The record set's own whole-table and condition reads of a one-column table.
  PriceDbRecordSet& records = database.records();
  for (const bool whole : {true, false}) {
    ASSERT_TRUE(whole ? records.OpenTable(QStringLiteral("平台表"))
                      : records.Select(QStringLiteral("平台表"), QStringLiteral("平台 <> ''")));
    QStringList walked;
    QString value;
    for (bool more = records.MoveFirst(); more; more = records.MoveNext()) {
      if (records.ReadText(QStringLiteral("平台"), value)) walked.append(value);
    }
    EXPECT_EQ(walked, (QStringList{"P2", "P3", "P1", "P2"})) << (whole ? "OpenTable" : "Select");
  }
  EXPECT_TRUE(database.errors().isEmpty());
}

TEST(DiyCatalogueFailureTest, AFailedQueryIsReportedAndGivesAnEmptyList) {
  DiyTestCatalogue database(std::map<QString, QString>{{QStringLiteral("平台表"), QString()}});
  DiyCatalogue catalogue(database.records());
  EXPECT_TRUE(catalogue.platforms().isEmpty());
  ASSERT_EQ(database.errors().size(), 1);
  EXPECT_EQ(catalogue.queryCount(), 1);
}

}  // namespace
}  // namespace tarvelo

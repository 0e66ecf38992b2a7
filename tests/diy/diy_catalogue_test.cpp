#include "diy/diy_catalogue.h"

#include <gtest/gtest.h>

#include "diy_fixture_tables.h"
#include "diy_test_catalogue.h"

namespace tarvelo {
namespace {

class DiyCatalogueTest : public ::testing::Test {
 protected:
  DiyTestCatalogue database_{DiyFixtureTables()};
  DiyCatalogue catalogue_{database_.records()};
};

TEST_F(DiyCatalogueTest, ListsKeepTableOrderSkipEmptyValuesAndDropDuplicatesWhereAsked) {
  // All values: duplicates kept.
  EXPECT_EQ(catalogue_.platforms(), (QStringList{"P1", "P2", "P3", "P1"}));
  EXPECT_EQ(catalogue_.modelsOfBrand(DiyRowOf(DiyRowId::kGraphics), QStringLiteral("七彩虹")),
            (QStringList{"C1", "C1", "C2"}));
  // Distinct values, in the order first seen.
  EXPECT_EQ(catalogue_.brands(DiyRowOf(DiyRowId::kGraphics)), (QStringList{"七彩虹", "影驰"}));
  EXPECT_EQ(catalogue_.mainboardBrands(QStringLiteral("P1")), (QStringList{"华硕", "技嘉"}));
  EXPECT_EQ(catalogue_.mainboardModels(QStringLiteral("华硕"), QStringLiteral("P1")),
            (QStringList{"M1", "M2"}));
  EXPECT_EQ(catalogue_.cpuModels(QStringLiteral("P1")), (QStringList{"X", "Y"}));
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

TEST(DiyCatalogueFailureTest, AFailedQueryIsReportedAndGivesAnEmptyList) {
  DiyTestCatalogue database(std::map<QString, QString>{{QStringLiteral("平台表"), QString()}});
  DiyCatalogue catalogue(database.records());
  EXPECT_TRUE(catalogue.platforms().isEmpty());
  ASSERT_EQ(database.errors().size(), 1);
  EXPECT_EQ(catalogue.queryCount(), 1);
}

}  // namespace
}  // namespace tarvelo

// A saved build restored into the configurator and priced for the list: the two agree, against
// the database the build was saved with and against a later one.
#include "diy/builds/saved_build_pricing.h"

#include <gtest/gtest.h>

#include "../diy_window_test_support.h"
#include "changed_tables.h"
#include "diy/diy_catalogue.h"

namespace tarvelo {
namespace {

// DiyBuild::rows is addressed by the numeric value of the row id.
constexpr std::size_t Index(DiyRowId id) {
  return static_cast<std::size_t>(id);
}

// A rise carries a plus sign, so 3150 then and 3200 now give "+50", while no change is a bare "0".
// If either total is the text 超出计算范围 instead of a number, there is no difference to give and the
// result is empty.
TEST(TotalDifference, IsTodayLessThenAsASignedWholeNumber) {
  struct Case {
    const char* then;
    const char* now;
    const char* difference;
  };
  const Case cases[] = {
      {"3200", "3150", "-50"}, {"3150", "3200", "+50"},    {"3200", "3200", "0"},
      {"0", "-20", "-20"},     {"超出计算范围", "10", ""}, {"10", "超出计算范围", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TotalDifference(QString::fromUtf8(c.then), QString::fromUtf8(c.now)),
              QString::fromUtf8(c.difference))
        << c.then << " " << c.now;
  }
}

// Row name, brand and model are joined by single spaces and the rows by 、. A row without a brand
// leaves no double space, and the quantity 2 does not appear.
TEST(GoneModelsText, NamesTheRowAndItsChoice) {
  DiyBuild build;
  build.rows[Index(DiyRowId::kCpu)] = {{}, QStringLiteral("X"), QStringLiteral("2")};
  build.rows[Index(DiyRowId::kGraphics)] = {QStringLiteral("七彩虹"), QStringLiteral("C2"), {}};
  EXPECT_EQ(GoneModelsText(build, {DiyRowId::kCpu, DiyRowId::kGraphics}),
            QStringLiteral("CPU X、显卡 七彩虹 C2"));
  EXPECT_EQ(GoneModelsText(build, {}), QString());
}

// Takes a build from one window and restores it into another, possibly over changed tables. Each
// restore is also priced by PriceBuild, so the window and the pricing code cannot drift apart
// unnoticed.
class SavedBuildRestoreTest : public DiyWindowTest {
 protected:
  // The window's build after choosing P1, the CPU X twice and the graphics brand 影驰.
  DiyBuild chosenBuild() {
    openWindow();
    // The platform comes first, because the CPU models on offer depend on it.
    choose(controls().组合框1, "P1");
    choose(row(DiyRowId::kCpu).model, "X");
    row(DiyRowId::kCpu).quantity->setText(QStringLiteral("2"));
    choose(row(DiyRowId::kGraphics).brand, "影驰");
    return window_->currentBuild();
  }

  // Restores `build` into a window opened on `tables`; the rows it found gone. Pricing the build
  // for the list must come to what the window shows.
  std::vector<DiyRowId> restoreOn(const std::map<QString, QString>& tables, const DiyBuild& build) {
    // The window goes before the catalogue it was opened on, which the next line replaces.
    window_.reset();
    catalogue_ = std::make_unique<DiyTestCatalogue>(tables);
    openWindowOn(webHost());
    const std::vector<DiyRowId> gone = window_->restoreBuild(build);
    // A catalogue of its own over the same records, so the pricing does not lean on what the
    // window has loaded.
    DiyCatalogue catalogue(catalogue_->records());
    const PricedBuild priced = PriceBuild(catalogue, markups_, build);
    EXPECT_EQ(priced.total, controls().编辑框_总计->text());
    EXPECT_EQ(priced.gone, gone);
    return gone;
  }
};

// The mainboard and the graphics model were not picked by hand: choosing P1 brought 华硕 M1, and
// choosing 影驰 brought Y1, each with quantity 1.
TEST_F(SavedBuildRestoreTest, ReadsTheRowsAsShown) {
  const DiyBuild build = chosenBuild();
  EXPECT_EQ(build.platform, QStringLiteral("P1"));
  EXPECT_EQ(build.rows[Index(DiyRowId::kMainboard)],
            (DiyBuildRow{QStringLiteral("华硕"), QStringLiteral("M1"), QStringLiteral("1")}));
  EXPECT_EQ(build.rows[Index(DiyRowId::kCpu)],
            (DiyBuildRow{{}, QStringLiteral("X"), QStringLiteral("2")}));
  EXPECT_EQ(build.rows[Index(DiyRowId::kGraphics)],
            (DiyBuildRow{QStringLiteral("影驰"), QStringLiteral("Y1"), QStringLiteral("1")}));
  EXPECT_EQ(build.total, controls().编辑框_总计->text());
}

TEST_F(SavedBuildRestoreTest, ChoosesTheSameRowsAgainFromAnUnchangedDatabase) {
  const DiyBuild build = chosenBuild();
  EXPECT_TRUE(restoreOn(DiyFixtureTables(webHost()), build).empty());
  EXPECT_EQ(window_->currentBuild(), build);
}

TEST_F(SavedBuildRestoreTest, PricesTodayAndMarksAModelNoLongerSold) {
  const DiyBuild build = chosenBuild();
  // A changed price does not make a row gone; only the CPU, whose model X has left the table, is
  // reported.
  EXPECT_EQ(restoreOn(ChangedTables(webHost()), build), std::vector<DiyRowId>{DiyRowId::kCpu});

  const DiyRowControls& mainboard = row(DiyRowId::kMainboard);
  EXPECT_EQ(mainboard.model->currentText(), QStringLiteral("M1"));
  EXPECT_EQ(mainboard.unitPrice->text(), QStringLiteral("1049"));  // 999 + the markup 50
  const DiyRowControls& cpu = row(DiyRowId::kCpu);
  EXPECT_EQ(cpu.model->currentText(), QString());
  EXPECT_EQ(cpu.warranty->text(), QStringLiteral("已下架"));
  EXPECT_EQ(cpu.unitPrice->text(), QString());
  // The saved quantity stays visible although the row no longer counts towards the total.
  EXPECT_EQ(cpu.quantity->text(), QStringLiteral("2"));
  EXPECT_EQ(cpu.subtotal->text(), QStringLiteral("0"));
  EXPECT_EQ(row(DiyRowId::kGraphics).unitPrice->text(), QStringLiteral("899"));
  // The mainboard 100 dearer, the graphics card 100 cheaper, two CPUs at 729 gone.
  EXPECT_EQ(controls().编辑框_总计->text().toInt(), build.total.toInt() - 2 * 729);
  SaveScreen(picture(), QStringLiteral("diy_restored_build"));
}

TEST_F(SavedBuildRestoreTest, MarksRowsWhosePlatformOrBrandIsGone) {
  DiyBuild build = chosenBuild();
  struct Case {
    const char* platform;
    const char* graphicsBrand;
    std::vector<DiyRowId> gone;
  };
  // An unknown platform takes the mainboard and the CPU with it, since both are looked up by
  // platform, but not the graphics card. An unknown graphics brand affects its own row alone.
  const Case cases[] = {
      {"P9", "影驰", {DiyRowId::kMainboard, DiyRowId::kCpu}},
      {"P1", "耕升", {DiyRowId::kGraphics}},
  };
  for (const Case& c : cases) {
    // Both fields are set in each round, so the second case gets P1 back after the first one's P9.
    build.platform = QString::fromUtf8(c.platform);
    build.rows[Index(DiyRowId::kGraphics)].brand = QString::fromUtf8(c.graphicsBrand);
    EXPECT_EQ(restoreOn(DiyFixtureTables(webHost()), build), c.gone) << c.platform;
    for (const DiyRowId id : c.gone) {
      EXPECT_EQ(row(id).warranty->text(), QStringLiteral("已下架"));
      EXPECT_EQ(row(id).subtotal->text(), QStringLiteral("0"));
    }
  }
}

}  // namespace
}  // namespace tarvelo

/*
 * Drives showProduct, which selects a given product in its row as if the user had picked platform,
 * brand and model in turn. Each test opens the window on the fixture tables, calls it and reads
 * the combo boxes back. The return value tells whether the product was found. The tests also pin
 * what must stay untouched: a platform that already lists the model, the choices in other rows,
 * and an empty window after a refusal.
 */
#include <gtest/gtest.h>

#include "diy_window_test_support.h"

namespace tarvelo {
namespace {

using DiyShowProductTest = DiyWindowTest;

TEST_F(DiyShowProductTest, ChoosesThePlatformThatListsTheModelThenBrandAndModel) {
  // No platform is chosen yet, so the call has to find one itself. The brand is passed empty
  // because the CPU row has no brand box.
  openWindow();
  // Z is listed under P2 only; the first platform, P1, is passed over.
  ASSERT_TRUE(window_->showProduct(DiyRowId::kCpu, QString(), QStringLiteral("Z")));
  EXPECT_EQ(controls().组合框1->currentText(), QStringLiteral("P2"));
  EXPECT_EQ(row(DiyRowId::kCpu).model->currentText(), QStringLiteral("Z"));
  EXPECT_EQ(row(DiyRowId::kCpu).unitPrice->text(), QStringLiteral("230.7"));  // 200.7 + 30

  ASSERT_TRUE(
      window_->showProduct(DiyRowId::kMainboard, QStringLiteral("微星"), QStringLiteral("S1")));
  EXPECT_EQ(controls().组合框1->currentText(), QStringLiteral("P2"));
  EXPECT_EQ(row(DiyRowId::kMainboard).brand->currentText(), QStringLiteral("微星"));
  EXPECT_EQ(row(DiyRowId::kMainboard).model->currentText(), QStringLiteral("S1"));
  // M1 is sold under P1 and P2: the platform already chosen lists it and stays.
  ASSERT_TRUE(
      window_->showProduct(DiyRowId::kMainboard, QStringLiteral("华硕"), QStringLiteral("M1")));
  EXPECT_EQ(controls().组合框1->currentText(), QStringLiteral("P2"));
  EXPECT_EQ(row(DiyRowId::kMainboard).model->currentText(), QStringLiteral("M1"));
  // The CPU choice survives because the platform was not chosen again, which would have reset
  // every row.
  EXPECT_EQ(row(DiyRowId::kCpu).model->currentText(), QStringLiteral("Z"));
}

TEST_F(DiyShowProductTest, ARowWithoutPlatformKeepsTheOtherRowsChoices) {
  openWindow();
  choose(controls().组合框1, "P1");
  // Y is not the default, since P1 alone selects X; a reset by the graphics call would therefore
  // show.
  choose(row(DiyRowId::kCpu).model, "Y");
  ASSERT_TRUE(
      window_->showProduct(DiyRowId::kGraphics, QStringLiteral("影驰"), QStringLiteral("Y1")));
  EXPECT_EQ(row(DiyRowId::kGraphics).brand->currentText(), QStringLiteral("影驰"));
  EXPECT_EQ(row(DiyRowId::kGraphics).model->currentText(), QStringLiteral("Y1"));
  EXPECT_EQ(row(DiyRowId::kGraphics).unitPrice->text(), QStringLiteral("999"));
  EXPECT_EQ(row(DiyRowId::kCpu).model->currentText(), QStringLiteral("Y"));
  EXPECT_EQ(controls().组合框1->currentText(), QStringLiteral("P1"));
}

TEST_F(DiyShowProductTest, AModelThatIsNotListedIsRefused) {
  openWindow();
  EXPECT_FALSE(window_->showProduct(DiyRowId::kCpu, QString(), QStringLiteral("W")));
  EXPECT_EQ(controls().组合框1->currentIndex(), -1);  // nothing chosen on the way
  // Neither request matches a row: the first names a brand the table lacks, the second pairs Y1
  // with 七彩虹 although only 影驰 has it. Brand and model must match together.
  EXPECT_FALSE(
      window_->showProduct(DiyRowId::kGraphics, QStringLiteral("蓝宝石"), QStringLiteral("C1")));
  EXPECT_FALSE(
      window_->showProduct(DiyRowId::kGraphics, QStringLiteral("七彩虹"), QStringLiteral("Y1")));
}

}  // namespace
}  // namespace tarvelo

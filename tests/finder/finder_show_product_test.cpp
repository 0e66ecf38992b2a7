/*
 * Checks that showProduct, on the notebook and the phone window, lists the requested product alone
 * with its details and tells by its result whether it was found. The tests hand the window to the
 * fixture, which owns it, and call showProduct directly instead of clicking through filters. They
 * wait for the picture fetch to end before reading the list and labels.
 */
#include <gtest/gtest.h>

#include "catalogue/price_markup.h"
#include "finder/notebook_window.h"
#include "finder/phone_window.h"
#include "finder_window_support.h"

namespace tarvelo {
namespace {

class FinderShowProductTest : public testing::FinderWindowTest {
 protected:
  QString Text(const char* label) { return Control<QLabel>(label)->text(); }
  QStringList ListedModels(const char* list, int column) {
    return testing::ColumnOf(Rows(list), column);
  }

  PriceMarkups markups_;
};

TEST_F(FinderShowProductTest, ANotebookIsListedAloneWithItsDetails) {
  markups_[MarkupCategory::kNotebook] = QStringLiteral("100");
  Open(std::make_unique<NotebookWindow>(NotebookWindowSetup{
      db_->records, markups_, boxes_, [](const QString&, HttpCancel&) { return QByteArray(); }}));
  // The fixture keeps the window as a plain QWidget. The cast is valid because Open was just given
  // a NotebookWindow.
  auto& window = static_cast<NotebookWindow&>(*window_);
  const QString y480 = QStringLiteral("IdeaPad Y480N-IFI i5-3210M");
  ASSERT_TRUE(window.showProduct(QStringLiteral("联想"), y480));
  WaitForPicture();
  EXPECT_EQ(ListedModels("超级列表框1", 1), QStringList{y480});
  EXPECT_EQ(Text("透明标签_型号"), QStringLiteral("型 号:") + y480);
  EXPECT_EQ(Text("透明标签_价格"), QStringLiteral("￥5099"));

  // The model exists, but under another brand. The call fails and also clears the row listed
  // before.
  EXPECT_FALSE(window.showProduct(QStringLiteral("戴尔"), y480));
  EXPECT_TRUE(Rows("超级列表框1").empty());
}

TEST_F(FinderShowProductTest, APhoneIsListedAloneWithItsDescription) {
  Open(std::make_unique<PhoneWindow>(PhoneWindowSetup{
      db_->records, boxes_, [](const QString&, HttpCancel&) { return QByteArray(); }}));
  auto& window = static_cast<PhoneWindow&>(*window_);
  ASSERT_TRUE(window.showProduct(QStringLiteral("苹果"), QStringLiteral("iPhone 5 32G")));
  WaitForPicture();
  EXPECT_EQ(ListedModels("超级列表框_手机列表", 0), QStringList{"iPhone 5 32G"});
  EXPECT_TRUE(Text("透明标签30").startsWith(QStringLiteral("简  介:4英寸 Retina屏幕，A6双核")));
  // Without a brand, by model alone.
  ASSERT_TRUE(window.showProduct(QString(), QStringLiteral("E1200Y")));
  EXPECT_EQ(ListedModels("超级列表框_手机列表", 0), QStringList{"E1200Y"});
  // The same phone was just found without a brand, so only the brand can make this fail.
  EXPECT_FALSE(window.showProduct(QStringLiteral("苹果"), QStringLiteral("E1200Y")));
}

}  // namespace
}  // namespace tarvelo

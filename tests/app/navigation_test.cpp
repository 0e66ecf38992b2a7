/*
 * Runs DecideNavigation over a table of strip indexes and user names, checking both the window to
 * open and the refusal flag for each row, so that neither can change unnoticed.
 */
#include "app/navigation.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

TEST(Navigation, OnlyALoggedInUserOpensWindows) {
  struct Case {
    int index;
    // Empty means nobody is logged in. Index 0 with an empty name is still not refused, so an
    // index outside the strip outranks the missing login.
    QString user;
    std::optional<NavigationWindow> open;
    bool refused;
  };
  const Case cases[] = {
      {1, "", std::nullopt, true},  // the home page too
      {5, "", std::nullopt, true},  // and the contact page
      {8, "", std::nullopt, true},
      {1, "张三", NavigationWindow::Home, false},
      {2, "张三", NavigationWindow::Diy, false},
      {4, "张三", NavigationWindow::Phone, false},
      {8, "张三", NavigationWindow::Chat, false},
      {0, "", std::nullopt, false},  // outside the strip: nothing, not even the box
      {9, "张三", std::nullopt, false},
      {-1, "张三", std::nullopt, false},
  };
  for (const Case& c : cases) {
    const NavigationDecision decision = DecideNavigation(c.index, c.user);
    EXPECT_EQ(decision.open, c.open) << c.index << " " << c.user.toStdString();
    EXPECT_EQ(decision.refuseNotLoggedIn, c.refused) << c.index << " " << c.user.toStdString();
  }
}

}  // namespace
}  // namespace tarvelo

#pragma once

#include <QString>

#include <optional>

namespace tarvelo {

// The windows that the main window's navigation strip opens.
enum class NavigationWindow { Home, Diy, Notebook, Phone, Contact, Activities, Logistics, Chat };

struct NavigationItem {
  int index;  // 1-based, in strip order
  const char* caption;
  NavigationWindow window;
};

inline constexpr NavigationItem kNavigationItems[] = {
    {1, "系统主页", NavigationWindow::Home},      {2, "自助装机", NavigationWindow::Diy},
    {3, "笔记本", NavigationWindow::Notebook},    {4, "手机价格", NavigationWindow::Phone},
    {5, "联系方式", NavigationWindow::Contact},   {6, "同行活动", NavigationWindow::Activities},
    {7, "物流中心", NavigationWindow::Logistics}, {8, "聊天室", NavigationWindow::Chat},
};

inline constexpr char kNotLoggedInText[] = "对不起,您尚未登录,不能查看信息!";

// What a click on strip item `index` does: open a window, refuse with kNotLoggedInText
// (information icon, titled "Tarvelo"), or nothing for an index outside the strip.
struct NavigationDecision {
  std::optional<NavigationWindow> open;
  bool refuseNotLoggedIn = false;
};

NavigationDecision DecideNavigation(int index, const QString& loggedInUserName);

// The strip index of the item that opens `window` (every window has one).
int NavigationIndex(NavigationWindow window);

}  // namespace tarvelo

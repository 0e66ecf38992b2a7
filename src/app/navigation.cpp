/*
 * Searches the strip table by index or by window; login is checked once an index has matched, so
 * an index outside the strip gives neither window nor refusal.
 */
#include "app/navigation.h"

namespace tarvelo {

NavigationDecision DecideNavigation(int index, const QString& loggedInUserName) {
  for (const NavigationItem& item : kNavigationItems) {
    if (item.index != index) continue;
    if (loggedInUserName.isEmpty()) return {std::nullopt, true};
    return {item.window, false};
  }
  return {};
}

int NavigationIndex(NavigationWindow window) {
  for (const NavigationItem& item : kNavigationItems) {
    if (item.window == window) return item.index;
  }
  return 0;
}

}  // namespace tarvelo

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

}  // namespace tarvelo

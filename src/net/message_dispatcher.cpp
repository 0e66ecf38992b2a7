/*
 * Finds a message's handler by trying the routes in table order.
 */
#include "net/message_dispatcher.h"

namespace tarvelo {

bool MessageDispatcher::dispatch(const QStringList& fields) const {
  if (fields.size() < 2) return false;
  for (const MessageRoute& route : routes_) {
    if (route.command != fields[0]) continue;
    if (!route.secondField.isEmpty() && route.secondField != fields[1]) continue;
    // Ends the search: later rows are not tried, even if they ask for fewer fields.
    if (fields.size() < route.minimumFields) return false;
    route.handler(fields);
    return true;
  }
  return false;
}

}  // namespace tarvelo

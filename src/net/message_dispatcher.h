#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace tarvelo {

// One row of a link's command table.
struct MessageRoute {
  QString command;          // compared exactly
  QString secondField;      // when not empty, the row takes only messages with this second field
  qsizetype minimumFields;  // with the command word; shorter messages are ignored
  std::function<void(const QStringList& fields)> handler;
};

// Hands each message to the first row that takes it. Messages of fewer than two fields,
// unknown command words and messages shorter than their row asks for are ignored.
class MessageDispatcher {
 public:
  MessageDispatcher() = default;
  explicit MessageDispatcher(QList<MessageRoute> routes) : routes_(std::move(routes)) {}

  void addRoute(MessageRoute route) { routes_.append(std::move(route)); }
  // True when a handler was called.
  bool dispatch(const QStringList& fields) const;

 private:
  QList<MessageRoute> routes_;
};

}  // namespace tarvelo

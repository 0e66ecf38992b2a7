#pragma once

#include "account/account_link.h"

#include <QList>
#include <QStringList>

namespace tarvelo {

// Records every message instead of connecting, and answers at once as the test sets it.
class RecordingAccountLink : public AccountLink {
 public:
  void connectAndSend(const QStringList& fields, std::function<void()> failed) override {
    sent.append(fields);
    if (!succeeds && failed) failed();
  }

  bool succeeds = true;
  QList<QStringList> sent;
};

}  // namespace tarvelo

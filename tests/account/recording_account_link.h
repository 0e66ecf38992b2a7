#pragma once

#include "account/account_link.h"

#include <QList>
#include <QStringList>

namespace tarvelo {

// Records every message instead of connecting, and answers as the test sets it.
class RecordingAccountLink : public AccountLink {
 public:
  bool connectAndSend(const QStringList& fields) override {
    sent.append(fields);
    return succeeds;
  }

  bool succeeds = true;
  QList<QStringList> sent;
};

}  // namespace tarvelo

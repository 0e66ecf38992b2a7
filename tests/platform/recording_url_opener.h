#pragma once

#include <QList>
#include <QUrl>

#include "platform/url_opener.h"

namespace tarvelo {

// Keeps the addresses a test's windows ask the system to open, instead of opening them.
class RecordingUrlOpener : public UrlOpener {
 public:
  bool open(const QUrl& url) override {
    opened.append(url);
    return true;
  }
  QList<QUrl> opened;
};

}  // namespace tarvelo

#pragma once

#include <QUrl>

namespace tarvelo {

// Hands an address to the system's default URL handler; tests record instead.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual bool open(const QUrl& url) = 0;
};

class DesktopUrlOpener : public UrlOpener {
 public:
  bool open(const QUrl& url) override;
};

}  // namespace tarvelo

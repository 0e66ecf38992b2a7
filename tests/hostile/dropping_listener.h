#pragma once

#include <QtGlobal>

#include <vector>

// A loopback port that takes no more connections: it listens, never accepts, and fills its
// accept queue itself, so the kernel drops every further connection attempt and the caller's
// connect hangs as it does against a firewalled host.
class DroppingListener {
 public:
  DroppingListener();
  ~DroppingListener();
  DroppingListener(const DroppingListener&) = delete;
  DroppingListener& operator=(const DroppingListener&) = delete;

  // 0 when the port could not be made to drop connections.
  quint16 port() const { return port_; }

 private:
  int listener_ = -1;
  std::vector<int> fillers_;
  quint16 port_ = 0;
};

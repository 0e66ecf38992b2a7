#pragma once

#include <sys/socket.h>
#include <unistd.h>

#include <QString>

#include <string>
#include <thread>

#include "loopback_listener.h"

// Answers one connection on 127.0.0.1 with fixed bytes, whatever was asked, then closes it: a
// server that behaves as no ordinary server library would let it.
class OneShotRawServer {
 public:
  explicit OneShotRawServer(std::string response) : response_(std::move(response)) {
    const LoopbackListener listener = ListenOnLoopback(1);
    listener_ = listener.socket;
    port_ = listener.port;
    thread_ = std::thread([this] {
      const int connection = ::accept(listener_, nullptr, nullptr);
      if (connection < 0) return;
      char request[4096];
      [[maybe_unused]] const ssize_t read = ::recv(connection, request, sizeof request, 0);
      for (size_t sent = 0; sent < response_.size();) {
        const ssize_t n =
            ::send(connection, response_.data() + sent, response_.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
      }
      ::close(connection);
    });
  }
  ~OneShotRawServer() {
    ::shutdown(listener_, SHUT_RDWR);  // wakes an accept that never got a connection
    thread_.join();
    ::close(listener_);
  }

  QString url() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port_); }

 private:
  std::string response_;
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
};

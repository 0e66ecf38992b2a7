#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "loopback_listener.h"

// A tunnelling proxy on 127.0.0.1: answers "CONNECT 127.0.0.1:port" with a 200 reply that carries
// a header line, then relays bytes both ways between the client and that port. Serves from its
// own threads for the life of the object; remembers the targets it was asked for.
class ConnectProxy {
 public:
  ConnectProxy() {
    const LoopbackListener listener = ListenOnLoopback(8);
    listener_ = listener.socket;
    port_ = listener.port;
    acceptor_ = std::thread([this] {
      for (;;) {
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) return;  // the listener was shut down
        std::lock_guard lock(mutex_);
        sockets_.push_back(client);
        tunnels_.emplace_back([this, client] { serve(client); });
      }
    });
  }

  ~ConnectProxy() {
    ::shutdown(listener_, SHUT_RDWR);  // wakes the accept
    acceptor_.join();
    {
      // Wakes relays whose client still holds its connection open.
      std::lock_guard lock(mutex_);
      for (const int socket : sockets_) ::shutdown(socket, SHUT_RDWR);
    }
    for (std::thread& tunnel : tunnels_) tunnel.join();
    // Closed only now, so that no number is reused while a thread might still use it.
    for (const int socket : sockets_) ::close(socket);
    ::close(listener_);
  }

  // The form the proxy environment variables take.
  QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }

  // "host:port" of every CONNECT request, in order.
  std::vector<std::string> targets() const {
    std::lock_guard lock(mutex_);
    return targets_;
  }

 private:
  static sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    return address;
  }

  static bool SendAll(int socket, const char* data, size_t size) {
    while (size > 0) {
      const ssize_t sent = ::send(socket, data, size, MSG_NOSIGNAL);
      if (sent <= 0) return false;
      data += sent;
      size -= static_cast<size_t>(sent);
    }
    return true;
  }

  void serve(int client) {
    // The request head; a client sends nothing more before the reply.
    std::string head;
    while (head.find("\r\n\r\n") == std::string::npos) {
      char buffer[1024];
      const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      head.append(buffer, static_cast<size_t>(n));
    }
    const std::string line = head.substr(0, head.find("\r\n"));
    if (line.rfind("CONNECT 127.0.0.1:", 0) != 0) {
      SendAll(client, kRefused, sizeof kRefused - 1);
      ::shutdown(client, SHUT_WR);
      return;
    }
    const std::string target = line.substr(8, line.find(' ', 8) - 8);
    const int port = std::atoi(target.substr(target.find(':') + 1).c_str());
    const int upstream = ::socket(AF_INET, SOCK_STREAM, 0);
    {
      std::lock_guard lock(mutex_);
      targets_.push_back(target);
      sockets_.push_back(upstream);
    }
    const sockaddr_in address = Loopback(port);
    if (::connect(upstream, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      SendAll(client, kUnreachable, sizeof kUnreachable - 1);
      ::shutdown(client, SHUT_WR);
      return;
    }
    if (!SendAll(client, kEstablished, sizeof kEstablished - 1)) return;
    Relay(client, upstream);
  }

  // Copies each direction until its sender closes, passing the close on as a half-close.
  static void Relay(int client, int upstream) {
    pollfd ends[2] = {{client, POLLIN, 0}, {upstream, POLLIN, 0}};
    int open = 2;
    while (open > 0 && ::poll(ends, 2, -1) > 0) {
      for (int i = 0; i < 2; ++i) {
        if (ends[i].fd < 0 || ends[i].revents == 0) continue;
        const int other = i == 0 ? upstream : client;
        char buffer[16384];
        const ssize_t n = ::recv(ends[i].fd, buffer, sizeof buffer, 0);
        if (n <= 0 || !SendAll(other, buffer, static_cast<size_t>(n))) {
          ::shutdown(other, SHUT_WR);
          ends[i].fd = -1;  // poll skips it
          --open;
        }
      }
    }
  }

  static constexpr char kEstablished[] =
      "HTTP/1.1 200 Connection established\r\nProxy-Agent: loopback-tunnel\r\n\r\n";
  static constexpr char kRefused[] = "HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\n\r\n";
  static constexpr char kUnreachable[] = "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n";

  int listener_ = -1;
  int port_ = 0;
  std::thread acceptor_;
  mutable std::mutex mutex_;
  std::vector<std::thread> tunnels_;
  std::vector<int> sockets_;
  std::vector<std::string> targets_;
};

// Sets environment variables for the life of the object and puts the earlier values back: the
// tests of a binary share one process.
class ScopedEnvironment {
 public:
  // A null value removes the variable.
  ScopedEnvironment(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const auto& [name, value] : values) {
      const char* old = std::getenv(name);
      saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
      Set(name, value);
    }
  }
  ~ScopedEnvironment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
      Set(it->first.c_str(), it->second ? it->second->c_str() : nullptr);
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  static void Set(const char* name, const char* value) {
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }

  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

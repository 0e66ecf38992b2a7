#pragma once

#include <httplib.h>

#include <QString>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>

// An HTTP server on 127.0.0.1 at a port chosen at run time, serving from its own thread for the
// life of the object. Remembers the headers of the last request.
class LoopbackHttpServer {
 public:
  LoopbackHttpServer() = default;
  ~LoopbackHttpServer() {
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }

  // A GET route whose request headers are remembered before the handler answers.
  void get(const std::string& path, httplib::Server::Handler handler) {
    server_.Get(path,
                [this, handler](const httplib::Request& request, httplib::Response& response) {
                  {
                    std::lock_guard lock(mutex_);
                    lastHeaders_ = request.headers;
                  }
                  handler(request, response);
                });
  }

  // Call after the routes are set.
  void start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    // Bound and listening already: connections wait in the backlog until the thread accepts.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() only reaches a server that runs already.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  QString url(const char* path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(QString::fromUtf8(path));
  }
  int port() const { return port_; }

  httplib::Headers lastHeaders() const {
    std::lock_guard lock(mutex_);
    return lastHeaders_;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  httplib::Headers lastHeaders_;
};

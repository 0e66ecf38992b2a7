#pragma once

#include "admin/server/web_content.h"

#include <QString>

#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace tarvelo::admin::server {

// The HTTP side: answers GET (and HEAD) requests from `WebContent` on its own threads.
class WebHost {
 public:
  explicit WebHost(const WebContent& content);
  ~WebHost();
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  // Binds (port 0 picks a free port); false with the reason on failure. The content may still be
  // filled in (it may need the port) until `serve`.
  bool bind(const QString& address, quint16 port, QString& error);
  void serve();
  quint16 port() const { return port_; }
  void stop();

 private:
  const WebContent& content_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  quint16 port_ = 0;
};

}  // namespace tarvelo::admin::server

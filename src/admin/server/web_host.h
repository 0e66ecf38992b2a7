#pragma once

#include "admin/server/web_content.h"

#include <QString>

#include <cstdio>
#include <thread>

struct event_base;
struct evhttp;
struct evhttp_request;

namespace tarvelo::admin::server {

// The HTTP side: answers GET (and HEAD) requests from `WebContent` on one event-loop thread that
// spends no thread on a connection, so that idle or slow clients cannot hold others up; a
// connection silent for a while is closed, and requests are bounded in size.
class WebHost {
 public:
  explicit WebHost(const WebContent& content);
  ~WebHost();
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  // Binds (port 0 picks a free port); false with the reason on failure. The content may still be
  // filled in (it may need the port) until `serve`.
  bool bind(const QString& address, quint16 port, QString& error);
  // Appends one line per answered request ("GET /path 200") to the file; false with the reason
  // when it cannot be opened. Call before `serve`.
  bool logRequestsTo(const QString& path, QString& error);
  void serve();
  quint16 port() const { return port_; }
  void stop();

 private:
  static void answer(evhttp_request* request, void* host);

  void logRequest(evhttp_request* request, int status);

  const WebContent& content_;
  std::FILE* requestLog_ = nullptr;
  event_base* base_ = nullptr;
  evhttp* http_ = nullptr;
  std::thread thread_;
  quint16 port_ = 0;
};

}  // namespace tarvelo::admin::server

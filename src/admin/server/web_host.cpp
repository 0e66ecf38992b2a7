#include "admin/server/web_host.h"

#include <httplib.h>

#include <chrono>

namespace tarvelo::admin::server {

WebHost::WebHost(const WebContent& content)
    : content_(content), server_(std::make_unique<httplib::Server>()) {
  server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    const std::optional<WebResource> resource = content_.find(QString::fromStdString(request.path));
    if (!resource) {
      response.status = 404;
      response.set_content("Not Found\n", "text/plain");
      return;
    }
    response.set_header("Cache-Control", "no-cache");
    response.set_content(resource->body.toStdString(), resource->contentType.toStdString());
  });
  // Nobody uploads anything: refuse request bodies beyond a small size.
  server_->set_payload_max_length(64 * 1024);
}

WebHost::~WebHost() {
  stop();
}

bool WebHost::bind(const QString& address, quint16 port, QString& error) {
  const std::string host = address.toStdString();
  if (port == 0) {
    const int bound = server_->bind_to_any_port(host);
    if (bound <= 0) {
      error = QStringLiteral("cannot bind %1").arg(address);
      return false;
    }
    port_ = static_cast<quint16>(bound);
  } else {
    if (!server_->bind_to_port(host, port)) {
      error = QStringLiteral("cannot bind %1:%2 (in use, or not allowed)").arg(address).arg(port);
      return false;
    }
    port_ = port;
  }
  return true;
}

void WebHost::serve() {
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Until the loop runs, stop() would not reach it and joining would hang.
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void WebHost::stop() {
  if (!thread_.joinable()) return;
  server_->stop();
  thread_.join();
}

}  // namespace tarvelo::admin::server

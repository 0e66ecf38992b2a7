#include "admin/server/web_host.h"

#include <arpa/inet.h>
#include <event2/buffer.h>
#include <event2/event.h>
#include <event2/http.h>
#include <event2/keyvalq_struct.h>
#include <event2/thread.h>
#include <sys/socket.h>

#include <QFile>

#include <cstdlib>
#include <cstring>
#include <optional>

namespace tarvelo::admin::server {
namespace {

// Requests are a line and a few headers; nobody uploads anything.
constexpr ev_ssize_t kMaxHeaderBytes = 8 * 1024;
constexpr ev_ssize_t kMaxBodyBytes = 64 * 1024;
// An idle keep-alive connection, or one that stops reading or sending, is closed after this.
constexpr int kIdleSeconds = 10;

// stop() ends the loop from another thread.
void UseThreads() {
  static const bool ready = evthread_use_pthreads() == 0;
  if (!ready) qFatal("libevent has no thread support");
}

// The decoded path of the request, or nothing when it has none or holds a NUL.
std::optional<QString> PathOf(evhttp_request* request) {
  const evhttp_uri* uri = evhttp_request_get_evhttp_uri(request);
  const char* raw = uri ? evhttp_uri_get_path(uri) : nullptr;
  if (!raw) return std::nullopt;
  size_t length = 0;
  char* decoded = evhttp_uridecode(raw, 0, &length);
  if (!decoded) return std::nullopt;
  std::optional<QString> path;
  if (std::strlen(decoded) == length) path = QString::fromUtf8(decoded, qsizetype(length));
  std::free(decoded);
  return path;
}

void ReleaseBody(const void*, size_t, void* body) {
  delete static_cast<QByteArray*>(body);
}

}  // namespace

WebHost::WebHost(const WebContent& content) : content_(content) {
  UseThreads();
  base_ = event_base_new();
  http_ = evhttp_new(base_);
  if (!base_ || !http_) qFatal("cannot set up the web host's event loop");
  evhttp_set_allowed_methods(http_, EVHTTP_REQ_GET | EVHTTP_REQ_HEAD);
  evhttp_set_max_headers_size(http_, kMaxHeaderBytes);
  evhttp_set_max_body_size(http_, kMaxBodyBytes);
  evhttp_set_timeout(http_, kIdleSeconds);
  evhttp_set_gencb(http_, &WebHost::answer, this);
}

WebHost::~WebHost() {
  stop();
  if (requestLog_) std::fclose(requestLog_);
  evhttp_free(http_);
  event_base_free(base_);
}

bool WebHost::bind(const QString& address, quint16 port, QString& error) {
  evhttp_bound_socket* bound =
      evhttp_bind_socket_with_handle(http_, address.toStdString().c_str(), port);
  if (!bound) {
    error = QStringLiteral("cannot bind %1:%2 (in use, or not allowed)").arg(address).arg(port);
    return false;
  }
  sockaddr_storage local{};
  socklen_t size = sizeof local;
  ::getsockname(evhttp_bound_socket_get_fd(bound), reinterpret_cast<sockaddr*>(&local), &size);
  // Both families keep the port at the same place, in network order.
  port_ = ntohs(reinterpret_cast<const sockaddr_in&>(local).sin_port);
  return true;
}

bool WebHost::logRequestsTo(const QString& path, QString& error) {
  requestLog_ = std::fopen(QFile::encodeName(path).constData(), "a");
  if (!requestLog_) {
    error = QStringLiteral("cannot open %1 for the web request log").arg(path);
    return false;
  }
  // A line is complete in the file as soon as it is answered, for whoever watches it.
  std::setvbuf(requestLog_, nullptr, _IOLBF, BUFSIZ);
  return true;
}

void WebHost::logRequest(evhttp_request* request, int status) {
  if (!requestLog_) return;
  // The request line's own (still encoded) address cannot hold a line break.
  const char* uri = evhttp_request_get_uri(request);
  const char* method = evhttp_request_get_command(request) == EVHTTP_REQ_HEAD ? "HEAD" : "GET";
  std::fprintf(requestLog_, "%s %s %d\n", method, uri ? uri : "-", status);
}

void WebHost::serve() {
  thread_ = std::thread([this] { event_base_dispatch(base_); });
}

void WebHost::stop() {
  if (!thread_.joinable()) return;
  // Unlike a break, an exit asked for before the loop runs is not lost.
  event_base_loopexit(base_, nullptr);
  thread_.join();
}

void WebHost::answer(evhttp_request* request, void* host) {
  auto* self = static_cast<WebHost*>(host);
  const WebContent& content = self->content_;
  const std::optional<QString> path = PathOf(request);
  const std::optional<WebResource> resource = path ? content.find(*path) : std::nullopt;
  evkeyvalq* headers = evhttp_request_get_output_headers(request);
  evbuffer* body = evhttp_request_get_output_buffer(request);
  if (!resource) {
    evhttp_add_header(headers, "Content-Type", "text/plain");
    evbuffer_add_printf(body, "Not Found\n");
    self->logRequest(request, HTTP_NOTFOUND);
    evhttp_send_reply(request, HTTP_NOTFOUND, "Not Found", nullptr);
    return;
  }
  evhttp_add_header(headers, "Content-Type", resource->contentType.constData());
  evhttp_add_header(headers, "Cache-Control", "no-cache");
  // The price database is megabytes: sent from the shared bytes, not copied.
  auto* kept = new QByteArray(resource->body);
  evbuffer_add_reference(body, kept->constData(), size_t(kept->size()), &ReleaseBody, kept);
  self->logRequest(request, HTTP_OK);
  evhttp_send_reply(request, HTTP_OK, "OK", nullptr);
}

}  // namespace tarvelo::admin::server

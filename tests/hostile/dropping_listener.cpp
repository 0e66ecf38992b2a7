/*
 * Listens on a loopback port with the smallest backlog and connects to it until an attempt no
 * longer completes. The port number is published only at that point, so 0 covers every failure on
 * the way. The connecting sockets stay open until destruction, which keeps the queue full.
 */
#include "dropping_listener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kMaxFillers = 16;
constexpr int kConnectWaitMs = 300;

sockaddr_in Loopback(quint16 port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  return address;
}

// Whether a new connection to the port completes: false once the accept queue is full.
bool ConnectCompletes(quint16 port, std::vector<int>& fillers) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  // Stored before connecting, so the destructor also closes a socket whose attempt failed or is
  // still pending.
  fillers.push_back(fd);
  const sockaddr_in address = Loopback(port);
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return true;
  pollfd wait{fd, POLLOUT, 0};
  int error = 0;
  socklen_t size = sizeof error;
  // Writable only means that the attempt has ended; SO_ERROR tells whether it succeeded. A timeout
  // counts as not completing.
  return poll(&wait, 1, kConnectWaitMs) == 1 &&
         getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

}  // namespace

DroppingListener::DroppingListener() {
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  // Port 0 lets the kernel choose; getsockname below then puts the chosen number into the address.
  sockaddr_in address = Loopback(0);
  socklen_t size = sizeof address;
  if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      listen(listener_, 0) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    return;
  }
  const quint16 port = ntohs(address.sin_port);
  for (int i = 0; i < kMaxFillers; ++i) {
    if (!ConnectCompletes(port, fillers_)) {
      port_ = port;
      return;
    }
  }
}

DroppingListener::~DroppingListener() {
  for (int fd : fillers_) close(fd);
  if (listener_ >= 0) close(listener_);
}

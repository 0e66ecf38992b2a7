#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

// A listening TCP socket on 127.0.0.1, on a port the system picks.
struct LoopbackListener {
  int socket = -1;
  int port = 0;
};

inline LoopbackListener ListenOnLoopback(int backlog) {
  LoopbackListener listener;
  listener.socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(listener.socket, reinterpret_cast<sockaddr*>(&address), length);
  ::listen(listener.socket, backlog);
  ::getsockname(listener.socket, reinterpret_cast<sockaddr*>(&address), &length);
  // Binding to port 0 let the system choose; getsockname wrote the chosen port back in network
  // byte order.
  listener.port = ntohs(address.sin_port);
  return listener;
}

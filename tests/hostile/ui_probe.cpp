// Measures how quickly a program's UI thread answers: every 100 ms it sends the window-manager
// ping (_NET_WM_PING) to each top-level window of the process that offers it. Qt answers from its
// event loop by sending the message back to the root window, so the delay of the echo is the time
// the UI thread was busy. Runs until SIGTERM/SIGINT or until the process is gone, then prints the
// worst delay and exits 1 when a window did not answer within LIMIT_MS.
// Usage: ui_probe PID LIMIT_MS
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPingPeriod = std::chrono::milliseconds(100);

volatile sig_atomic_t stopRequested = 0;
void RequestStop(int) {
  stopRequested = 1;
}

long long Milliseconds(Clock::duration d) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
}

xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(name), name), nullptr);
  const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

struct Atoms {
  xcb_atom_t protocols, ping, pid;
};

// Top-level windows of the process that take the ping. Without a window manager they are the
// root's children; the properties of all of them are asked for at once.
std::vector<xcb_window_t> PingableWindows(xcb_connection_t* x, xcb_window_t root,
                                          const Atoms& atoms, unsigned pid) {
  std::vector<xcb_window_t> found;
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(x, xcb_query_tree(x, root), nullptr);
  if (tree == nullptr) return found;
  const xcb_window_t* children = xcb_query_tree_children(tree);
  const int count = xcb_query_tree_children_length(tree);
  std::vector<xcb_get_property_cookie_t> pids, protocols;
  for (int i = 0; i < count; ++i) {
    pids.push_back(xcb_get_property(x, 0, children[i], atoms.pid, XCB_ATOM_CARDINAL, 0, 1));
    protocols.push_back(xcb_get_property(x, 0, children[i], atoms.protocols, XCB_ATOM_ATOM, 0, 32));
  }
  for (int i = 0; i < count; ++i) {
    xcb_get_property_reply_t* pidReply = xcb_get_property_reply(x, pids[i], nullptr);
    xcb_get_property_reply_t* protocolReply = xcb_get_property_reply(x, protocols[i], nullptr);
    const bool ours = pidReply != nullptr && xcb_get_property_value_length(pidReply) == 4 &&
                      *static_cast<const uint32_t*>(xcb_get_property_value(pidReply)) == pid;
    bool pingable = false;
    if (ours && protocolReply != nullptr) {
      const auto* list = static_cast<const xcb_atom_t*>(xcb_get_property_value(protocolReply));
      const int n = xcb_get_property_value_length(protocolReply) / 4;
      pingable = std::find(list, list + n, atoms.ping) != list + n;
    }
    if (pingable) found.push_back(children[i]);
    std::free(pidReply);
    std::free(protocolReply);
  }
  std::free(tree);
  return found;
}

void SendPing(xcb_connection_t* x, xcb_window_t window, const Atoms& atoms, uint32_t serial) {
  xcb_client_message_event_t ping{};
  ping.response_type = XCB_CLIENT_MESSAGE;
  ping.format = 32;
  ping.window = window;
  ping.type = atoms.protocols;
  ping.data.data32[0] = atoms.ping;
  ping.data.data32[1] = serial;  // echoed back: tells which ping is answered
  ping.data.data32[2] = window;
  xcb_send_event(x, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ping));
}

struct Pending {
  uint32_t serial;
  Clock::time_point sent;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: ui_probe PID LIMIT_MS\n", stderr);
    return 2;
  }
  const auto pid = static_cast<unsigned>(std::atoi(argv[1]));
  const long long limitMs = std::atoll(argv[2]);
  signal(SIGTERM, RequestStop);
  signal(SIGINT, RequestStop);

  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fputs("ui_probe: no X display\n", stderr);
    return 2;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  // The answer is sent to the root with the structure-notify mask.
  const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
  const Atoms atoms{Atom(x, "WM_PROTOCOLS"), Atom(x, "_NET_WM_PING"), Atom(x, "_NET_WM_PID")};

  std::map<xcb_window_t, Pending> pending;
  std::map<xcb_window_t, bool> reported;
  uint32_t serial = 0;
  long long worst = 0;
  long long answers = 0;
  size_t mostWindows = 0;
  bool failed = false;
  const auto started = Clock::now();
  auto nextRound = started;
  while (stopRequested == 0 && kill(static_cast<pid_t>(pid), 0) == 0) {
    const auto now = Clock::now();
    if (now >= nextRound) {
      nextRound = now + kPingPeriod;
      const std::vector<xcb_window_t> windows = PingableWindows(x, root, atoms, pid);
      mostWindows = std::max(mostWindows, windows.size());
      std::erase_if(pending, [&](const auto& p) {  // a destroyed window answers nothing
        return std::find(windows.begin(), windows.end(), p.first) == windows.end();
      });
      for (xcb_window_t window : windows) {
        const auto it = pending.find(window);
        if (it == pending.end()) {
          pending[window] = {++serial, now};
          SendPing(x, window, atoms, serial);
          continue;
        }
        const long long waiting = Milliseconds(now - it->second.sent);
        worst = std::max(worst, waiting);
        if (waiting > limitMs && !reported[window]) {
          reported[window] = true;
          failed = true;
          std::fprintf(stderr, "ui_probe: %.1f s: window 0x%x has not answered for %lld ms\n",
                       static_cast<double>(Milliseconds(now - started)) / 1000, window, waiting);
        }
      }
      xcb_flush(x);
    }
    pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
    poll(&fd, 1, 10);
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
      if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
        const auto* echo = reinterpret_cast<const xcb_client_message_event_t*>(event);
        const auto it = pending.find(echo->data.data32[2]);
        if (echo->type == atoms.protocols && echo->data.data32[0] == atoms.ping &&
            it != pending.end() && it->second.serial == echo->data.data32[1]) {
          worst = std::max(worst, Milliseconds(Clock::now() - it->second.sent));
          ++answers;
          reported[it->first] = false;
          pending.erase(it);
        }
      }
      std::free(event);
    }
    if (xcb_connection_has_error(x)) break;
  }
  // A ping still unanswered at the end counts with its age.
  for (const auto& [window, p] : pending) {
    const long long waiting = Milliseconds(Clock::now() - p.sent);
    worst = std::max(worst, waiting);
    failed = failed || waiting > limitMs;
  }
  std::printf("worst answer delay: %lld ms (%lld answers, up to %zu windows, limit %lld ms)\n",
              worst, answers, mostWindows, limitMs);
  xcb_disconnect(x);
  if (answers == 0) {
    std::fputs("ui_probe: no window answered a ping\n", stderr);
    return 1;
  }
  return failed ? 1 : 0;
}

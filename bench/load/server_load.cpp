// The reference server under a busy morning and an attacker: chat clients posting while logins
// flood in, known and unknown names timed, idle and slow web clients, and a SIGTERM with logins
// still queued. Starts its own `tarvelo-admin serve --demo` on loopback and stops by itself.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <map>

#include "chat_load.h"
#include "load_clock.h"
#include "login_flood.h"
#include "web_pressure.h"

namespace tarvelo::load {
namespace {

constexpr char kKey[] = "HOLMBRIDGEX7315";
const QStringList kRooms{"广场", "装机交流", "笔记本", "同行报价"};
// The flood's first seconds fill the queue; goodput is judged after them.
constexpr int kSettleSeconds = 2;
// Goodput is also judged over windows of a few seconds: one second holds only a dozen hashes.
constexpr std::size_t kWindowSeconds = 5;

// The defaults are repeated in the help texts in Run(), so change both together. postPeriodMs,
// capacitySeconds and namePairs have no command-line option.
struct Options {
  int clients = 500;
  int seconds = 60;
  int floodRate = 100;
  int postPeriodMs = 4000;
  int capacitySeconds = 10;
  int namePairs = 30;
  int idleWeb = 2000;
  int slowWeb = 100;
  QStringList serverArguments;
};

// The values go to printf unchecked, so their types must fit the format; hence the casts at some
// calls. The flush shows each result at once even when the output goes to a pipe.
void Line(const char* format, auto... values) {
  std::printf(format, values...);
  std::printf("\n");
  std::fflush(stdout);
}

// Owns the server process for the whole run. The constructor returns once all three ports are
// known, so the tests can connect straight away.
class Server {
 public:
  explicit Server(const QStringList& extra) {
    // Errors go straight to the console, while standard output stays readable here for the port
    // lines.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Port 0 lets the system pick free ports, so a run does not clash with another server on the
    // machine.
    process_.start(QStringLiteral(TARVELO_ADMIN_PATH),
                   QStringList{"serve", "--demo", "--root", root_.filePath("root"), "--server-port",
                               "0", "--chat-port", "0", "--http-port", "0"} +
                       extra);
    // Captures the service name and the digits after the last colon: a line starting "ChatLink
    // host listening on" and ending ":5001/" gives ChatLink and 5001.
    const QRegularExpression port(QStringLiteral("^(\\S+) (?:host )?listening on .*:(\\d+)/?$"));
    while (!serverLink || !chatLink || !web) {
      // Lines already buffered are taken first, because waiting for new data could time out while
      // an unread line is at hand. The 60 s apply to each wait, not to the whole start.
      if (!process_.canReadLine() && !process_.waitForReadyRead(60000)) {
        qFatal("the server did not start");
      }
      const auto match = port.match(QString::fromUtf8(process_.readLine()).trimmed());
      // A line that does not match gives empty captures, which fit none of the names below, so
      // other output is skipped.
      const quint16 number = match.captured(2).toUShort();
      if (match.captured(1) == "ServerLink") serverLink = number;
      if (match.captured(1) == "ChatLink") chatLink = number;
      if (match.captured(1) == "Web") web = number;
    }
  }
  // Milliseconds from SIGTERM to the exit, or -1 when it did not end within 10 s.
  double terminate() {
    const qint64 started = NowUs();
    process_.terminate();
    if (!process_.waitForFinished(10000)) {
      // The second wait reaps the killed process, so none is left running behind the -1.
      process_.kill();
      process_.waitForFinished();
      return -1;
    }
    return static_cast<double>(NowUs() - started) / 1000.0;
  }

  quint16 serverLink = 0;
  quint16 chatLink = 0;
  quint16 web = 0;

 private:
  // Members are destroyed in reverse order, so the process is gone before its folder is removed.
  QTemporaryDir root_;
  QProcess process_;
};

using Outcome = LoginFlood::Outcome;

// Answered logins per whole second from `fromUs` on, until `toUs`.
std::vector<int> GoodputPerSecond(const std::vector<LoginFlood::Attempt>& attempts, qint64 fromUs,
                                  qint64 toUs) {
  // An incomplete last second is dropped, as it would look like a dip: 8.4 s give eight counts,
  // and an answer at 8.2 s is left out. toUs must not lie before fromUs.
  std::vector<int> perSecond(static_cast<std::size_t>((toUs - fromUs) / 1000000), 0);
  for (const auto& a : attempts) {
    if (a.outcome != Outcome::Answered && a.outcome != Outcome::Accepted) continue;
    // Needed before the division, which rounds toward zero: an answer half a second early would
    // otherwise land in second 0.
    if (a.endUs < fromUs) continue;
    const auto second = static_cast<std::size_t>((a.endUs - fromUs) / 1000000);
    if (second < perSecond.size()) ++perSecond[second];
  }
  return perSecond;
}

// Offers the flood with no other load and gives the mean answered per second, the yardstick for
// the run beside the chat. With the default 10 s, the last eight count.
double MeasureCapacity(const Server& server, const Options& options) {
  LoginFlood flood(server.serverLink, kKey);
  const qint64 started = NowUs();
  flood.startFlood(options.floodRate);
  RunFor(options.capacitySeconds * 1000);
  flood.stopFlood();
  const qint64 stopped = NowUs();
  // Longer than the 5000 ms deadline of a login, so the stragglers can end before the attempts are
  // read.
  RunUntil(6000, [&] { return flood.settled(); });
  const std::vector<int> perSecond =
      GoodputPerSecond(flood.attempts(), started + kSettleSeconds * 1000000, stopped);
  double sum = 0;
  for (int n : perSecond) sum += n;
  return perSecond.empty() ? 0 : sum / static_cast<double>(perSecond.size());
}

// Logins run one at a time, known and unknown in turn, so a slow drift of the machine affects both
// groups alike. A difference near zero means that the answer time does not tell whether a name
// exists.
void TimeNames(const Server& server, const Options& options) {
  LoginFlood probe(server.serverLink, kKey);
  std::vector<double> known;
  std::vector<double> unknown;
  for (int i = 0; i < options.namePairs; ++i) {
    known.push_back(probe.timeOne("demo", "wrong"));
    unknown.push_back(probe.timeOne(QStringLiteral("nobody%1").arg(i), "wrong"));
  }
  const double k = Percentile(known, 0.5);
  const double u = Percentile(unknown, 0.5);
  // Relative to the known names: medians of 100 ms and 103 ms print 3.0 %.
  Line("names: known %.1f ms, unknown %.1f ms (medians of %d each); difference %.1f %%", k, u,
       options.namePairs, k > 0 ? 100.0 * (u - k) / k : 0.0);
}

// Runs chat and flood side by side, then reports relay latency, login outcomes and goodput against
// the given capacity. A login with the right password and the entry of every client come first, so
// that a broken setup stops the run before it yields figures.
void ChatWithFlood(const Server& server, const Options& options, double capacity) {
  LoginFlood setup(server.serverLink, kKey);
  if (setup.timeOne("demo", "demo") < 0 || setup.attempts().back().outcome != Outcome::Accepted) {
    qFatal("the demo login failed");
  }
  ChatLoad chat(server.chatLink, kKey, options.clients, kRooms);
  if (!chat.enter(60000)) qFatal("not every chat client entered its room");
  Line("chat: %d clients in %lld rooms, each posting every %d ms; flood %d logins/s; %d s",
       options.clients, static_cast<long long>(kRooms.size()), options.postPeriodMs,
       options.floodRate, options.seconds);

  LoginFlood flood(server.serverLink, kKey);
  const qint64 started = NowUs();
  chat.startPosting(options.postPeriodMs);
  flood.startFlood(options.floodRate);
  RunFor(options.seconds * 1000);
  flood.stopFlood();
  chat.stopPosting();
  const qint64 stopped = NowUs();
  // First the open logins end, then the chat gets two more seconds; reading the figures earlier
  // would count lines still on their way as lost.
  RunUntil(6000, [&] { return flood.settled(); });
  RunFor(2000);  // the last lines arrive

  const ChatLoad::Figures& f = chat.figures();
  // The subtraction is signed, so more deliveries than expected show as a negative loss instead of
  // a huge number.
  Line("chat: %llu lines, %llu deliveries expected, %llu made, %lld lost", f.sent, f.expected,
       f.delivered, static_cast<long long>(f.expected) - static_cast<long long>(f.delivered));
  Line("chat relay: p50 %.1f ms, p99 %.1f ms, max %.1f ms", Percentile(f.latenciesMs, 0.5),
       Percentile(f.latenciesMs, 0.99), Percentile(f.latenciesMs, 1.0));

  std::map<Outcome, int> outcomes;
  int late = 0;
  std::vector<double> answerMs;
  for (const auto& a : flood.attempts()) {
    ++outcomes[a.outcome];
    const double ms = static_cast<double>(a.endUs - a.startUs) / 1000.0;
    // Counts every outcome, so logins that ran into their deadline are among the late ones.
    if (ms > 1000) ++late;
    if (a.outcome == Outcome::Answered) answerMs.push_back(ms);
  }
  // Looking up an outcome that did not occur adds it to the map with 0.
  Line(
      "logins: %zu offered, %d answered, %d closed at once (queue full), %d unanswered; %d took "
      "over 1 s",
      flood.attempts().size(), outcomes[Outcome::Answered] + outcomes[Outcome::Accepted],
      outcomes[Outcome::Closed], outcomes[Outcome::NoAnswer], late);
  Line("logins answered: p50 %.0f ms, p99 %.0f ms, max %.0f ms", Percentile(answerMs, 0.5),
       Percentile(answerMs, 0.99), Percentile(answerMs, 1.0));
  // Skips the same settling time as MeasureCapacity, so the two means can be compared.
  const std::vector<int> perSecond =
      GoodputPerSecond(flood.attempts(), started + kSettleSeconds * 1000000, stopped);
  double sum = 0;
  for (int n : perSecond) sum += n;
  const double mean = perSecond.empty() ? 0.0 : sum / static_cast<double>(perSecond.size());
  const int lowest = perSecond.empty() ? 0 : *std::min_element(perSecond.begin(), perSecond.end());
  // Starts at the mean, so a run too short for one full window reports the mean and not zero.
  double lowestWindow = mean;
  // Windows do not overlap, and a remainder is left out: 58 counted seconds make eleven windows
  // and leave three seconds over.
  for (std::size_t i = 0; i + kWindowSeconds <= perSecond.size(); i += kWindowSeconds) {
    double window = 0;
    for (std::size_t j = i; j < i + kWindowSeconds; ++j) window += perSecond[j];
    lowestWindow = std::min(lowestWindow, window / kWindowSeconds);
  }
  auto share = [&](double value) { return mean > 0 ? 100.0 * value / mean : 0.0; };
  Line(
      "login goodput beside the chat: mean %.1f/s (%.0f %% of the %.1f/s of the flood alone); "
      "lowest second %d/s (%.0f %% of the mean), lowest %zu-s window %.1f/s (%.0f %%)",
      mean, capacity > 0 ? 100.0 * mean / capacity : 0.0, capacity, lowest, share(lowest),
      kWindowSeconds, lowestWindow, share(lowestWindow));

  // The flood has settled by now, so this shows whether a user with the right password gets in
  // again and how long it takes.
  LoginFlood fresh(server.serverLink, kKey);
  const double freshMs = fresh.timeOne("demo", "demo");
  Line("fresh login after the flood: %.0f ms (%s)", freshMs,
       fresh.attempts().back().outcome == Outcome::Accepted ? "accepted" : "NOT accepted");
}

// The idle and slow connections belong to pressure, which lives to the end of the function, so the
// requests are timed beside them. The open count is printed before and after to show how many the
// server dropped meanwhile.
void WebUnderPressure(const Server& server, const Options& options) {
  WebPressure pressure(server.web);
  const bool all = pressure.open(options.idleWeb, options.slowWeb, 30000);
  Line("web: %d idle and %d slow connections, %d open%s", options.idleWeb, options.slowWeb,
       pressure.stillOpen(), all ? "" : " (NOT all connected)");
  std::vector<double> gets;
  int failed = 0;
  for (int i = 0; i < 20; ++i) {
    const double ms = pressure.timeGet(QStringLiteral("/vemtusj.txt"), 5000);
    // A negative time marks a failed request. It is counted apart, since it would pull the
    // percentiles down.
    if (ms < 0) {
      ++failed;
    } else {
      gets.push_back(ms);
    }
    // Pauses through the event loop, so socket events are still handled between requests.
    RunFor(100);
  }
  Line("web GET beside them: p50 %.1f ms, max %.1f ms, %d failed of 20; %d still open",
       Percentile(gets, 0.5), Percentile(gets, 1.0), failed, pressure.stillOpen());
}

// Must be the last test, because the server is gone afterwards.
void TerminateWithQueue(Server& server, const Options& options) {
  LoginFlood burst(server.serverLink, kKey);
  for (int i = 0; i < 300; ++i) burst.launch(QStringLiteral("late%1").arg(i), "wrong");
  // launch() merely starts a connection; the requests go out while the event loop runs here.
  RunFor(300);
  ChatLoad chat(server.chatLink, kKey, std::min(options.clients, 100), kRooms);
  // The result is not checked: the exit is timed even if some clients are not in their rooms.
  chat.enter(10000);
  Line("SIGTERM with 300 logins sent and %d chat clients connected: exit after %.0f ms",
       std::min(options.clients, 100), server.terminate());
}

}  // namespace

int Run(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription("Drives `tarvelo-admin serve --demo` on loopback");
  parser.addOptions({{"clients", "chat clients (500)", "N"},
                     {"seconds", "length of the chat and flood run (60)", "S"},
                     {"flood", "logins offered per second (100)", "N"},
                     {"idle-web", "idle web connections (2000)", "N"},
                     {"slow-web", "slow web connections (100)", "N"},
                     {"server-arg", "an extra argument for the server (repeatable)", "ARG"}});
  parser.addHelpOption();
  parser.process(app);
  Options options;
  // Leaves the default in place when the option was not given.
  auto number = [&](const char* name, int& value) {
    if (parser.isSet(name)) value = parser.value(name).toInt();
  };
  number("clients", options.clients);
  number("seconds", options.seconds);
  number("flood", options.floodRate);
  number("idle-web", options.idleWeb);
  number("slow-web", options.slowWeb);
  options.serverArguments = parser.values("server-arg");

  Server server(options.serverArguments);
  // Names are timed first, while the server has no other load from here. The capacity must be
  // known before the chat run, which reports its goodput as a share of it.
  TimeNames(server, options);
  const double capacity = MeasureCapacity(server, options);
  Line("login capacity: %.1f answered/s under a %d/s flood alone (seconds %d to %d)", capacity,
       options.floodRate, kSettleSeconds, options.capacitySeconds);
  ChatWithFlood(server, options, capacity);
  WebUnderPressure(server, options);
  TerminateWithQueue(server, options);
  return 0;
}

}  // namespace tarvelo::load

int main(int argc, char** argv) {
  return tarvelo::load::Run(argc, argv);
}

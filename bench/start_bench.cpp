// The client's start, from its process starting to its main bar mapped on the X display, against
// a minimal Qt Widgets window of the same size and flags started the same way in the same run;
// and the client's resident memory once its bar is idle. Each start is a new process, so the
// libraries' loading counts. Needs an X display: scripts/bench gives it one of its own.
// `--client PATH` measures another build of the client (an older one, for a before and after).
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "app/main_window_layout.h"
#include "ratio_reporter.h"

// Xlib's macros (Bool, Status, ...) clash with Qt's names: after every Qt header.
#include <X11/Xlib.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr char kMinimalWindowOption[] = "--minimal-window";
constexpr char kMinimalTitle[] = "minimal window";
constexpr auto kStartDeadline = std::chrono::seconds(60);
constexpr int kStarts = 5;

Display* TheDisplay() {
  static Display* display = XOpenDisplay(nullptr);
  return display;
}

QByteArray TitleOf(Display* display, Window window) {
  const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  QByteArray title;
  if (XGetWindowProperty(display, window, name, 0, 1024, False, utf8, &type, &format, &count,
                         &after, &data) == Success &&
      data != nullptr) {
    title = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
  }
  if (data != nullptr) XFree(data);
  return title;
}

// Waits for a top-level window titled `title` to be mapped; false after the deadline.
bool WaitForMapped(const QByteArray& title, Clock::time_point deadline) {
  Display* display = TheDisplay();
  while (Clock::now() < deadline) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && TitleOf(display, event.xmap.window) == title) return true;
    }
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, 10);
  }
  return false;
}

long ResidentKb(qint64 pid) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  }
  return 0;
}

// The resident memory once it has held still for a second (at most 20 seconds on).
long IdleResidentKb(qint64 pid) {
  const auto deadline = Clock::now() + std::chrono::seconds(20);
  long last = ResidentKb(pid);
  int still = 0;
  while (still < 10 && Clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const long now = ResidentKb(pid);
    still = now == last ? still + 1 : 0;
    last = now;
  }
  return last;
}

struct Program {
  QString path;
  QStringList arguments;
  QByteArray title;
};

// Seconds from the start of the program's process to its window mapped; the idle resident
// memory in MB when asked for.
double Start(benchmark::State& state, const Program& program, double* idleMb = nullptr) {
  QTemporaryDir home;
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
  process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.setStandardOutputFile(QProcess::nullDevice());
  XSelectInput(TheDisplay(), DefaultRootWindow(TheDisplay()), SubstructureNotifyMask);
  XSync(TheDisplay(), True);
  const auto start = Clock::now();
  process.start(program.path, program.arguments);
  const bool shown = WaitForMapped(program.title, start + kStartDeadline);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (!shown) state.SkipWithError("the window did not show within a minute");
  if (shown && idleMb) *idleMb = IdleResidentKb(process.processId()) / 1024.0;
  process.terminate();
  if (!process.waitForFinished(10000)) process.kill();
  process.waitForFinished();
  return seconds;
}

Program MinimalWindow() {
  return {QCoreApplication::applicationFilePath(),
          {QString::fromLatin1(kMinimalWindowOption)},
          kMinimalTitle};
}

QString& ClientPath() {
  static QString path = QStringLiteral(TARVELO_CLIENT_PATH);
  return path;
}

// The client on loopback addresses where nothing answers: its start asks nothing of a network.
Program Client(const QString& settingsFile) {
  QFile settings(settingsFile);
  if (settings.open(QIODevice::WriteOnly)) {
    settings.write("[server]\nHost=127.0.0.1\nWebHost=http://127.0.0.1:1\n");
  }
  return {ClientPath(), {QStringLiteral("--config"), settingsFile}, tarvelo::kMainWindowTitle};
}

void MinimalWindowStart(benchmark::State& state) {
  Start(state, MinimalWindow());  // the libraries into the page cache first
  for (auto _ : state) state.SetIterationTime(Start(state, MinimalWindow()));
}

void ClientStart(benchmark::State& state) {
  QTemporaryDir folder;
  const Program client = Client(folder.filePath(QStringLiteral("client.ini")));
  Start(state, client);
  double idleMb = 0;
  for (auto _ : state) state.SetIterationTime(Start(state, client, &idleMb));
  state.counters["idle_rss_mb"] = idleMb;
}

int MinimalWindowMain(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
  window.setWindowTitle(QString::fromLatin1(kMinimalTitle));
  window.resize(tarvelo::kMainWindowWidth, tarvelo::kMainWindowHeight);
  window.show();
  return QApplication::exec();
}

}  // namespace

BENCHMARK(MinimalWindowStart)->UseManualTime()->Iterations(kStarts)->Unit(benchmark::kMillisecond);
BENCHMARK(ClientStart)->UseManualTime()->Iterations(kStarts)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], kMinimalWindowOption) == 0)
    return MinimalWindowMain(argc, argv);
  if (TheDisplay() == nullptr) {
    std::fprintf(stderr, "start_bench: needs an X display (DISPLAY)\n");
    return 1;
  }
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (argc == 3 && std::strcmp(argv[1], "--client") == 0)
    ClientPath() = QString::fromLocal8Bit(argv[2]);
  RatioReporter reporter(
      {{"ClientStart/iterations:5/manual_time", "MinimalWindowStart/iterations:5/manual_time",
        "speed vs a minimal Qt Widgets window (target >= 0.5)"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

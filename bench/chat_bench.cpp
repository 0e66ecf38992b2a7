// Chat lines arriving in one room: 1,000 at once, and one very long line; from the server's write
// until the transcript shows them and the window's event loop is idle again.
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextBlock>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <memory>

#include "chat/chat_window.h"
#include "net/compressed_frame.h"
#include "net/data_cipher.h"
#include "net/message.h"
#include "platform/message_box.h"
#include "skin_bench_main.h"

namespace {

constexpr int kLines = 1000;
constexpr char kKey[] = "HOLMBRIDGEX7315";

class SilentPresenter : public tarvelo::MessagePresenter {
 public:
  tarvelo::MessageAnswer show(const tarvelo::MessageBoxRequest&) override {
    return tarvelo::MessageAnswer::Ok;
  }
};

void WaitFor(const std::function<bool()>& condition) {
  while (!condition()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// A chat window shown and connected to a server of the benchmark's own, which writes the lines.
struct ConnectedChatWindow {
  ConnectedChatWindow() {
    server.listen(QHostAddress::LocalHost);
    window = std::make_unique<tarvelo::ChatWindow>(
        tarvelo::ChatSetup{QStringLiteral("127.0.0.1"), server.serverPort(), kKey,
                           QStringLiteral("demo")},
        boxes);
    window->show();
    WaitFor([&] { return server.hasPendingConnections(); });
    peer = server.nextPendingConnection();
    QCoreApplication::processEvents();
  }
  const QTextDocument* transcript() const { return window->controls().编辑框1->document(); }

  QTcpServer server;
  SilentPresenter boxes;
  std::unique_ptr<tarvelo::ChatWindow> window;
  QTcpSocket* peer = nullptr;
};

void BM_ThousandIncomingLines(benchmark::State& state) {
  const tarvelo::DataCipher cipher{QByteArray(kKey)};
  QByteArray burst;
  for (int i = 0; i < kLines; ++i) {
    burst += tarvelo::WrapCompressedFrame(tarvelo::EncodeMessage(
        {"msbox",
         QStringLiteral("乙友 (2026年12月14日9时30分%1秒)\r\n   第%2句：有没有i5的整机报价？")
             .arg(i % 60)
             .arg(i)},
        cipher));
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto chat = std::make_unique<ConnectedChatWindow>();
    const QPlainTextEdit* transcript = chat->window->controls().编辑框1;
    state.ResumeTiming();

    chat->peer->write(burst);
    chat->peer->flush();
    WaitFor([&] { return transcript->blockCount() >= 3 * kLines; });
    QCoreApplication::processEvents();  // what the lines left for the event loop: repaints

    state.PauseTiming();
    chat.reset();
    state.ResumeTiming();
  }
  state.counters["per_line_us"] = benchmark::Counter(
      kLines, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
      benchmark::Counter::kIs1000);
}
BENCHMARK(BM_ThousandIncomingLines)->Unit(benchmark::kMillisecond);

// One chat line of range(0) KB (ASCII, one paragraph without a space) arriving at once: from the
// server's write until the transcript shows it and the event loop is idle again.
void BM_OneLongLine(benchmark::State& state) {
  const tarvelo::DataCipher cipher{QByteArray(kKey)};
  const qsizetype length = state.range(0) * 1024;
  const QByteArray frame = tarvelo::WrapCompressedFrame(
      tarvelo::EncodeMessage({"msbox", QString(length, QLatin1Char('x'))}, cipher));
  for (auto _ : state) {
    state.PauseTiming();
    auto chat = std::make_unique<ConnectedChatWindow>();
    const QTextDocument* transcript = chat->transcript();
    state.ResumeTiming();

    chat->peer->write(frame);
    chat->peer->flush();
    // Whole or cut, the line is shown once the document holds a few thousand characters.
    WaitFor([&] { return transcript->characterCount() > std::min<qsizetype>(length, 4000); });
    QCoreApplication::processEvents();

    state.PauseTiming();
    chat.reset();
    state.ResumeTiming();
  }
  state.counters["compressed_bytes"] = static_cast<double>(frame.size());
}
// Resident memory of this process in KB.
long ResidentKb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  }
  return 0;
}

// 200,000 short chat lines in one burst: how much more memory the process holds once the last
// one is shown.
void BM_ManyLinesMemory(benchmark::State& state) {
  constexpr int kManyLines = 200000;
  const tarvelo::DataCipher cipher{QByteArray(kKey)};
  QByteArray burst;
  for (int i = 0; i < kManyLines; ++i) {
    burst += tarvelo::WrapCompressedFrame(
        tarvelo::EncodeMessage({"msbox", QStringLiteral("第%1行").arg(i)}, cipher));
  }
  const QString last = QStringLiteral("第%1行").arg(kManyLines - 1);
  for (auto _ : state) {
    auto chat = std::make_unique<ConnectedChatWindow>();
    const QTextDocument* transcript = chat->transcript();
    const long before = ResidentKb();

    chat->peer->write(burst);
    chat->peer->flush();
    // The last line is followed by two line breaks, so by two blocks.
    WaitFor([&] { return transcript->lastBlock().previous().previous().text() == last; });
    QCoreApplication::processEvents();
    state.counters["rss_growth_mb"] = static_cast<double>(ResidentKb() - before) / 1024;
  }
}
BENCHMARK(BM_ManyLinesMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK(BM_OneLongLine)->Arg(300)->Arg(900)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// Windows under the skin engine, as the program shows them.
int main(int argc, char** argv) {
  return RunSkinBenchmarks(argc, argv, {}, [] {});
}

// The reference server on loopback: chat relay to the members of one room, login round trip,
// and raw loopback TCP echoes as the floor of both. The server runs as `tarvelo-admin serve` in
// its own process, with the fast password-hash limits so that the login measures the protocol.
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <thread>
#include <vector>

#include "net/data_cipher.h"
#include "net/message.h"
#include "net/wire_receiver.h"
#include "ratio_reporter.h"

namespace {

constexpr char kKey[] = "HOLMBRIDGEX7315";
constexpr int kMembers = 100;

// The main() from the macro makes no application object, so it is made here on first need. Qt
// keeps using argc and argv for as long as the object lives, hence the statics. The object is not
// deleted, so it still exists when the static Server is destroyed at exit.
void EnsureApplication() {
  static int argc = 1;
  static char name[] = "server_bench";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

// One `tarvelo-admin serve --demo` for the whole run.
struct Server {
  // Declared before the process, so the directory is removed after the process object is gone.
  QTemporaryDir root;
  QProcess process;
  quint16 serverLink = 0;
  quint16 chatLink = 0;

  Server() {
    // Port 0 lets the system choose free ports, so the real numbers have to be read from the
    // server's output.
    process.start(QStringLiteral(TARVELO_ADMIN_PATH),
                  {"serve", "--demo", "--root", root.filePath("root"), "--server-port", "0",
                   "--chat-port", "0", "--http-port", "0", "--hash-limits", "min"});
    const QRegularExpression port(QStringLiteral("^(\\w+) listening on [\\d.]+:(\\d+)"));
    while (!serverLink || !chatLink) {
      // One read can bring several lines, so buffered ones are used up before waiting again. Lines
      // about other services match neither name and are passed over.
      if (!process.canReadLine() && !process.waitForReadyRead(60000))
        qFatal("server did not start");
      const auto match = port.match(QString::fromUtf8(process.readLine()));
      if (match.captured(1) == "ServerLink") serverLink = match.captured(2).toUShort();
      if (match.captured(1) == "ChatLink") chatLink = match.captured(2).toUShort();
    }
  }
  ~Server() {
    process.terminate();
    process.waitForFinished();
  }
  static Server& Get() {
    // Must come before the static below, whose constructor already starts a QProcess.
    EnsureApplication();
    static Server server;
    return server;
  }
};

class Client {
 public:
  Client(quint16 port, tarvelo::WireReceiver::Framing framing)
      : cipher_(kKey), receiver_(framing, cipher_) {
    socket_.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket_.waitForConnected(5000)) qFatal("cannot connect");
    // Turns off Nagle's algorithm, so that small messages leave without delay. Connect() below
    // does the same for the raw sockets.
    socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
  }
  void send(const QStringList& fields) {
    socket_.write(tarvelo::EncodeMessage(fields, cipher_));
    // write() only fills Qt's buffer; without an event loop running here, the flush sends the
    // bytes now.
    socket_.flush();
  }
  // Waits for the next message with this command word.
  void await(const QString& command) {
    while (true) {
      // Messages ahead of the awaited one are dropped, while those behind it stay in pending_ for
      // the next call. The 10 seconds below apply to each wait for data, not to the whole call.
      while (!pending_.isEmpty()) {
        if (tarvelo::DecodeMessage(pending_.takeFirst(), cipher_).value(0) == command) return;
      }
      if (!socket_.waitForReadyRead(10000)) qFatal("no answer");
      pending_ += receiver_.receive(socket_.readAll());
    }
  }

 private:
  QTcpSocket socket_;
  // Must stay ahead of receiver_: members are initialised in the order of declaration, and
  // receiver_ is constructed with this cipher.
  tarvelo::DataCipher cipher_;
  tarvelo::WireReceiver receiver_;
  QList<QByteArray> pending_;
};

void BM_ChatRelayTo100Members(benchmark::State& state) {
  Server& server = Server::Get();
  // Logs in before any member joins the chat, and stays connected until the benchmark returns.
  Client login(server.serverLink, tarvelo::WireReceiver::Framing::Enciphered);
  login.send({"yanzheng", "demo", "demo"});
  login.await("yanzheng");
  std::vector<std::unique_ptr<Client>> members;
  for (int i = 0; i < kMembers; ++i) {
    members.push_back(
        std::make_unique<Client>(server.chatLink, tarvelo::WireReceiver::Framing::Compressed));
    members.back()->send({"login", "demo", "同行报价"});
    // Each member's join is confirmed before the next connects. Other messages that reach a member
    // meanwhile are dropped by its first wait for msbox.
    members.back()->await("peplo");
  }
  const QStringList line{"msbox", "同行报价", "demo (2013年5月30日15时1分)\r\n   今日报价已更新"};
  for (auto _ : state) {
    members.front()->send(line);
    // The sender waits for its own copy too. Reading the members in turn is enough: a line for a
    // later one waits in its socket, and the iteration ends when the slowest has arrived.
    for (auto& member : members) member->await("msbox");
  }
  state.SetItemsProcessed(state.iterations() * kMembers);
}
// The server works in another process, whose effort this process's CPU time would miss, so
// wall-clock time is used.
BENCHMARK(BM_ChatRelayTo100Members)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_LoginRoundTrip(benchmark::State& state) {
  Server& server = Server::Get();
  for (auto _ : state) {
    // Connecting and closing are inside the loop, as in BM_RawConnectEcho, its reference.
    Client client(server.serverLink, tarvelo::WireReceiver::Framing::Enciphered);
    client.send({"yanzheng", "demo", "demo"});
    client.await("yanzheng");
  }
}
BENCHMARK(BM_LoginRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A plain loopback echo server in a thread: the floor of any request and answer.
class EchoServer {
 public:
  EchoServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 128);
    // The zeroed address asked for port 0, so the port the system chose is read back here.
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // The socket already listens at this point, so a client that connects before the first
    // accept() waits in the backlog.
    thread_ = std::thread([this] {
      while (true) {
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (connection < 0) return;
        // The descriptor is captured by value because the accept loop moves on while this thread
        // still echoes. The thread ends when the client closes or an error occurs.
        std::thread([connection] {
          char buffer[4096];
          ssize_t n;
          while ((n = ::read(connection, buffer, sizeof buffer)) > 0) {
            if (::write(connection, buffer, static_cast<size_t>(n)) != n) break;
          }
          ::close(connection);
        }).detach();
      }
    });
    // The accept loop has no regular end to join, and destroying a joinable std::thread at exit
    // would terminate the program.
    thread_.detach();
  }
  quint16 port() const { return port_; }
  static EchoServer& Get() {
    static EchoServer server;
    return server;
  }

 private:
  int listener_ = -1;
  quint16 port_ = 0;
  std::thread thread_;
};

int Connect(quint16 port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) std::abort();
  const int on = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  return fd;
}

void Echo(int fd) {
  // The 47 characters and the terminating zero fill the 48 bytes exactly.
  char message[48] = "an enciphered chat line is about this long.....";
  if (::write(fd, message, sizeof message) != sizeof message) std::abort();
  size_t got = 0;
  // TCP may deliver the echo in pieces, so reading goes on until all 48 bytes are back; otherwise
  // the rest would be counted towards the next echo.
  while (got < sizeof message) {
    const ssize_t n = ::read(fd, message + got, sizeof message - got);
    if (n <= 0) std::abort();
    got += static_cast<size_t>(n);
  }
}

// As many echoes as the relay delivers lines: one per member.
void BM_RawEcho100(benchmark::State& state) {
  const int fd = Connect(EchoServer::Get().port());
  for (auto _ : state) {
    // The echoes run one after another, so an iteration is 100 full round trips, against one send
    // and 100 deliveries in the relay.
    for (int i = 0; i < kMembers; ++i) Echo(fd);
  }
  ::close(fd);
  state.SetItemsProcessed(state.iterations() * kMembers);
}
BENCHMARK(BM_RawEcho100)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_RawConnectEcho(benchmark::State& state) {
  for (auto _ : state) {
    const int fd = Connect(EchoServer::Get().port());
    Echo(fd);
    ::close(fd);
  }
}
BENCHMARK(BM_RawConnectEcho)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

// UseRealTime() appends "/real_time" to the benchmark's name, so the pairs must carry that suffix
// to be found.
TARVELO_BENCHMARK_MAIN_WITH_RATIOS({"BM_ChatRelayTo100Members/real_time", "BM_RawEcho100/real_time",
                                    "relay of one line to 100 members vs 100 raw echoes"},
                                   {"BM_LoginRoundTrip/real_time", "BM_RawConnectEcho/real_time",
                                    "connect + yanzheng + reply vs connect + raw echo"})

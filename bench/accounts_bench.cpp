// The server's accounts at the size of a real customer base: a store of 1,000,000 accounts (made
// at the first run and kept in the root folder), then logins at full speed on the hashing
// threads, first alone and then beside a registration every 50 ms. Prints the time of every
// account lookup of a login, of every registration and of its row write: a registration should
// answer within 20 ms, and no lookup should wait for a write.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>
#include <vector>

#include "admin/server/account_store.h"
#include "admin/server/hash_queue.h"

namespace {

using namespace tarvelo::admin::server;
using Clock = std::chrono::steady_clock;

constexpr char kPassword[] = "pw";
constexpr std::chrono::milliseconds kRegistrationPeriod{50};

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Durations in ms, appended from many threads without a lock.
class Samples {
 public:
  explicit Samples(std::size_t capacity) : values_(capacity) {}
  void add(Clock::duration d) {
    // fetch_add hands each caller its own slot, so two threads never write the same element.
    // Relaxed order is enough because the values are read only after the writing threads have been
    // joined.
    const std::size_t i = next_.fetch_add(1, std::memory_order_relaxed);
    // Once the capacity is used up, further durations are dropped while next_ keeps growing. The
    // vector is never resized, since that would move elements under the other writers.
    if (i < values_.size()) values_[i] = Ms(d);
  }
  // Capped because next_ can run past the capacity. A slot is claimed before its value is written,
  // so count, share and summary are meant for the time after the writers have finished.
  std::size_t count() const { return std::min(next_.load(), values_.size()); }
  // The part, from 0 to 1, of the samples strictly above `over` ms: 2 of 400 registrations above
  // 20 ms give 0.005, printed as 0.50 %. Without samples it is 0, which avoids a division by zero.
  double share(double over) const {
    const auto begin = values_.begin(), end = begin + std::ptrdiff_t(count());
    return count() ? double(std::count_if(begin, end, [&](double v) { return v > over; })) /
                         double(count())
                   : 0;
  }
  QString summary() const {
    // Sorts a copy, so the method can stay const and the samples keep their order.
    std::vector<double> v(values_.begin(), values_.begin() + std::ptrdiff_t(count()));
    if (v.empty()) return QStringLiteral("none");
    std::sort(v.begin(), v.end());
    // The rank is truncated, not interpolated: with 1,000 samples p99 is v[989], from 0.99 * 999 =
    // 989.01. The subtraction needs a non-empty vector, hence the return above.
    const auto at = [&](double share) { return v[std::size_t(share * double(v.size() - 1))]; };
    return QStringLiteral("p50 %1 ms, p99 %2 ms, p99.9 %3 ms, max %4 ms (%5)")
        .arg(at(0.5), 0, 'f', 3)
        .arg(at(0.99), 0, 'f', 3)
        .arg(at(0.999), 0, 'f', 3)
        .arg(v.back(), 0, 'f', 3)
        .arg(v.size());
  }

 private:
  std::vector<double> values_;
  std::atomic<std::size_t> next_{0};
};

// Lookups made by login threads are timed (a registration looks its name up too).
thread_local Samples* tLookups = nullptr;

// The database with its lookups and inserts timed.
class TimedDatabase : public AccountDatabase {
 public:
  // Takes ownership of the real database and passes every call on to it; only find and insert are
  // measured.
  explicit TimedDatabase(std::unique_ptr<AccountDatabase> inner) : inner_(std::move(inner)) {}
  // Where insert times go, or null to record none. main sets it just before the second phase; it
  // is atomic because insert may run on another thread than the one setting it.
  std::atomic<Samples*> inserts{nullptr};

  QString location() const override { return inner_->location(); }
  std::optional<AccountRecord> find(const QString& name, QString& error) override {
    const Clock::time_point started = Clock::now();
    auto found = inner_->find(name, error);
    // The pointer belongs to the calling thread, so only the workers of RunLogins record here; on
    // the main thread it stays null. Lookups that find nothing or fail are recorded as well.
    if (tLookups) tLookups->add(Clock::now() - started);
    return found;
  }
  AccountWrite insert(const AccountRecord& account) override {
    const Clock::time_point started = Clock::now();
    AccountWrite written = inner_->insert(account);
    // Loaded once, so that the pointer tested is the pointer used. Failed inserts count too.
    if (Samples* s = inserts.load()) s->add(Clock::now() - started);
    return written;
  }
  AccountWrite replaceHash(const QString& n, const QByteArray& o, const QByteArray& h) override {
    return inner_->replaceHash(n, o, h);
  }
  AccountWrite setHash(const QString& n, const QByteArray& h) override {
    return inner_->setHash(n, h);
  }
  AccountWrite setLevel(const QString& n, const QString& l) override {
    return inner_->setLevel(n, l);
  }
  AccountWrite remove(const QString& n) override { return inner_->remove(n); }
  bool forEach(const std::function<void(const AccountRecord&)>& v, QString& e) override {
    return inner_->forEach(v, e);
  }
  qsizetype count() override { return inner_->count(); }
  std::optional<qsizetype> import(const QList<AccountRecord>& a, QString& e) override {
    return inner_->import(a, e);
  }

 private:
  std::unique_ptr<AccountDatabase> inner_;
};

// Number 42 becomes customer0000042. MakeAccounts and RunLogins both take their names from here;
// if the two differed, the logins would ask for accounts that do not exist.
QString CustomerName(qsizetype i) {
  return QStringLiteral("customer%1").arg(i, 7, 10, QLatin1Char('0'));
}

// Fills the store up to `wanted` accounts, in transactions of 50,000.
bool MakeAccounts(AccountDatabase& database, qsizetype wanted) {
  const qsizetype have = database.count();
  // Later runs on a kept store end here, without hashing anything.
  if (have >= wanted) return true;
  // The minimum cost is used whatever --hash says, because one hash is computed per account.
  const Argon2idHasher hasher(kMinimumHash);
  const QString registered = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
  const Clock::time_point started = Clock::now();
  // Starts at the number of accounts already there, and a negative count is treated as zero. With
  // 120,000 present and 1,000,000 wanted, the batches start at 120,000, 170,000 and so on up to
  // 970,000, and the last one holds 30,000.
  for (qsizetype from = std::max<qsizetype>(have, 0); from < wanted; from += 50000) {
    QList<AccountRecord> batch;
    for (qsizetype i = from; i < std::min(wanted, from + 50000); ++i) {
      batch.append({CustomerName(i), hasher.hash(kPassword), QStringLiteral("普通会员"),
                    QString::number(10000 + i), QStringLiteral("13800000000"),
                    QStringLiteral("某市某区某路 %1 号").arg(i), registered});
    }
    QString error;
    if (!database.import(batch, error)) {
      std::fprintf(stderr, "cannot make accounts: %s\n", qPrintable(error));
      return false;
    }
  }
  std::printf("made %lld accounts in %.1f s\n", static_cast<long long>(wanted - have),
              std::chrono::duration<double>(Clock::now() - started).count());
  return true;
}

struct Phase {
  // Attempts per second: refused logins are counted in it as well as in failedLogins.
  double loginsPerSecond;
  int failedLogins;
};

// Logins of random customers on `threads` threads for the time; `beside` runs on this thread.
template <typename Beside>
Phase RunLogins(AccountStore& store, qsizetype accounts, int threads, Samples& lookups,
                Clock::duration length, Beside beside) {
  std::atomic<bool> stop{false};
  std::atomic<long long> logins{0};
  std::atomic<int> failed{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      // Switches on the timing of lookups for this thread. The thread ends within the phase, so
      // the pointer does not outlive the caller's samples.
      tLookups = &lookups;
      // The fixed seeds 1, 2, 3... give each thread its own sequence of customers and make both
      // phases draw the same sequences, so their lookups are comparable.
      std::mt19937_64 random(std::uint64_t(t) + 1);
      // Both ends are included, hence accounts - 1. Only the first `accounts` customers are drawn,
      // even when the store holds more.
      std::uniform_int_distribution<qsizetype> pick(0, accounts - 1);
      while (!stop.load(std::memory_order_relaxed)) {
        if (!store.verify(CustomerName(pick(random)), QString::fromLatin1(kPassword))) ++failed;
        ++logins;
      }
    });
  }
  const Clock::time_point started = Clock::now();
  // Runs while the workers are logging in, and is told when the phase ends. With an empty `beside`
  // the sleep below makes up the whole phase.
  beside(started + length);
  std::this_thread::sleep_until(started + length);
  stop = true;
  // The workers use this function's locals by reference and write into `lookups`, so they must
  // have ended before either is read or goes away.
  for (std::thread& worker : workers) worker.join();
  // Measured after the joins, not taken from `length`, so that logins finishing late, or a
  // `beside` that overruns, do not inflate the rate.
  const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
  return {double(logins.load()) / seconds, failed.load()};
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Account lookups and registrations beside logins at capacity"));
  parser.addOptions({
      {"root", "folder of the store, kept for the next run (default: ./accounts-bench)", "DIR"},
      {"accounts", "the store: empty for ROOT/accounts.sqlite, or a postgresql:// URI", "LOCATION"},
      {"count", "accounts in the store (default 1000000)", "N"},
      {"seconds", "length of each phase (default 20)", "S"},
      {"login-threads", "threads logging in (default: the server's hashing threads)", "N"},
      {"hash", "login hashing: min (default: the store's own cost shows) or interactive", "LIMITS"},
  });
  parser.addHelpOption();
  parser.process(application);
  const QString root =
      parser.isSet("root") ? parser.value("root") : QDir::current().filePath("accounts-bench");
  const qsizetype count = parser.isSet("count") ? parser.value("count").toLongLong() : 1000000;
  const auto length =
      std::chrono::seconds(parser.isSet("seconds") ? parser.value("seconds").toInt() : 20);
  const int threads =
      parser.isSet("login-threads") ? parser.value("login-threads").toInt() : DefaultHashThreads();
  // Any value but "interactive", and a missing option too, selects the minimum cost.
  const HashParams params =
      parser.value("hash") == QLatin1String("interactive") ? kGuidanceHash : kMinimumHash;
  // Text that is not a number is converted to 0, so it is turned away here along with zero and
  // negative values.
  if (count < 1 || length.count() < 1 || threads < 1) {
    std::fprintf(stderr, "%s", qPrintable(parser.helpText()));
    return 2;
  }

  QDir().mkpath(root);
  QString error;
  auto opened = OpenAccountDatabase(
      root, parser.value("accounts"), [](const QString&) {}, error);
  if (!opened) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 1;
  }
  auto timed = std::make_unique<TimedDatabase>(std::move(opened));
  // Keeps access to the wrapper after the store takes ownership below: the move passes on the
  // pointer and leaves the object where it is.
  TimedDatabase& database = *timed;
  if (!MakeAccounts(database, count)) return 1;
  auto store =
      AccountStore::open(std::move(timed), std::make_shared<Argon2idHasher>(params), error);
  if (!store) return 1;
  // The size is printed only for the default store; with --accounts the data need not be in this
  // file.
  const QFileInfo file(DefaultAccountFile(root));
  std::printf(
      "store: %s, %lld accounts%s\n", qPrintable(database.location()),
      static_cast<long long>(database.count()),
      parser.isSet("accounts") ? "" : qPrintable(QStringLiteral(", %1 MB").arg(file.size() >> 20)));
  std::printf("logins: %d thread(s), %s hashing, %lld s per phase\n", threads,
              params == kMinimumHash ? "minimum" : "interactive",
              static_cast<long long>(length.count()));

  // Room for 50,000,000 doubles, 400 MB for each phase, allocated and zeroed before the phase
  // starts so that no allocation falls into the timed logins.
  const std::size_t capacity = 50'000'000;
  Samples aloneLookups(capacity);
  const Phase alone = RunLogins(*store, count, threads, aloneLookups, length, [](auto) {});
  std::printf("\nlogins alone: %.0f/s (%d refused)\n  lookup: %s\n", alone.loginsPerSecond,
              alone.failedLogins, qPrintable(aloneLookups.summary()));

  Samples besideLookups(capacity);
  Samples registrations(100000);
  Samples writes(100000);
  // Set only now, so that the samples hold nothing but the row writes of the second phase.
  database.inserts = &writes;
  int notCreated = 0;
  // The store is kept between runs and n starts at 0 each time, so the process number is put into
  // the names to keep them apart from those of earlier runs.
  const QString prefix = QStringLiteral("new-%1-").arg(QCoreApplication::applicationPid());
  const Phase beside =
      RunLogins(*store, count, threads, besideLookups, length, [&](Clock::time_point end) {
        int n = 0;
        // The schedule is fixed and does not wait for slow answers: after a registration of 120 ms
        // the next two start at once. A phase of 20 s therefore plans 400 registrations, at 0, 50,
        // ... 19,950 ms, however long each takes.
        for (Clock::time_point next = Clock::now(); next < end; next += kRegistrationPeriod) {
          std::this_thread::sleep_until(next);
          const Clock::time_point started = Clock::now();
          const auto outcome = store->registerAccount(
              {prefix + QString::number(n++), QStringLiteral("secret"), "1", "2", "3"}, "普通会员");
          registrations.add(Clock::now() - started);
          if (outcome != AccountStore::RegisterOutcome::Created) ++notCreated;
        }
      });
  std::printf("\nlogins beside a registration every %lld ms: %.0f/s (%d refused)\n  lookup: %s\n",
              static_cast<long long>(kRegistrationPeriod.count()), beside.loginsPerSecond,
              beside.failedLogins, qPrintable(besideLookups.summary()));
  std::printf("registration (look-up, hash, row write): %s, %d not created\n",
              qPrintable(registrations.summary()), notCreated);
  std::printf("  the row write alone: %s\n", qPrintable(writes.summary()));
  std::printf(
      "\nregistrations over 20 ms: %.2f %%; lookups over 20 ms: %.4f %% alone, %.4f %% beside\n",
      100 * registrations.share(20), 100 * aloneLookups.share(20), 100 * besideLookups.share(20));
  std::printf(
      "target: every registration within 20 ms beside logins at capacity, no lookup "
      "waiting for a write\n");
  // The figures do not affect the exit code: a run that misses the target also ends with 0.
  return 0;
}

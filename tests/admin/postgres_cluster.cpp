/*
 * Runs a throwaway PostgreSQL server for tests, reached through a Unix socket in a temporary
 * folder. The constructor does all the work through start(): find the programs, pick another user
 * when run as root, run initdb, launch the server under a shell and ping it until it answers. The
 * shell holds the server until its own standard input closes, which is how the destructor stops
 * it. When a step fails, its reason is in error_, and uri() and execute() are of use after a
 * successful start.
 */
#include "postgres_cluster.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

#include <libpq-fe.h>
#include <pwd.h>
#include <unistd.h>

#include <memory>

namespace tarvelo::admin::server::testing {
namespace {

// PostgreSQL refuses to run as root; these users come with Debian's packages and the base system.
constexpr const char* kOwners[] = {"postgres", "nobody"};

// The newest installed version's programs.
QString PostgresBin() {
  QDir versions(QStringLiteral("/usr/lib/postgresql"));
  const QStringList found = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  QString newest;
  for (const QString& version : found) {
    // Versions compare as numbers, since by name 9 would come after 16. A folder without initdb is
    // passed over, as it may hold client programs alone.
    if (QFile::exists(versions.filePath(version + QStringLiteral("/bin/initdb"))) &&
        (newest.isEmpty() || version.toInt() > newest.toInt())) {
      newest = version;
    }
  }
  return newest.isEmpty() ? QString() : versions.filePath(newest + QStringLiteral("/bin"));
}

// The build folder, or the temporary one when another user cannot reach into it (a checkout in
// root's home): the server runs as another user when the tests run as root.
QString ClusterParent() {
  const QString build = QStringLiteral(TARVELO_BINARY_DIR);
  if (::geteuid() != 0) return build;
  // Climbs from the build folder to the root. Each folder on the way needs the execute bit for
  // others, or another user cannot pass through it: with a build in /root/build and /root closed
  // to others, the second step picks the temporary folder.
  for (QDir folder(build);; folder.cdUp()) {
    if (!(QFile::permissions(folder.path()) & QFileDevice::ExeOther)) return QDir::tempPath();
    if (folder.isRoot()) return build;
  }
}

// Changing the owner takes root's rights, so start() calls this just when it runs as root.
bool GiveTo(const QString& path, const passwd& owner) {
  return ::chown(QFile::encodeName(path).constData(), owner.pw_uid, owner.pw_gid) == 0;
}

}  // namespace

PostgresCluster::PostgresCluster()
    : folder_(ClusterParent() + QStringLiteral("/postgres-test-XXXXXX")) {
  // The process is closed at once after a failed start, so the destructor finds nothing running.
  if (!start()) server_.close();
}

PostgresCluster::~PostgresCluster() {
  if (server_.state() == QProcess::NotRunning) return;
  server_.closeWriteChannel();  // the shell stops the server (fast shutdown) and waits for it
  if (!server_.waitForFinished(30000)) server_.kill();
}

// The program comes first and its arguments follow, so callers pass first() and mid(1) to
// QProcess. With the owner postgres, initdb -D x becomes runuser -u postgres -- initdb -D x, where
// the two dashes keep runuser from reading -D as its own option.
QStringList PostgresCluster::asOwner(const QString& program, const QStringList& arguments) const {
  if (owner_.isEmpty()) return QStringList{program} + arguments;
  return QStringList{QStringLiteral("runuser"), QStringLiteral("-u"), owner_, QStringLiteral("--"),
                     program} +
         arguments;
}

bool PostgresCluster::start() {
  bin_ = PostgresBin();
  if (bin_.isEmpty()) {
    error_ = QStringLiteral("no PostgreSQL under /usr/lib/postgresql (package postgresql)");
    return false;
  }
  if (!folder_.isValid() || !socketFolder_.isValid()) {
    error_ = QStringLiteral("cannot make a folder for the cluster or its socket");
    return false;
  }
  const QString data = folder_.filePath(QStringLiteral("data"));
  const QString socket = socketFolder_.path();
  if (::geteuid() == 0) {
    const passwd* owner = nullptr;
    for (const char* name : kOwners) {
      if ((owner = ::getpwnam(name))) break;
    }
    // The user needs both folders: initdb creates the data folder in one, and the server puts its
    // socket in the other.
    if (!owner || !GiveTo(folder_.path(), *owner) || !GiveTo(socket, *owner)) {
      error_ = QStringLiteral("cannot hand the cluster's folder to a user other than root");
      return false;
    }
    // The name is copied because getpwnam returns storage that a later call may overwrite. From
    // here on asOwner() goes through runuser.
    owner_ = QString::fromLocal8Bit(owner->pw_name);
  }

  QProcess initdb;
  // The superuser's name has to match the user in uri(), and trust lets it connect without a
  // password.
  const QStringList made =
      asOwner(bin_ + QStringLiteral("/initdb"),
              {QStringLiteral("-D"), data, QStringLiteral("-U"), QStringLiteral("tarvelo"),
               QStringLiteral("-A"), QStringLiteral("trust"), QStringLiteral("-E"),
               QStringLiteral("UTF8"), QStringLiteral("--locale=C"), QStringLiteral("--no-sync"),
               QStringLiteral("--no-instructions")});
  initdb.setProcessChannelMode(QProcess::MergedChannels);
  initdb.start(made.first(), made.mid(1));
  // The exit code means something only after a normal exit, so a crash is tested first.
  if (!initdb.waitForFinished(120000) || initdb.exitStatus() != QProcess::NormalExit ||
      initdb.exitCode() != 0) {
    error_ = QStringLiteral("initdb failed: ") + QString::fromLocal8Bit(initdb.readAll());
    return false;
  }

  // The shell waits for its standard input to close, then stops the server.
  const QString script = QStringLiteral(
      "\"$0/postgres\" -D \"$1\" -k \"$2\" -c listen_addresses= -c fsync=off & pid=$!; "
      "cat >/dev/null; kill -INT $pid; wait $pid");
  // The arguments after the script become $0, $1 and $2, so the paths need no quoting of their
  // own. The final wait keeps the shell alive until the server has ended, so waiting for the shell
  // covers the server too. An empty listen_addresses means no TCP port, so clusters cannot collide
  // on one.
  const QStringList run =
      asOwner(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, bin_, data, socket});
  server_.setProcessChannelMode(QProcess::MergedChannels);
  // In a file, the output cannot fill a pipe that no one reads, and it can be quoted when the
  // start fails.
  server_.setStandardOutputFile(folder_.filePath(QStringLiteral("postgres.log")));
  server_.start(run.first(), run.mid(1));
  if (!server_.waitForStarted(10000)) {
    error_ = QStringLiteral("cannot run the PostgreSQL server: ") + server_.errorString();
    return false;
  }
  const QByteArray uri = this->uri().toUtf8();
  const QDeadlineTimer deadline(60000);
  // A started process is just the shell or runuser, so the server is asked every 20 milliseconds,
  // for up to a minute, until it accepts connections.
  while (PQping(uri.constData()) != PQPING_OK) {
    if (deadline.hasExpired() || server_.state() == QProcess::NotRunning) {
      QFile log(folder_.filePath(QStringLiteral("postgres.log")));
      log.open(QIODevice::ReadOnly);
      error_ = QStringLiteral("the PostgreSQL server did not start: ") +
               QString::fromLocal8Bit(log.readAll());
      return false;
    }
    QThread::msleep(20);
  }
  return true;
}

QString PostgresCluster::uri() const {
  // A host that is a folder path makes libpq use the socket in that folder. The database postgres
  // is one that initdb creates.
  return QStringLiteral("postgresql:///postgres?host=%1&user=tarvelo").arg(socketFolder_.path());
}

bool PostgresCluster::execute(const QString& sql, QString& error) const {
  const std::unique_ptr<PGconn, decltype(&PQfinish)> db(PQconnectdb(uri().toUtf8().constData()),
                                                        &PQfinish);
  // Drops notices, which libpq would print to standard error, such as the one for DROP TABLE IF
  // EXISTS on a missing table.
  PQsetNoticeProcessor(
      db.get(), [](void*, const char*) {}, nullptr);
  const std::unique_ptr<PGresult, decltype(&PQclear)> result(
      PQexec(db.get(), sql.toUtf8().constData()), &PQclear);
  // A failed connection ends here as well: PQexec then returns null, whose status is a fatal
  // error, and the reason is read from the connection. On success error is left untouched.
  const ExecStatusType status = PQresultStatus(result.get());
  if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return true;
  error = QString::fromUtf8(PQerrorMessage(db.get()));
  return false;
}

}  // namespace tarvelo::admin::server::testing

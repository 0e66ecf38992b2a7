#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace tarvelo::admin::server::testing {

// A PostgreSQL server of the test's own, from Debian's packages: a new cluster under the build
// folder (or the temporary one, when the build folder is closed to other users) that listens on a
// unix socket in a folder of its own and on no TCP port, so that it meets no other server. It runs
// under a shell that stops it as soon as its standard input, a pipe from this process, closes: when
// this object goes, and also when the test process dies. As root (CI), the cluster belongs to the
// postgres user (or nobody), which the server runs as.
class PostgresCluster {
 public:
  PostgresCluster();
  ~PostgresCluster();
  PostgresCluster(const PostgresCluster&) = delete;
  PostgresCluster& operator=(const PostgresCluster&) = delete;

  bool started() const { return error_.isEmpty(); }
  QString error() const { return error_; }
  // A libpq URI of the cluster's database.
  QString uri() const;
  // Runs one statement as the cluster's superuser; false with the reason in `error`.
  bool execute(const QString& sql, QString& error) const;

 private:
  bool start();
  QStringList asOwner(const QString& program, const QStringList& arguments) const;

  QTemporaryDir folder_;
  // Beside the cluster, the socket's path could pass the 107 bytes a socket address holds.
  QTemporaryDir socketFolder_;
  QString bin_;
  QString owner_;  // empty: this process's user
  QProcess server_;
  QString error_;
};

}  // namespace tarvelo::admin::server::testing

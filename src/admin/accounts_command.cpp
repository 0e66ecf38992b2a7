/*
 * Lists and changes the accounts in the server's database from the command line.
 * RunAccountsCommand parses the options, checks the action and its argument count, works out where
 * the accounts and the member levels are, opens the database and passes it to one action. Changes
 * end in Report, which turns the database's outcome into a line of text and an exit status: 0 for
 * done, 1 for a failure. Wrong usage gives 2, before any database is opened.
 */
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTextStream>

#include <cstdio>

#include "admin/admin_command.h"
#include "admin/server/account_database.h"
#include "admin/server/account_file_import.h"
#include "admin/server/password_hash.h"
#include "admin/server/server_config.h"

namespace tarvelo::admin {
namespace {

using server::AccountDatabase;
using server::AccountWrite;

// Errors go to standard error, so a script that reads the output of list gets account rows alone.
int Fail(const QString& reason) {
  std::fprintf(stderr, "tarvelo-admin accounts: %s\n", qPrintable(reason));
  return 1;
}

int Usage(const QCommandLineParser& parser) {
  std::fprintf(stderr, "%s", qPrintable(parser.helpText()));
  return 2;
}

// The outcome of a change of one account, said as the command's answer.
int Report(const AccountWrite& written, const QString& name, const QString& done) {
  switch (written.outcome) {
    case AccountWrite::Outcome::Done:
      std::printf("%s\n", qPrintable(done));
      return 0;
    case AccountWrite::Outcome::Failed:
      return Fail(written.error);
    // Any outcome besides Done and Failed is reported as a missing account; a new outcome with
    // another meaning needs its own case above.
    default:
      return Fail(QStringLiteral("no account named %1").arg(name));
  }
}

int List(AccountDatabase& database) {
  QTextStream out(stdout);
  QString error;
  // Rows are written as they are read, so a failure midway leaves the earlier rows in the output
  // and returns 1.
  const bool read = database.forEach(
      [&out](const server::AccountRecord& a) {
        out << a.name << '\t' << a.level << '\t' << a.qq << '\t' << a.telephone << '\t' << a.address
            << '\t' << a.registered << '\n';
      },
      error);
  // Writes out the buffered rows before Fail prints, so that the error comes after them.
  out.flush();
  return read ? 0 : Fail(error);
}

int SetLevel(AccountDatabase& database, const QString& dataDir, const QString& name,
             const QString& level) {
  // The level is looked up before the database is touched: a misspelt name changes nothing and the
  // answer lists the levels there are.
  const server::ConfigResult loaded =
      server::LoadServerConfig(QDir(dataDir).filePath(QStringLiteral("server.json")));
  if (!loaded.config) return Fail(QStringLiteral("cannot read the member levels: ") + loaded.error);
  if (!loaded.config->level(level)) {
    QStringList names;
    for (const server::MemberLevel& known : loaded.config->levels) names.append(known.name);
    return Fail(QStringLiteral("no member level named %1 (the levels: %2)")
                    .arg(level, names.join(QStringLiteral(", "))));
  }
  return Report(database.setLevel(name, level), name,
                QStringLiteral("%1 is now %2").arg(name, level));
}

// The new password comes from standard input, so that it shows in no process list.
int ResetPassword(AccountDatabase& database, const QString& name) {
  // Takes the first line without its line ending; input that ends at once gives an empty text,
  // refused below.
  const QString password = QTextStream(stdin).readLine();
  if (password.isEmpty()) return Fail(QStringLiteral("the new password (standard input) is empty"));
  // Hashed before the account is changed, so the old password stays valid when hashing fails.
  const QByteArray hash = server::Argon2idHasher(server::kGuidanceHash).hash(password);
  if (hash.isEmpty()) return Fail(QStringLiteral("cannot hash the password (out of memory?)"));
  return Report(database.setHash(name, hash), name,
                QStringLiteral("the password of %1 is reset").arg(name));
}

}  // namespace

int RunAccountsCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("The server's accounts. Safe while the server runs: it reads every account "
                     "anew at each login, so a change counts from the account's next login.\n"
                     "  list                  name, level, QQ, telephone, address, registered\n"
                     "  set-level NAME LEVEL  a member level of server.json\n"
                     "  reset-password NAME   the new password is read from standard input\n"
                     "  delete NAME"));
  const QString defaultRoot =
      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
      QStringLiteral("/tarvelo/server");
  parser.addOptions({
      {"root", "the server's root folder (default: " + defaultRoot + ")", "DIR"},
      {"accounts", "a SQLite file or a postgresql:// URI, as given to serve", "LOCATION"},
      {"data", "folder of server.json with the member levels (default: the root)", "DIR"},
      {"demo", "the member levels of the bundled demo"},
  });
  parser.addPositionalArgument(QStringLiteral("ACTION"),
                               QStringLiteral("list, set-level, reset-password or delete"));
  parser.addHelpOption();
  // The parser skips the first entry as the program's name, which `arguments` lacks. For --help or
  // an unknown option, process() ends the program itself.
  parser.process(QStringList{QStringLiteral("tarvelo-admin accounts")} + arguments);
  const QStringList values = parser.positionalArguments();
  const QString action = values.value(0);
  const qsizetype wanted = action == QLatin1String("list")             ? 1
                           : action == QLatin1String("set-level")      ? 3
                           : action == QLatin1String("reset-password") ? 2
                           : action == QLatin1String("delete")         ? 2
                                                                       : 0;
  // The wanted count includes the action: "set-level NAME LEVEL" is 3 values. With no arguments
  // the size is 0 and equals the 0 of an unknown action, so 0 needs its own test.
  if (wanted == 0 || values.size() != wanted) return Usage(parser);

  const QString root = parser.isSet("root") ? parser.value("root") : defaultRoot;
  // --data wins over --demo, and without either the root is used.
  const QString dataDir = parser.isSet("data") ? parser.value("data")
                          : parser.isSet("demo")
                              ? QStringLiteral(TARVELO_DEMO_DATA_DIR "/demo-server")
                              : root;
  const QString location = parser.value("accounts");
  // Only for the check below and its message; the open call gets the location as it was given,
  // empty or not. A location that starts with "postgres" is no path and skips the check.
  const QString file = location.isEmpty() ? server::DefaultAccountFile(root) : location;
  // A mistyped root or file would otherwise get a new, empty store.
  if (!location.startsWith(QLatin1String("postgres")) && !QFile::exists(file) &&
      !QFile::exists(server::AccountFilePath(root))) {
    return Fail(
        QStringLiteral("%1: no accounts there (has the server run with this root?)").arg(file));
  }
  QString error;
  const std::unique_ptr<AccountDatabase> database = server::OpenAccountDatabase(
      root, location, [](const QString& line) { std::fprintf(stderr, "%s\n", qPrintable(line)); },
      error);
  if (!database) return Fail(error);
  // Empty for list, which does not use it. The count check above guarantees a third value for
  // set-level.
  const QString name = values.value(1);
  if (action == QLatin1String("list")) return List(*database);
  if (action == QLatin1String("set-level")) return SetLevel(*database, dataDir, name, values[2]);
  if (action == QLatin1String("reset-password")) return ResetPassword(*database, name);
  // Only delete is left here, since unknown actions ended in Usage.
  return Report(database->remove(name), name, QStringLiteral("%1 deleted").arg(name));
}

}  // namespace tarvelo::admin

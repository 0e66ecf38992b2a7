/*
 * Implements the price database commands: dumping tables as CSV, summarising a file and building
 * one from CSV files. The entry point parses the arguments and hands over to one function per
 * operation, whose result is the exit status. Dump and info open the connection first, attach a
 * record set to it and then move that record set from table to table. They collect their output in
 * a string and print it at the end, while errors go to stderr.
 */
#include <QCommandLineParser>
#include <QFile>

#include <cstdio>

#include "admin/admin_command.h"
#include "admin/pricedb_build.h"
#include "admin/pricedb_build_csv.h"
#include "base/settings.h"
#include "catalogue/price_db_connection.h"
#include "catalogue/price_db_record_set.h"

namespace tarvelo::admin {
namespace {

constexpr int kExitUnreadable = 1;
constexpr int kExitUsageOrPassword = 2;

// Returns the status it is given, so that callers can report and leave in one statement.
int Fail(int status, const QString& reason) {
  std::fprintf(stderr, "tarvelo-admin pricedb: %s\n", qPrintable(reason));
  return status;
}

// Writes UTF-8 bytes whatever the locale is. The QFile only borrows stdout and does not close it
// when it goes out of scope.
void WriteOut(const QString& text) {
  QFile out;
  out.open(stdout, QIODevice::WriteOnly);
  out.write(text.toUtf8());
}

// Ends lines with CRLF, unlike FormatCsv, which uses LF; ParseCsv reads both.
QString CsvLine(const QStringList& fields) {
  QStringList quoted;
  for (const QString& field : fields) quoted.append(CsvField(field));
  return quoted.join(QLatin1Char(',')) + QLatin1String("\r\n");
}

// Doubling the quotes keeps a table name that contains one inside its quotes: a"b becomes "a""b".
QString QuotedTableName(const QString& table) {
  QString quoted = table;
  quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// An option that is present wins even when its value is empty; the settings are read only when it
// is absent.
QString Password(const QCommandLineParser& parser) {
  return parser.isSet(QStringLiteral("password"))
             ? parser.value(QStringLiteral("password"))
             : Settings(parser.value(QStringLiteral("config"))).text(setting::PriceDbPassword);
}

// Opens FILE with the given or configured password; the exit status on failure.
std::optional<int> Open(PriceDbConnection& connection, const QString& path,
                        const QCommandLineParser& parser) {
  const PriceDbOpenResult result = connection.OpenConnection(path, Password(parser));
  switch (result.failure) {
    case PriceDbOpenFailure::kNone:
      return std::nullopt;
    case PriceDbOpenFailure::kWrongPassword:
      return Fail(kExitUsageOrPassword,
                  QStringLiteral("%1: %2 (give it with --password or the PriceDbPassword setting)")
                      .arg(path, result.message));
    // Only a wrong password has its own exit status; every other failure to open counts as an
    // unreadable file.
    default:
      return Fail(kExitUnreadable, QStringLiteral("%1: %2").arg(path, result.message));
  }
}

// Every row of a table, header first, each value as ReadText gives it.
QString TableCsv(PriceDbRecordSet& records, const QString& table) {
  // A table that cannot be opened gives an empty string. Dump decides by the failure text reported
  // through its callback, not by this result.
  if (!records.OpenTable(QuotedTableName(table))) return {};
  QString csv = CsvLine(records.fieldNames());
  // The header line is already in place, so a table without rows still gives its column names.
  for (bool row = records.MoveFirst(); row; row = records.MoveNext()) {
    QStringList values;
    bool pastEnd = false;
    for (const QString& field : records.fieldNames()) {
      QString text;
      pastEnd = !records.ReadText(field, text);
      values.append(text);
    }
    if (!pastEnd) csv += CsvLine(values);
  }
  return csv;
}

int Dump(const QString& path, const QCommandLineParser& parser) {
  PriceDbConnection connection;
  if (const std::optional<int> status = Open(connection, path, parser)) return *status;
  QString failure;
  // The callback captures `failure` by reference, so `failure` is declared before the record set
  // and outlives it.
  PriceDbRecordSet records([&](const QString& description) { failure = description; });
  records.AttachRecordSet(connection);

  QStringList tables = connection.tableNames();
  const bool oneTable = parser.isSet(QStringLiteral("table"));
  if (oneTable) {
    const QString wanted = parser.value(QStringLiteral("table"));
    // The name must match exactly, including case, as QStringList::contains compares
    // case-sensitively by default.
    if (!tables.contains(wanted)) {
      return Fail(kExitUnreadable,
                  QStringLiteral("%1: there is no table \"%2\"").arg(path, wanted));
    }
    tables = QStringList{wanted};
  }
  // Nothing is printed until all the tables have been read, so a failure in a later one leaves
  // stdout empty instead of cut off after the earlier blocks.
  QString output;
  for (const QString& table : tables) {
    const QString csv = TableCsv(records, table);
    if (!failure.isEmpty())
      return Fail(kExitUnreadable, QStringLiteral("%1: %2").arg(table, failure));
    // Several tables: each block opens with its name in brackets and ends with an empty line.
    output += oneTable ? csv : QStringLiteral("[%1]\r\n%2\r\n").arg(table, csv);
  }
  WriteOut(output);
  return 0;
}

int Info(const QString& path, const QCommandLineParser& parser) {
  PriceDbConnection connection;
  if (const std::optional<int> status = Open(connection, path, parser)) return *status;
  PriceDbRecordSet records;
  records.AttachRecordSet(connection);

  // Stays empty when the version table is absent, cannot be opened or has no first row, and is
  // then shown as (none); that is no error for this command.
  QString version;
  if (connection.tableNames().contains(QStringLiteral("vemtudat")) &&
      records.OpenTable(QStringLiteral("vemtudat")) && records.MoveFirst()) {
    records.ReadText(QStringLiteral("数据库"), version);
  }
  QString output = QStringLiteral("format: Jet %1\n").arg(connection.jetVersion());
  output +=
      QStringLiteral("version: %1\n").arg(version.isEmpty() ? QStringLiteral("(none)") : version);
  output += QStringLiteral("tables:\n");
  for (const QString& table : connection.tableNames()) {
    records.OpenTable(QuotedTableName(table));
    output += QStringLiteral("  %1\t%2 rows\n").arg(table).arg(records.rowCount());
  }
  WriteOut(output);
  return 0;
}

// Uses the same password lookup as the reading commands, so a file built with the configured
// password opens again without --password.
int Build(const QString& csvDir, const QString& outPath, const QCommandLineParser& parser) {
  if (const std::optional<QString> failure = BuildPriceDb(csvDir, outPath, Password(parser))) {
    return Fail(kExitUnreadable, QStringLiteral("%1: %2").arg(outPath, *failure));
  }
  return 0;
}

}  // namespace

int RunPriceDbCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Price database files.\n"
      "  dump FILE   every table as CSV (UTF-8, RFC 4180, header row); with several tables each\n"
      "              block starts with a line [TABLE] and ends with an empty line\n"
      "  info FILE   format, price list version (vemtudat/数据库) and the tables with row counts\n"
      "  build DIR OUT.mdb  a Jet 4 file from the files TABLE.csv in DIR, protected by the\n"
      "              password\n"
      "Exit status: 0 done, 1 unreadable file or failed build, 2 wrong password or wrong "
      "arguments."));
  parser.addPositionalArgument(QStringLiteral("operation"), QStringLiteral("dump, info or build"));
  parser.addPositionalArgument(QStringLiteral("file"),
                               QStringLiteral("the .mdb file (build: DIR OUT.mdb)"));
  parser.addOptions({
      {"password", "database password (default: the PriceDbPassword setting)", "P"},
      {"table", "dump only this table, without the [TABLE] line", "T"},
      {"config", "settings file", "FILE"},
  });
  parser.addHelpOption();
  // process() takes the first entry as the program name and skips it, so one is put in front. It
  // ends the process itself on --help or an unknown option.
  parser.process(QStringList{QStringLiteral("tarvelo-admin pricedb")} + arguments);

  const QStringList positional = parser.positionalArguments();
  // value(0) gives an empty string when there are no arguments, which matches no operation and
  // falls through to the help text.
  const QString operation = positional.value(0);
  // The counts include the operation itself: two for dump and info, three for build. Missing or
  // extra arguments end at the help text.
  if (operation == QLatin1String("dump") && positional.size() == 2)
    return Dump(positional[1], parser);
  if (operation == QLatin1String("info") && positional.size() == 2)
    return Info(positional[1], parser);
  if (operation == QLatin1String("build") && positional.size() == 3) {
    return Build(positional[1], positional[2], parser);
  }
  std::fprintf(stderr, "%s", qPrintable(parser.helpText()));
  return kExitUsageOrPassword;
}

}  // namespace tarvelo::admin

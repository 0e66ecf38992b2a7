// Opens arbitrary bytes as a price database file and reads every table: whatever the bytes, the
// open must fail with a reason or succeed, never crash. Seed it with the fixture files:
//   price_db_open_fuzz CORPUS tests/fixtures/mdb
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

#include "catalogue/jet_header.h"
#include "catalogue/price_db_connection.h"
#include "catalogue/price_db_record_set.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("fuzz.mdb"));
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(bytes);
  }
  // Use the stored password, so that the inputs reach the table reader.
  const std::optional<tarvelo::JetHeader> header = tarvelo::ReadJetHeader(bytes);
  tarvelo::PriceDbConnection connection;
  if (!connection.OpenConnection(path, header ? header->password : QString())) return 0;
  tarvelo::PriceDbRecordSet records;
  records.AttachRecordSet(connection);
  for (const QString& table : connection.tableNames()) {
    QString quoted = table;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    if (!records.OpenTable(QLatin1Char('"') + quoted + QLatin1Char('"'))) continue;
    QString text;
    for (bool row = records.MoveFirst(); row; row = records.MoveNext()) {
      for (const QString& field : records.fieldNames()) records.ReadText(field, text);
    }
  }
  return 0;
}

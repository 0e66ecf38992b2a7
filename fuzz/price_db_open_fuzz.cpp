// Converts arbitrary bytes as a price database file, in process, the way the converter program
// does: whatever the bytes, the conversion must fail with a reason or succeed, and a copy it
// writes must open. The program itself runs this in a process of its own, so what the fuzzer
// finds inside libmdb costs the program one failed open; what it finds in our own reading code
// is ours to mend. Seed it with the fixture files and files the publisher writes (scripts/fuzz).
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "catalogue/price_db_conversion.h"
#include "catalogue/price_db_converted_copy.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("fuzz.mdb"));
  const QString copyPath = folder.filePath(QStringLiteral("fuzz.sqlite"));
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  if (tarvelo::ConvertJetToSqlite(path, copyPath)) return 0;
  if (!tarvelo::OpenConvertedCopy(copyPath).database) std::abort();
  return 0;
}

#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace tarvelo {

// One stored value: none (Null), a whole number, a real number, or UTF-8 text. Columns of kinds
// that have no number form in SQL (dates, Yes/No, IDs, binary) arrive as their text read.
using JetValue = std::variant<std::monostate, qint64, double, QByteArray>;

struct JetColumn {
  QString name;
  bool isText = false;  // Text or Memo: compared the way the engine compares text
};

// An Access database file read through libmdb. The handle is used by one thread only and is
// closed as soon as the object goes, so the file is not held while the program runs.
class JetFile {
 public:
  ~JetFile();
  JetFile(const JetFile&) = delete;
  JetFile& operator=(const JetFile&) = delete;

  struct Opened;
  // Opens a Jet 3 or Jet 4 file and reads its catalogue; on failure the result holds the reason.
  static Opened open(const QString& path);

  int version() const { return version_; }
  // The user tables, in catalogue order.
  QStringList tableNames() const;

  using RowSink = std::function<void(const std::vector<JetValue>& row)>;
  // Reads the table's columns, then hands every row, in stored order, to `sink`. Returns the
  // reason when the table cannot be read.
  std::optional<QString> readTable(const QString& name, std::vector<JetColumn>& columns,
                                   const RowSink& sink) const;

 private:
  struct Handle;
  JetFile(std::unique_ptr<Handle> handle, int version);

  std::unique_ptr<Handle> handle_;
  int version_ = 0;
};

struct JetFile::Opened {
  std::unique_ptr<JetFile> file;  // null on failure
  QString error;
};

}  // namespace tarvelo

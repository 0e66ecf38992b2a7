#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace tarvelo::jet {

struct JetTextColumn {
  QString name;
  bool memo = false;  // Memo instead of Text (255 characters at most)
};

// A table whose every column holds text; a missing value is Null.
struct JetTextTable {
  QString name;
  std::vector<JetTextColumn> columns;
  std::vector<std::vector<std::optional<QString>>> rows;
};

inline constexpr qsizetype kJetTextColumnLength = 255;
inline constexpr qsizetype kJetMaxNameLength = 64;

// A complete Jet 4 file holding `tables` in their order, created at `created` and protected
// by `password` (empty for none): the file's bytes, or the reason it cannot be written.
std::variant<QByteArray, QString> WriteJetDatabase(const std::vector<JetTextTable>& tables,
                                                   const QString& password,
                                                   const QDateTime& created);

}  // namespace tarvelo::jet

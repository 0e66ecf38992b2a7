#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace tarvelo {

inline constexpr char kBuildListFileName[] = "组装机配置单.txt";

// One component of the saved build list, as its row shows it.
struct BuildListEntry {
  QString label;                 // "主  板:"
  std::optional<QString> brand;  // rows chosen by model alone have none
  QString model;
  QString subtotal;
};

// The build list file: code page 936 text with CR LF line ends and no line break at the end.
QByteArray BuildListBytes(const QList<BuildListEntry>& entries, const QString& total);

}  // namespace tarvelo

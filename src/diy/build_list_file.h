#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tarvelo {

// Writes the build list to `path` whole or not at all: an existing file keeps its content unless
// every byte of the new one reached the disk. Nothing on success, else what the user is told:
// the file and the cause, in Chinese.
std::optional<QString> SaveBuildListFile(const QString& path, const QByteArray& bytes);

}  // namespace tarvelo

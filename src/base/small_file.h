#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tarvelo {

// Files the program reads whole while the user waits: a pipe or a device in their place would
// block it and a huge file freeze it, so only regular files up to a size are read.

// Whether `path` names a regular file (links followed) of at most `maxBytes`.
bool IsSmallRegularFile(const QString& path, qint64 maxBytes);

// The bytes of `path` when it is a regular file of at most `maxBytes`, else nothing. The check
// and the read are of one opened file, so nothing can be put in its place in between.
std::optional<QByteArray> ReadSmallRegularFile(const QString& path, qint64 maxBytes);

}  // namespace tarvelo

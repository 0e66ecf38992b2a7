#pragma once

#include <QString>

#include <optional>

namespace tarvelo {

// The SQLite copy converted from a price database file is kept next to it, under a name that
// carries the file's size, modification time and content hash and the conversion's format, so
// that opening the same file again skips the conversion, and any change of the file (a new
// download, an edit within the same second, a copy of the same size) or of the format misses.
//   vemtukolvex.mdb  ->  vemtukolvex.mdb.<size>-<mtime ms>-<xxh3-128 hex>.v<format>.sqlite
// Nothing when the file cannot be read.
std::optional<QString> KeptCopyPath(const QString& jetPath);

// Removes the kept copies of `jetPath` other than `keep`, left by earlier versions of the file.
void RemoveOtherKeptCopies(const QString& jetPath, const QString& keep);

}  // namespace tarvelo

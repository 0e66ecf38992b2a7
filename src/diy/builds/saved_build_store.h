#pragma once

#include "catalogue/sqlite_handle.h"
#include "diy/builds/saved_build.h"

#include <QString>

#include <vector>

namespace tarvelo {

// The saved builds' file in the user's data folder: saved_builds.sqlite.
QString SavedBuildsPath();

// The saved builds, in a SQLite file of the client's own, owner-only like the price history. A
// file that cannot be read (damaged, or not a database) is reported and left exactly as it is:
// it may hold builds the customer wants back.
class SavedBuildStore {
 public:
  // Opens the file, creating it when missing.
  explicit SavedBuildStore(const QString& path);

  // Whether the file could be opened and read.
  bool isOpen() const { return database_ != nullptr; }
  // Why the last step failed: the file and SQLite's words.
  const QString& error() const { return error_; }

  // Newest first; nothing on failure.
  std::vector<SavedBuild> list();
  bool contains(const QString& name);
  // Keeps the build under its name, replacing the one of that name if any.
  bool save(const SavedBuild& saved);
  bool remove(const QString& name);

 private:
  // Keeps SQLite's reason for the step that failed; false.
  bool fail();

  const QString path_;
  SqliteDatabase database_;
  QString error_;
};

}  // namespace tarvelo

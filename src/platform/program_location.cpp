/*
 * Finds the running executable through the /proc/self/exe link and derives its folder and file
 * name from that path.
 */
#include "platform/program_location.h"

#include <QFileInfo>

#include <filesystem>

namespace tarvelo {

QString ProgramFilePath() {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  Q_ASSERT_X(!error, "ProgramFilePath", "/proc/self/exe is unreadable");
  return QString::fromStdString(path.string());
}

QString ProgramFolder() {
  return QFileInfo(ProgramFilePath()).absolutePath();
}

QString ProgramFileName() {
  return QFileInfo(ProgramFilePath()).fileName();
}

bool IsUsersProgramFolder(const QString& programFolder) {
  // This asks about the current user's access; a folder that does not exist counts as not
  // writable.
  return QFileInfo(programFolder).isWritable();
}

}  // namespace tarvelo

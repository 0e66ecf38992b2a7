#pragma once

#include <QString>

namespace tarvelo {

// The running executable: its folder holds the credential file and the update's files.
QString ProgramFilePath();
QString ProgramFolder();
// Name and extension only, as the swap script names it.
QString ProgramFileName();
// Whether `programFolder` is its user's to write, as a per-user install's is; a system install's
// folder belongs to the package manager.
bool IsUsersProgramFolder(const QString& programFolder);

}  // namespace tarvelo

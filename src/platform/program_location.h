#pragma once

#include <QString>

namespace tarvelo {

// The running executable: its folder holds the credential file and the update's files.
QString ProgramFilePath();
QString ProgramFolder();
// Name and extension only, as the swap script names it.
QString ProgramFileName();

}  // namespace tarvelo

#pragma once

#include "platform/program_location.h"

#include <QString>

namespace tarvelo {

// Where the remembered login is kept: the program's own folder, as the per-user install has it. A
// system install's folder is not the user's to write, so there the user's data folder
// ($XDG_DATA_HOME/tarvelo) keeps it instead of every login ending in a box that it was not saved.
QString CredentialFolder(const QString& programFolder = ProgramFolder());

}  // namespace tarvelo

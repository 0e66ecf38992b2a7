#pragma once

#include <QString>

namespace tarvelo {

// The user's temporary-files folder, with a trailing separator: a folder of this user's own
// (mode 0700) under the per-user cache folder, never a folder other users can write to. It is
// created, and its mode set, on each call.
QString TemporaryFilesFolder();

// Where the local copy of the price database lives: the temporary-files folder followed by
// "vemtukolvex.mdb". Recomputed on each call.
QString PriceDbPath();

}  // namespace tarvelo

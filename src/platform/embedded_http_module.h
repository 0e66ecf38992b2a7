#pragma once

#include <QByteArray>

namespace tarvelo {

// The HTTP module of this build, assembled into the program file (a view of its bytes).
QByteArray EmbeddedHttpModule();

}  // namespace tarvelo

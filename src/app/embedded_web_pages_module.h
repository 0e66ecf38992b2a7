#pragma once

#include <QByteArray>

namespace tarvelo {

// The web pages module of this build, assembled into the program file (a view of its bytes).
QByteArray EmbeddedWebPagesModule();

}  // namespace tarvelo

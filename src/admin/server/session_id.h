#pragma once

#include <QtGlobal>

namespace tarvelo::admin::server {

// Names one client connection for the life of the server; never reused.
using SessionId = quint64;

}  // namespace tarvelo::admin::server

#pragma once

#include <QString>

namespace tarvelo {

// The address of a page on the web host: the host setting, with or without a final "/", joined
// with the page's absolute path.
QString WebHostAddress(const QString& webHost, const char* path);

}  // namespace tarvelo

#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace tarvelo {

// The address the popup may hand to the system's URL handler for a newsLink: only a web address
// (http:// or https:// with a host). The link is the server's text, and a local file, a program
// or another scheme must not be opened by a click.
std::optional<QUrl> NewsLinkToOpen(const QString& newsLink);

}  // namespace tarvelo

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tarvelo {

// The web host's version text, as the retailer's server writes it and the client reads it.
inline constexpr char kManifestPath[] = "/vemtusj.txt";
inline constexpr char kManifestSeparator[] = "#分割#";

// All four stay empty unless the manifest had four pieces or more.
struct UpdateManifest {
  QString latestBuild;
  QString dbUrl;
  QString latestDbVersion;
  QString programUrl;
};

// Splits a GBK body on "#分割#"; pieces after the fourth are ignored.
UpdateManifest ParseUpdateManifest(QByteArrayView body);

// The GBK text of the four fields joined by the separator. The client drops a trailing empty
// piece and then ignores a manifest of three pieces, so an empty program address would also hide
// the database: callers never leave it empty.
QByteArray FormatUpdateManifest(const UpdateManifest& manifest);

}  // namespace tarvelo

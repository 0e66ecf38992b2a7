#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

#include "update/update_manifest_format.h"

namespace tarvelo {

// The manifest's address on a web host given as "http://host[:port]" (a trailing '/' is fine).
QString ManifestUrl(const QString& webHost);

// Fetches the whole body of an address; empty when the request failed.
using FetchBody = std::function<QByteArray(const QString& url)>;

// Reads the manifest from the web host, past any cache. A failed request gives empty fields.
UpdateManifest ReadUpdateManifest(const QString& webHost, const FetchBody& fetch);
// The same over HTTP.
UpdateManifest ReadUpdateManifest(const QString& webHost);

// True when the manifest announces a build newer than `buildNumber`: then the window asks the
// user whether to update. A latestBuild that is not a number reads as 0.
bool OffersNewerBuild(const UpdateManifest& manifest, long long buildNumber);

}  // namespace tarvelo

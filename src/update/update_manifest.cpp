/*
 * Builds the manifest address, fetches it in the background and hands the parsed fields to read()
 * whatever the result; OffersNewerBuild then compares the announced build with a given one.
 */
#include "update/update_manifest.h"

#include "base/number_text.h"
#include "base/web_host_address.h"

namespace tarvelo {

QString ManifestUrl(const QString& webHost) {
  return WebHostAddress(webHost, kManifestPath);
}

UpdateManifestReader::UpdateManifestReader(QObject* parent) : QObject(parent) {
  connect(&fetch_, &BackgroundFetch::finished, this,
          [this](const HttpGetResult& result) { emit read(ParseUpdateManifest(result.body)); });
}

void UpdateManifestReader::start(const QString& webHost) {
  fetch_.get(ManifestUrl(webHost));
}

bool OffersNewerBuild(const UpdateManifest& manifest, long long buildNumber) {
  // An empty latestBuild, as a failed fetch leaves, offers nothing.
  if (manifest.latestBuild.isEmpty()) return false;
  return ToNumber(manifest.latestBuild) - static_cast<double>(buildNumber) > kNumberTolerance;
}

}  // namespace tarvelo

#include "update/update_manifest.h"

#include "base/number_text.h"
#include "base/web_host_address.h"
#include "platform/http_get.h"

namespace tarvelo {

QString ManifestUrl(const QString& webHost) {
  return WebHostAddress(webHost, kManifestPath);
}

UpdateManifest ReadUpdateManifest(const QString& webHost, const FetchBody& fetch) {
  return ParseUpdateManifest(fetch(ManifestUrl(webHost)));
}

UpdateManifest ReadUpdateManifest(const QString& webHost) {
  return ReadUpdateManifest(webHost, [](const QString& url) { return HttpGet(url).body; });
}

bool OffersNewerBuild(const UpdateManifest& manifest, long long buildNumber) {
  if (manifest.latestBuild.isEmpty()) return false;
  return ToNumber(manifest.latestBuild) - static_cast<double>(buildNumber) > kNumberTolerance;
}

}  // namespace tarvelo

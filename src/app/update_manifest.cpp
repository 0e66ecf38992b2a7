/*
 * Fetches the manifest over HTTP, cuts it into GBK text fields and compares its build number with
 * the running one.
 */
#include "app/update_manifest.h"

#include "base/gbk.h"
#include "base/number_text.h"
#include "base/text_split.h"
#include "platform/http_get.h"

namespace tarvelo {

UpdateManifest ParseUpdateManifest(QByteArrayView body) {
  // The separator is encoded to GBK because the split works on the raw bytes, before decoding.
  const QByteArray separator = EncodeGbk(QString::fromUtf8(kManifestSeparator)).bytes;
  const QList<QByteArray> pieces = SplitText(body, separator);
  // Pieces after the fourth are ignored; with fewer than four, the empty manifest makes
  // OffersNewerBuild() answer no.
  if (pieces.size() <= 3) return {};
  return {DecodeGbk(pieces[0]), DecodeGbk(pieces[1]), DecodeGbk(pieces[2]), DecodeGbk(pieces[3])};
}

QString ManifestUrl(const QString& webHost) {
  QString host = webHost;
  while (host.endsWith(QLatin1Char('/'))) host.chop(1);
  return host + QLatin1String(kManifestPath);
}

UpdateManifest ReadUpdateManifest(const QString& webHost, const FetchBody& fetch) {
  return ParseUpdateManifest(fetch(ManifestUrl(webHost)));
}

UpdateManifest ReadUpdateManifest(const QString& webHost) {
  return ReadUpdateManifest(webHost, [](const QString& url) { return HttpGet(url).body; });
}

bool OffersNewerBuild(const UpdateManifest& manifest, long long buildNumber) {
  if (manifest.latestBuild.isEmpty()) return false;
  // The difference is signed: 105 against build 104 gives 1 and offers the update, while 104 or
  // 103 does not.
  return ToNumber(manifest.latestBuild) - static_cast<double>(buildNumber) > kNumberTolerance;
}

}  // namespace tarvelo

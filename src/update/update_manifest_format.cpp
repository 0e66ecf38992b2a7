/*
 * Turns the version text into four fields and back, with GBK only at the edges: the separator is
 * encoded before splitting, so the body is cut as bytes and each piece decoded by itself.
 */
#include "update/update_manifest_format.h"

#include "base/gbk.h"
#include "base/text_split.h"

#include <QStringList>

namespace tarvelo {

UpdateManifest ParseUpdateManifest(QByteArrayView body) {
  const QByteArray separator = EncodeGbk(QString::fromUtf8(kManifestSeparator)).bytes;
  const QList<QByteArray> pieces = SplitText(body, separator);
  // Three pieces such as 1, a, 2 give an all-empty manifest, not a partly filled one.
  if (pieces.size() <= 3) return {};
  return {DecodeGbk(pieces[0]), DecodeGbk(pieces[1]), DecodeGbk(pieces[2]), DecodeGbk(pieces[3])};
}

QByteArray FormatUpdateManifest(const UpdateManifest& manifest) {
  const QStringList pieces{manifest.latestBuild, manifest.dbUrl, manifest.latestDbVersion,
                           manifest.programUrl};
  return EncodeGbk(pieces.join(QString::fromUtf8(kManifestSeparator))).bytes;
}

}  // namespace tarvelo

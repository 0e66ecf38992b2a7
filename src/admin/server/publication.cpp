/*
 * Turns the operator's catalogue, banner settings and offered build into the entries that the web
 * host serves. Publish adds the manifest last, because it quotes the database version and the
 * build number that the earlier steps produce. The database and a newly signed program are written
 * to the published folder under the root and read back as bytes. A step that fails returns false
 * with the reason in `error`; entries added before it stay in `content`, so content from a failed
 * call must be dropped.
 */
#include "admin/server/publication.h"

#include "admin/pricedb_build.h"
#include "admin/server/catalogue_source.h"
#include "admin/server/picture_generator.h"
#include "base/version.h"
#include "update/update_manifest_format.h"

#include <QDir>
#include <QFile>

namespace tarvelo::admin::server {
namespace {

bool ReadFile(const QString& path, QByteArray& bytes, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("%1: %2").arg(path, file.errorString());
    return false;
  }
  bytes = file.readAll();
  return true;
}

// The offered build as served. One without a signature is signed on a copy in the published
// folder, so that the operator's file stays as it is; a signed one is served unchanged, whoever
// signed it.
bool ReadOfferedBuild(const QString& path, const std::optional<KeyPair>& signingKey,
                      const QDir& published, QByteArray& bytes, QString& error) {
  if (!ReadFile(path, bytes, error)) return false;
  // Without a key the test stops at the first operand, which also keeps the key from being
  // dereferenced when there is none.
  if (!signingKey || VerifyProgramSignature(path, QByteArrayView(signingKey->publicKey)) !=
                         SignatureCheck::Unsigned) {
    return true;
  }
  const QString copy = published.filePath(QStringLiteral("Tarvelo.exe"));
  QFile file(copy);
  // The order counts: the folder must exist before the file can be opened in it. Truncating
  // removes a longer build left from an earlier run, and the flush makes a write error show here,
  // while it can still be reported.
  if (!QDir().mkpath(published.path()) || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(bytes) != bytes.size() || !file.flush()) {
    error = QStringLiteral("%1: %2").arg(copy, file.errorString());
    return false;
  }
  // Closed first because the signature is appended through the path, to the complete file on disk.
  file.close();
  if (const QString failure = AppendProgramSignature(copy, signingKey->secretKey);
      !failure.isEmpty()) {
    error = QStringLiteral("%1: %2").arg(copy, failure);
    return false;
  }
  // Read again, since `bytes` still holds the unsigned build.
  return ReadFile(copy, bytes, error);
}

bool InPictureFolder(const ServerConfig& config, const QString& path) {
  // A plain text prefix decides: the folder "/a/" takes "/a/b.jpg" but not "/c/b.jpg". With no
  // folders configured, no catalogue picture is drawn.
  for (const QString& folder : config.pictureFolders) {
    if (path.startsWith(folder)) return true;
  }
  return false;
}

// The price database built from the catalogue, and the catalogue's pictures; `version` is the
// database's version text, empty without a catalogue.
bool PublishCatalogue(const ServeOptions& options, const ServerConfig& config,
                      const QString& baseUrl, WebContent& content, QString& version,
                      QString& error) {
  // Having no catalogue counts as success; `version` stays as the caller passed it.
  if (options.catalogueDir.isEmpty()) return true;
  const QDir published(QDir(options.root).filePath(QStringLiteral("published")));
  const CatalogueResult result = PrepareCatalogue(options.catalogueDir, config.pictureOrigin,
                                                  baseUrl, published.filePath("catalogue"));
  if (!result.catalogue) {
    error = result.error;
    return false;
  }
  const QString database = published.filePath(QStringLiteral("vemtukolvex.mdb"));
  // The optional holds a failure reason, so an empty one means that the database was built.
  if (const std::optional<QString> failure =
          BuildPriceDb(result.catalogue->publishedDir, database, options.priceDbPassword)) {
    error = QStringLiteral("the price database cannot be built: %1").arg(*failure);
    return false;
  }
  QByteArray bytes;
  if (!ReadFile(database, bytes, error)) return false;
  content.add(QLatin1String(kPriceDbPath), {bytes, WebContent::contentTypeFor(database)});
  version = result.catalogue->version;
  for (const CataloguePicture& picture : result.catalogue->pictures) {
    // When two products name the same picture address, the first one is drawn and the later one is
    // skipped.
    if (InPictureFolder(config, picture.path) && !content.contains(picture.path)) {
      content.add(picture.path,
                  {DrawProductPicture(picture), WebContent::contentTypeFor(picture.path)});
    }
  }
  return true;
}

}  // namespace

bool Publish(const ServeOptions& options, const ServerConfig& config, const QString& baseUrl,
             const std::optional<KeyPair>& signingKey, WebContent& content, QString& error) {
  // Set on every call, because a republication starts from a fresh WebContent.
  content.setFolder(QDir(options.dataDir).filePath(QStringLiteral("web")));
  QString dbVersion;
  if (!PublishCatalogue(options, config, baseUrl, content, dbVersion, error)) return false;

  for (const BannerConfig& banner : config.banners) {
    content.add(banner.path, {DrawBanner(banner.path, banner.headline, banner.text),
                              WebContent::contentTypeFor(banner.path)});
  }

  long long latestBuild = kBuildNumber;
  if (!options.offerUpdate.isEmpty()) {
    const QDir published(QDir(options.root).filePath(QStringLiteral("published")));
    QByteArray program;
    if (!ReadOfferedBuild(options.offerUpdate, signingKey, published, program, error)) return false;
    content.add(QLatin1String(kProgramPath), {program, "application/octet-stream"});
    // An offerBuild of 57 is announced as 57; with 0 and a kBuildNumber of 41, the manifest says
    // 42.
    latestBuild = options.offerBuild > 0 ? options.offerBuild : kBuildNumber + 1;
  }

  // Without an offer the address is still given: an empty last piece would hide the others.
  const UpdateManifest manifest{QString::number(latestBuild), baseUrl + QLatin1String(kPriceDbPath),
                                dbVersion, baseUrl + QLatin1String(kProgramPath)};
  content.add(QLatin1String(kManifestPath),
              {FormatUpdateManifest(manifest), "text/plain; charset=GBK"});
  return true;
}

}  // namespace tarvelo::admin::server

/*
 * Names the kept SQLite copy of a database file and clears away its predecessors. The name is
 * built from the file's size, modification time and content hash plus the conversion format, so a
 * change in any of them leads to a new name and the old copy is no longer found.
 * RemoveOtherKeptCopies relies on the same prefix that KeptCopyPath writes.
 */
#include "catalogue/price_db_kept_copy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <xxhash.h>

#include "catalogue/price_db_conversion.h"

namespace tarvelo {
namespace {

constexpr qint64 kHashPiece = qint64{1} << 20;

// Streams the file through the hash, so that memory does not grow with the file.
std::optional<QString> ContentHash(QFile& file) {
  XXH3_state_t* state = XXH3_createState();
  if (!state) return std::nullopt;
  XXH3_128bits_reset(state);
  QByteArray piece(kHashPiece, Qt::Uninitialized);
  bool readable = true;
  // A read of 0 ends the loop at the end of the file; a negative one is an error, and the partial
  // hash is then discarded after the state is freed.
  for (qint64 read; (read = file.read(piece.data(), kHashPiece)) != 0;) {
    if (read < 0) {
      readable = false;
      break;
    }
    XXH3_128bits_update(state, piece.constData(), static_cast<size_t>(read));
  }
  const XXH128_hash_t hash = XXH3_128bits_digest(state);
  XXH3_freeState(state);
  if (!readable) return std::nullopt;
  // Each half is padded to 16 hex digits, so the text always has 32 and the halves cannot run
  // together: 1 and 0xab give fifteen zeros, 1, fourteen zeros, ab.
  return QStringLiteral("%1%2")
      .arg(hash.high64, 16, 16, QLatin1Char('0'))
      .arg(hash.low64, 16, 16, QLatin1Char('0'));
}

QString KeptCopyPrefix(const QFileInfo& jet) {
  // The dot keeps neighbours apart: the prefix "a.mdb." does not match copies of "a.mdb2".
  return jet.fileName() + QLatin1Char('.');
}

}  // namespace

std::optional<QString> KeptCopyPath(const QString& jetPath) {
  QFile file(jetPath);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QFileInfo info(file);
  const std::optional<QString> hash = ContentHash(file);
  if (!hash) return std::nullopt;
  return info.absolutePath() + QLatin1Char('/') + KeptCopyPrefix(info) +
         QStringLiteral("%1-%2-%3.v%4.sqlite")
             .arg(info.size())
             .arg(info.lastModified().toMSecsSinceEpoch())
             .arg(*hash)
             .arg(kConvertedPriceDbFormat);
}

void RemoveOtherKeptCopies(const QString& jetPath, const QString& keep) {
  const QFileInfo jet(jetPath);
  QDir folder = jet.absoluteDir();
  const QString prefix = KeptCopyPrefix(jet);
  const QString keepName = QFileInfo(keep).fileName();
  // Compared by hand rather than as a pattern: the file's own name may hold pattern characters.
  for (const QString& name : folder.entryList(QDir::Files)) {
    // Copies of other format versions match as well and go, while a conversion in progress ends in
    // ".partial" and stays.
    if (name.startsWith(prefix) && name.endsWith(QLatin1String(".sqlite")) && name != keepName) {
      folder.remove(name);
    }
  }
}

}  // namespace tarvelo

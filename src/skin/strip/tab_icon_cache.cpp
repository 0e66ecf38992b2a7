#include "skin/strip/tab_icon_cache.h"

#include <QCache>
#include <QHash>

#include <tuple>

#include "skin/primitives/skin_image_treatment.h"
#include "skin/strip/disabled_icon.h"

namespace tarvelo {
namespace {

constexpr int kKeptIcons = 64;  // every tile of a few strips, normal and grey

struct IconKey {
  QByteArray image;  // shares the tab's bytes; compared in full on a hash match
  QString fileName;
  int side = 0;
  bool grey = false;
  bool operator==(const IconKey& other) const {
    return std::tie(side, grey, fileName, image) ==
           std::tie(other.side, other.grey, other.fileName, other.image);
  }
};

size_t qHash(const IconKey& key, size_t seed = 0) {
  return qHashMulti(seed, key.image, key.fileName, key.side, key.grey);
}

QImage Decode(const NavTab& tab) {
  if (!tab.imageFileName.isEmpty()) {
    const QImage icon(tab.imageFileName);
    return tab.disabled ? DisabledIcon(icon) : icon;
  }
  return tab.disabled ? DisabledIcon(tab.image) : DecodeImage(tab.image);
}

}  // namespace

QImage TabIcon(const NavTab& tab, int side) {
  static QCache<IconKey, QImage> kept(kKeptIcons);
  const IconKey key{tab.imageFileName.isEmpty() ? tab.image : QByteArray(), tab.imageFileName, side,
                    tab.disabled};
  if (const QImage* icon = kept.object(key)) return *icon;
  const QImage decoded = Decode(tab);
  // One smooth step from 128 pixels down keeps the small icon crisp.
  QImage icon = decoded.isNull()
                    ? QImage()
                    : decoded.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  kept.insert(key, new QImage(icon));
  return icon;
}

}  // namespace tarvelo

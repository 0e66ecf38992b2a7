#include "skin/images/image_catalogue.h"

#include <QFile>
#include <QString>

namespace tarvelo {
namespace {

// InfoOf indexes the table by the enum's value, so the two must stay in the same order.
static_assert([] {
  for (std::size_t i = 0; i < kEmbeddedImages.size(); ++i) {
    if (static_cast<std::size_t>(kEmbeddedImages[i].id) != i) return false;
  }
  return true;
}());

constexpr EmbeddedImage kTabIcons[] = {
    EmbeddedImage::kTabIcon1, EmbeddedImage::kTabIcon2, EmbeddedImage::kTabIcon3,
    EmbeddedImage::kTabIcon4, EmbeddedImage::kTabIcon5, EmbeddedImage::kTabIcon6,
    EmbeddedImage::kTabIcon7, EmbeddedImage::kTabIcon8,
};

}  // namespace

QByteArray EmbeddedImageBytes(EmbeddedImage image) {
  QFile file(QStringLiteral(":/skin/") + QString::fromLatin1(InfoOf(image).fileName));
  // The resources are compiled in; failing to open one is a build fault, not a user's problem.
  const bool opened = file.open(QIODevice::ReadOnly);
  Q_ASSERT_X(opened, "EmbeddedImageBytes", InfoOf(image).fileName);
  return opened ? file.readAll() : QByteArray();
}

QByteArray TabIconBytes(int index) {
  if (index < 1 || index > static_cast<int>(std::size(kTabIcons))) return {};
  return EmbeddedImageBytes(kTabIcons[index - 1]);
}

}  // namespace tarvelo

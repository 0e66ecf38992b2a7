#include "pages/page_pictures.h"

#include <QString>

namespace tarvelo {
namespace {

// InfoOf indexes the table by the enum's value, so the two must stay in the same order.
static_assert([] {
  for (std::size_t i = 0; i < kPagePictures.size(); ++i) {
    if (static_cast<std::size_t>(kPagePictures[i].id) != i) return false;
  }
  return true;
}());

}  // namespace

QPixmap PagePicturePixmap(PagePicture picture) {
  const QPixmap pixmap(QStringLiteral(":/pages/") + QString::fromLatin1(InfoOf(picture).fileName));
  // The resources are compiled in; a missing one is a build fault, not a user's problem.
  Q_ASSERT_X(!pixmap.isNull(), "PagePicturePixmap", InfoOf(picture).fileName);
  return pixmap;
}

}  // namespace tarvelo

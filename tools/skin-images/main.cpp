// Draws every embedded picture of the skin into a folder, from which the build compiles them
// into the program as resources.
#include <QCoreApplication>
#include <QDir>
#include <QImageWriter>

#include <cstdio>

#include "painters.h"

namespace {

using tarvelo::EmbeddedImage;
using tarvelo::EmbeddedImageInfo;
namespace painters = tarvelo::skin_images;

// Applies to the background alone, as the other pictures are written as lossless PNG.
constexpr int kJpegQuality = 92;

// Chooses the painter by picture family. The tab icons are square and get only the width, so their
// catalogue entries need equal width and height to pass the check in Write.
QImage Paint(const EmbeddedImageInfo& info) {
  switch (info.id) {
    case EmbeddedImage::kSkinBackground:
      return painters::PaintSkinBackground(info.width, info.height);
    case EmbeddedImage::kHelpGlyph:
    case EmbeddedImage::kMainMenuGlyph:
    case EmbeddedImage::kMinimizeGlyph:
    case EmbeddedImage::kMaximizeGlyph:
    case EmbeddedImage::kRestoreGlyph:
    case EmbeddedImage::kCloseGlyph:
      return painters::PaintCaptionGlyph(info.id, info.width, info.height);
    case EmbeddedImage::kCheckMark:
    case EmbeddedImage::kScrollArrowUp:
    case EmbeddedImage::kScrollArrowDown:
    case EmbeddedImage::kScrollArrowLeft:
    case EmbeddedImage::kScrollArrowRight:
    case EmbeddedImage::kSmallDownArrow:
      return painters::PaintSmallGlyph(info.id, info.width, info.height);
    case EmbeddedImage::kTabIcon1:
    case EmbeddedImage::kTabIcon2:
    case EmbeddedImage::kTabIcon3:
    case EmbeddedImage::kTabIcon4:
    case EmbeddedImage::kTabIcon5:
    case EmbeddedImage::kTabIcon6:
    case EmbeddedImage::kTabIcon7:
    case EmbeddedImage::kTabIcon8:
      return painters::PaintTabIcon(info.id, info.width);
  }
  // The switch has no default, so compilers can warn about an enumerator without a case. Reaching
  // this point is undefined behaviour: a new picture needs its case above before it enters the
  // catalogue.
  Q_UNREACHABLE();
}

bool Write(const EmbeddedImageInfo& info, const QDir& folder) {
  const QString path = folder.filePath(QString::fromLatin1(info.fileName));
  QImageWriter writer(path);
  // The background is opaque and a smooth gradient, which suits JPEG. The glyphs and icons need an
  // alpha channel, which JPEG does not have.
  if (info.id == EmbeddedImage::kSkinBackground) {
    writer.setFormat("jpeg");
    writer.setQuality(kJpegQuality);
  } else {
    writer.setFormat("png");
  }
  // PNGs keep their colours in transparent pixels (the check mark's tint reads them).
  const QImage image = info.id == EmbeddedImage::kSkinBackground
                           ? Paint(info)
                           : Paint(info).convertToFormat(QImage::Format_ARGB32);
  // The size is compared before anything is written. An entry of 128 by 100 for a tab icon would
  // be painted as 128 by 128 and be refused here.
  if (image.width() != info.width || image.height() != info.height || !writer.write(image)) {
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                 qPrintable(writer.errorString()));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  // Creates the folder itself with any missing parents, and also succeeds when it already exists.
  if (!folder.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }
  for (const EmbeddedImageInfo& info : tarvelo::kEmbeddedImages) {
    // Stops at the first failure; pictures written before it stay in the folder.
    if (!Write(info, folder)) return 1;
  }
  return 0;
}

/*
 * Decodes pictures, measures their mean colour and fades their edges into a colour.
 * DecodeKeptImage puts a store keyed by the picture's bytes in front of DecodeImage.
 * TreatSkinImage chooses the side from the placement and leaves the work to EdgeFade, which paints
 * on a buffer from NewBufferBitmap and returns PNG bytes, so a treated picture can be decoded like
 * an untreated one.
 */
#include "skin/primitives/skin_image_treatment.h"

#include <QPainter>

#include <QBuffer>
#include <QHash>

#include <random>

#include "skin/core/skin_records.h"
#include "skin/images/picture_bytes.h"
#include "skin/primitives/skin_colour.h"

namespace tarvelo {
namespace {

// Share of the image width (and, from the bottom, of its height) that fades into the colour.
constexpr double kFadeShare = 0.3;
// A fixed seed: the same image always measures the same colour.
constexpr unsigned kSampleSeed = 0x5EED;
// More distinct pictures than a few skins' images and glyphs empty the kept ones.
constexpr qsizetype kMostKeptImages = 64;

}  // namespace

QImage DecodeImage(QByteArrayView bytes) {
  if (bytes.isEmpty()) return {};
  const QImage image = DecodePicture(bytes);
  if (image.isNull()) return {};
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage DecodeKeptImage(const QByteArray& bytes) {
  static QHash<QByteArray, QImage> kept;
  const auto found = kept.constFind(bytes);
  if (found != kept.constEnd()) return *found;
  // The test runs before the insertion, so the store never exceeds 64 entries. Images handed out
  // earlier survive the clearing because QImage shares its data by reference count.
  if (kept.size() >= kMostKeptImages) kept.clear();
  // A picture that fails to decode is kept as a null image, so it is not tried again on every
  // paint.
  return *kept.insert(bytes, DecodeImage(bytes));
}

Colour AverageImageColour(const QImage& image, int samples) {
  if (image.isNull() || samples <= 0) return 0;
  // Without premultiplication a half-transparent pure red pixel counts as 255 red, not about 128.
  const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
  std::mt19937 generator(kSampleSeed);
  std::uniform_int_distribution<int> pickX(0, plain.width() - 1);
  std::uniform_int_distribution<int> pickY(0, plain.height() - 1);
  qint64 red = 0, green = 0, blue = 0;
  for (int i = 0; i < samples; ++i) {
    const QRgb pixel = plain.pixel(pickX(generator), pickY(generator));
    red += qRed(pixel);
    green += qGreen(pixel);
    blue += qBlue(pixel);
  }
  return RgbColour(static_cast<int>(red / samples), static_cast<int>(green / samples),
                   static_cast<int>(blue / samples));
}

QByteArray EdgeFade(const QImage& image, Colour colour, FadeSide side) {
  if (image.isNull()) return {};
  const int w = image.width();
  const int h = image.height();
  QImage faded = NewBufferBitmap(w, h);
  {
    // The inner block ends the painter before the image is saved below.
    QPainter painter(&faded);
    painter.drawImage(0, 0, image);
    // An image 200 wide gives a band of 60 pixels, and the bottom fade uses the same number.
    const int a = static_cast<int>(w * kFadeShare);
    const QColor clearWhite = QColorOf(0xFFFFFF, 0);
    if (side == FadeSide::kRight) {
      painter.fillRect(
          QRectF(w - a + 1, 0, a, h),
          LinearGradient({double(w - a), 0}, {double(w), 0}, clearWhite, QColorOf(colour, 255)));
    } else {
      painter.fillRect(QRectF(0, 0, a, h),
                       LinearGradient({0, 0}, {double(a), 0}, QColorOf(colour, 255), clearWhite));
    }
    // Both ends have the same colour and differ only in alpha, so this fade brings in no white.
    painter.fillRect(QRectF(0, h - a + 1, w, a),
                     LinearGradient({0, double(h - a)}, {0, double(h)}, QColorOf(colour, 0),
                                    QColorOf(colour, 255)));
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  faded.save(&buffer, "PNG");
  return png;
}

QByteArray TreatSkinImage(const QByteArray& bytes, const QImage& image, Colour colour,
                          int placement) {
  // An image in the left corner borders on bare window colour at its right, so that side fades;
  // the right corner is the mirror case.
  if (placement == kPlaceTopLeft) return EdgeFade(image, colour, FadeSide::kRight);
  if (placement == kPlaceTopRight) return EdgeFade(image, colour, FadeSide::kLeft);
  return bytes;
}

QImage NewBufferBitmap(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  QImage buffer(width, height, QImage::Format_ARGB32_Premultiplied);
  buffer.fill(Qt::transparent);
  return buffer;
}

}  // namespace tarvelo

/*
 * Turns a picture's alpha channel into a blurred, single-coloured image. The blur runs along rows
 * only; transposing the values, blurring again and transposing back covers the columns with the
 * same routine. Only the alpha of the shape counts, so its own colours never reach the shadow.
 */
#include "soft_shadow.h"

#include <algorithm>
#include <vector>

namespace tarvelo::skin_images {
namespace {

// Three box passes approach a Gaussian closely enough for a shadow.
constexpr int kBoxPasses = 3;

// One horizontal box pass over rows of `values` (width w, height h), edges read as zero.
void BoxPassRows(std::vector<int>& values, int w, int h, int radius) {
  // Results go to a separate row because the running sum still subtracts original values that lie
  // to the left.
  std::vector<int> row(w);
  const int span = 2 * radius + 1;
  for (int y = 0; y < h; ++y) {
    int* line = &values[static_cast<std::size_t>(y) * w];
    int sum = 0;
    for (int x = -radius; x <= radius; ++x) sum += (x >= 0 && x < w) ? line[x] : 0;
    for (int x = 0; x < w; ++x) {
      // The divisor stays the full span at the edges too. With radius 1, the row 0 0 255 0 0
      // becomes 0 85 85 85 0.
      row[x] = sum / span;
      const int leaving = x - radius;
      const int entering = x + radius + 1;
      if (leaving >= 0) sum -= line[leaving];
      if (entering < w) sum += line[entering];
    }
    std::copy(row.begin(), row.end(), line);
  }
}

std::vector<int> Transposed(const std::vector<int>& values, int w, int h) {
  std::vector<int> out(values.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out[static_cast<std::size_t>(x) * h + y] = values[y * w + x];
  return out;
}

}  // namespace

QImage TransparentCanvas(int width, int height) {
  QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  return canvas;
}

QImage SoftShadow(const QImage& shape, const QColor& colour, int radius) {
  const QImage source = shape.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int w = source.width();
  const int h = source.height();
  std::vector<int> alpha(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    for (int x = 0; x < w; ++x) alpha[static_cast<std::size_t>(y) * w + x] = qAlpha(line[x]);
  }
  if (radius > 0) {
    for (int pass = 0; pass < kBoxPasses; ++pass) BoxPassRows(alpha, w, h, radius);
    alpha = Transposed(alpha, w, h);
    // The values are transposed here, so height and width change places in the call.
    for (int pass = 0; pass < kBoxPasses; ++pass) BoxPassRows(alpha, h, w, radius);
    alpha = Transposed(alpha, h, w);
  }
  QImage shadow = TransparentCanvas(w, h);
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(shadow.scanLine(y));
    for (int x = 0; x < w; ++x) {
      // Coverage 128 with a colour alpha of 100 gives 128 * 100 / 255 = 50.
      const int a = alpha[static_cast<std::size_t>(y) * w + x] * colour.alpha() / 255;
      line[x] = qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(), a));
    }
  }
  return shadow;
}

}  // namespace tarvelo::skin_images

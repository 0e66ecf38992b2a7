#include <QLinearGradient>
#include <QPainter>

#include "painters.h"

namespace tarvelo::skin_images {
namespace {

// Look of the skin background: a calm vertical blue gradient, light at the caption.
struct GradientStop {
  qreal at;
  QColor colour;
};
const GradientStop kBackgroundStops[] = {
    {0.0, QColor(214, 234, 252)},
    {0.45, QColor(150, 196, 240)},
    {1.0, QColor(64, 128, 200)},
};

}  // namespace

QImage PaintSkinBackground(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  QLinearGradient gradient(0, 0, 0, height);
  for (const GradientStop& stop : kBackgroundStops) gradient.setColorAt(stop.at, stop.colour);
  QPainter painter(&image);
  painter.fillRect(image.rect(), gradient);
  return image;
}

}  // namespace tarvelo::skin_images

/*
 * Draws the prices as evenly spaced points joined by a line, scaled so that the lowest and highest
 * fill the height inside the margin. setPrices replaces the data and requests a repaint, and
 * paintEvent works everything out anew from prices_. An empty list paints nothing, not even the
 * backdrop.
 */
#include "history/price_sparkline.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace tarvelo {
namespace {

// The plot's look.
constexpr int kMargin = 4;  // room for the markers
constexpr qreal kLineWidth = 1.5;
constexpr qreal kMarkerRadius = 2.5;
const QColor kLineColour(0x1e, 0x5a, 0xa8);
const QColor kLowestColour(0x1a, 0x9e, 0x3a);
const QColor kHighestColour(0xd0, 0x30, 0x30);
const QColor kBackdropColour(255, 255, 255, 110);

}  // namespace

PriceSparkline::PriceSparkline(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
}

void PriceSparkline::setPrices(std::vector<double> prices) {
  prices_ = std::move(prices);
  update();
}

void PriceSparkline::paintEvent(QPaintEvent*) {
  if (prices_.empty()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kBackdropColour);
  painter.drawRoundedRect(rect(), 3, 3);

  const auto [lowest, highest] = std::minmax_element(prices_.begin(), prices_.end());
  // The margin of 4 exceeds the marker radius of 2.5, so markers at the edges are not cut off.
  const QRectF area = QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
  const double span = *highest - *lowest;
  // In a 64 by 30 widget the area runs from (4, 4) to (60, 26), so prices 100, 150, 200 land at
  // (4, 26), (32, 15) and (60, 4); y grows downwards, hence the subtraction. A single price is
  // centred, as size - 1 would divide by zero.
  const auto at = [&](std::size_t i) {
    const qreal x = prices_.size() == 1 ? area.center().x()
                                        : area.left() + area.width() * static_cast<qreal>(i) /
                                                            static_cast<qreal>(prices_.size() - 1);
    // A price that never changed runs through the middle.
    const qreal y = span <= 0 ? area.center().y()
                              : area.bottom() - area.height() * (prices_[i] - *lowest) / span;
    return QPointF(x, y);
  };
  QPainterPath line(at(0));
  for (std::size_t i = 1; i < prices_.size(); ++i) line.lineTo(at(i));
  painter.setPen(QPen(kLineColour, kLineWidth));
  // drawPath also fills with the current brush, which is still the backdrop's.
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(line);

  painter.setPen(Qt::NoPen);
  painter.setBrush(kHighestColour);
  painter.drawEllipse(at(static_cast<std::size_t>(highest - prices_.begin())), kMarkerRadius,
                      kMarkerRadius);
  // Drawn last, so for a single price, where both markers share one point, the lowest colour is
  // the one seen.
  painter.setBrush(kLowestColour);
  painter.drawEllipse(at(static_cast<std::size_t>(lowest - prices_.begin())), kMarkerRadius,
                      kMarkerRadius);
}

}  // namespace tarvelo

/*
 * Composes a tab icon from two layers: a shaded tile, and a white pictogram drawn on a transparent
 * layer of its own. PaintTabIcon looks up the icon's colours and drawing function in one table,
 * lets the function fill and cut shapes through Pictogram, then stacks tile, pictogram shadow and
 * pictogram. The measurements are fixed pixels and do not scale with the requested size, which
 * only sets the canvas.
 */
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QtMath>

#include <algorithm>
#include <functional>

#include "painters.h"
#include "soft_shadow.h"

namespace tarvelo::skin_images {
namespace {

// Look of the tab icons: a rounded tile in the page's own colour with a white pictogram. The
// pictograms are drawn on a 64 x 64 grid placed in the middle of the tile.
struct TabIconLook {
  // On a canvas 128 pixels wide this leaves 10 pixels on the left and right for the shadow to fade
  // out.
  QRectF tile{10, 8, 108, 108};
  qreal tileRadius = 24;
  QColor tileShadow{0, 0, 0, 100};
  int tileShadowBlur = 4;
  QPointF tileShadowOffset{0, 3};
  QColor glossTop{255, 255, 255, 70};
  QColor rim{255, 255, 255, 90};
  qreal rimWidth = 1.5;
  QColor glyphShadow{0, 0, 0, 70};
  int glyphShadowBlur = 2;
  QPointF glyphShadowOffset{0, 2};
  // Centres the 64 unit grid on the tile: 32 + 32 = 64 = 10 + 108 / 2 across, and 30 + 32 = 62 = 8
  // + 108 / 2 down. It has to change along with the tile.
  QPointF glyphOrigin{32, 30};
};
const TabIconLook kLook;

struct TileColours {
  QColor top;
  QColor bottom;
};

// The pictogram layer: white shapes, and cuts that erase what lies below them.
class Pictogram {
 public:
  // The painter stays active on the layer as long as this object lives, so the layer must outlive
  // it and should be read only after it is gone.
  explicit Pictogram(QImage& layer) : painter_(&layer) {
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.translate(kLook.glyphOrigin);
  }
  void Fill(const QPainterPath& path) { painter_.fillPath(path, Qt::white); }
  // Removes what the path covers, including soft edges. Only the opacity of the black counts, not
  // its colour. A cut affects just what is already drawn, so a later Fill can put white back into
  // the hole. The normal mode is restored because Fill relies on it.
  void Cut(const QPainterPath& path) {
    painter_.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter_.fillPath(path, Qt::black);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }

 private:
  QPainter painter_;
};

QPainterPath Rounded(qreal x, qreal y, qreal w, qreal h, qreal r) {
  QPainterPath path;
  path.addRoundedRect(QRectF(x, y, w, h), r, r);
  return path;
}

QPainterPath Circle(qreal cx, qreal cy, qreal r) {
  QPainterPath path;
  path.addEllipse(QPointF(cx, cy), r, r);
  return path;
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
  QPainterPath path;
  path.addPolygon(QPolygonF(points));
  path.closeSubpath();
  return path;
}

QPainterPath Stroked(const QPainterPath& path, qreal width) {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::RoundCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  return stroker.createStroke(path);
}

QPainterPath Gear(QPointF centre, qreal outer, qreal inner, int teeth) {
  QPolygonF outline;
  const qreal step = 2 * M_PI / teeth;
  for (int i = 0; i < teeth; ++i) {
    const qreal a = i * step;
    for (const auto& [angle, radius] : {std::pair{a - 0.28 * step, inner},
                                        {a - 0.16 * step, outer},
                                        {a + 0.16 * step, outer},
                                        {a + 0.28 * step, inner}}) {
      outline << centre + QPointF(radius * qCos(angle), radius * qSin(angle));
    }
  }
  QPainterPath path;
  path.addPolygon(outline);
  path.closeSubpath();
  return path;
}

void Home(Pictogram& g) {
  QPainterPath roof;
  roof.moveTo(3, 31);
  roof.lineTo(32, 5);
  roof.lineTo(61, 31);
  g.Fill(Polygon({{10, 31}, {32, 12}, {54, 31}, {54, 60}, {10, 60}}));
  // The cut is 15 wide and the roof drawn later along the same line is 7, which leaves a gap of
  // (15 - 7) / 2 = 4 units. The chimney has to follow the cut, or its foot would be erased.
  g.Cut(Stroked(roof, 15));            // a gap between roof and walls
  g.Fill(Rounded(42, 7, 8, 11, 1.5));  // chimney, its foot hidden in the roof
  g.Fill(Stroked(roof, 7));
  // Reaches to 60.5, just past the foot of the walls at 60, so that no white sill is left under
  // the door.
  g.Cut(Rounded(26, 42, 12, 18.5, 2.5));  // door
}

void PcBuild(Pictogram& g) {
  g.Fill(Rounded(0, 12, 44, 32, 4));  // monitor
  g.Cut(Rounded(4, 16, 36, 23, 2));
  // Filled back into the screen that was just cut out, and centred in it: 16 + 23 / 2 = 27.5.
  g.Fill(Gear({22, 27.5}, 9.5, 7, 8));
  g.Cut(Circle(22, 27.5, 3));
  g.Fill(Rounded(18, 43, 8, 8, 0));  // stand
  g.Fill(Rounded(10, 50, 24, 5, 2.5));
  g.Fill(Rounded(48, 6, 16, 52, 3));  // tower
  g.Cut(Rounded(51, 12, 10, 3, 1.2));
  g.Cut(Rounded(51, 18, 10, 3, 1.2));
  g.Cut(Circle(56, 48, 2.6));
}

void Notebook(Pictogram& g) {
  g.Fill(Rounded(8, 11, 48, 34, 4));  // lid
  g.Cut(Rounded(12, 15, 40, 26, 1.5));
  g.Fill(Rounded(0, 48, 64, 9, 3.5));  // base
  // Starts one unit above the base, so the notch is open at the top and not a closed slot.
  g.Cut(Rounded(24, 47, 16, 4, 1.8));
}

void Phone(Pictogram& g) {
  g.Fill(Rounded(14, 0, 36, 64, 8));
  g.Cut(Rounded(18, 9, 28, 42, 2));
  g.Cut(Rounded(27, 3.4, 10, 2.4, 1.2));  // speaker
  // Centred in the strip below the screen, between 51 and 64.
  g.Cut(Circle(32, 57.5, 2.8));           // home button
}

void Contact(Pictogram& g) {
  g.Fill(Rounded(0, 8, 64, 48, 7));  // card
  g.Cut(Circle(18, 25, 6.5));        // head
  QPainterPath shoulders;
  shoulders.addEllipse(QRectF(6, 34, 24, 22));
  QPainterPath above;
  above.addRect(QRectF(0, 0, 64, 49));
  // The ellipse reaches down to 56, the card's lower edge. Clipping it at 49 gives the shoulders a
  // flat bottom and keeps 7 units of card below them.
  g.Cut(shoulders.intersected(above));
  g.Cut(Rounded(36, 20, 20, 4, 2));  // lines of the address
  g.Cut(Rounded(36, 30, 20, 4, 2));
  g.Cut(Rounded(36, 40, 13, 4, 2));
}

void Activities(Pictogram& g) {
  g.Fill(Rounded(4, 22, 56, 13, 3));  // lid
  g.Fill(Rounded(8, 37, 48, 25, 3));  // box
  // One cut splits both lid and box. The bow is filled afterwards, so its knot at (32, 20) stays
  // whole where it overlaps the ribbon.
  g.Cut(Rounded(29, 20, 6, 44, 0));   // ribbon
  QPainterPath bow;
  bow.moveTo(32, 20);
  bow.cubicTo(20, -2, 4, 12, 32, 20);
  bow.cubicTo(44, -2, 60, 12, 32, 20);
  g.Fill(Stroked(bow, 4.5));
}

void Logistics(Pictogram& g) {
  g.Fill(Rounded(0, 8, 40, 34, 3));  // cargo box
  QPainterPath cab = Polygon({{43, 18}, {55, 18}, {64, 31}, {64, 46}, {43, 46}});
  // The stroke adds 1.5 units around the cab and rounds its corners. The + unites the two paths;
  // merely appending one to the other could leave holes where they overlap.
  g.Fill(Stroked(cab, 3) + cab);
  g.Cut(Polygon({{47, 22}, {54, 22}, {59, 30}, {47, 30}}));  // window
  g.Fill(Rounded(0, 40, 64, 7, 2));                          // chassis
  for (qreal x : {14.0, 50.0}) {
    // Clears a ring 3 units wide around the wheel, out of chassis and bodywork alike, so the
    // chassis has to be drawn before this loop.
    g.Cut(Circle(x, 49, 10));
    g.Fill(Circle(x, 49, 7));
    g.Cut(Circle(x, 49, 2.6));
  }
}

void Chat(Pictogram& g) {
  g.Fill(Rounded(0, 4, 44, 30, 11));  // the other's bubble
  g.Fill(Polygon({{8, 28}, {19, 31}, {3, 42}}));
  QPainterPath front = Rounded(18, 22, 46, 30, 11) + Polygon({{48, 46}, {60, 44}, {62, 60}});
  // Half of the stroke lies outside the front bubble and opens a gap of 3.5 units to the one
  // behind. The half inside is covered again by the fill that follows.
  g.Cut(Stroked(front, 7));
  g.Fill(front);
  for (qreal x : {30.0, 41.0, 52.0}) g.Cut(Circle(x, 37, 3.2));
}

struct TabIconDesign {
  EmbeddedImage icon;
  TileColours colours;
  std::function<void(Pictogram&)> pictogram;
};

// Searched by icon, so the order of the rows does not matter. The first colour is the top of the
// tile, the second the bottom. An icon without a row ends the program in PaintTabIcon.
const TabIconDesign kDesigns[] = {
    {EmbeddedImage::kTabIcon1, {{255, 164, 72}, {234, 94, 36}}, Home},
    {EmbeddedImage::kTabIcon2, {{112, 130, 255}, {60, 76, 212}}, PcBuild},
    {EmbeddedImage::kTabIcon3, {{120, 150, 180}, {58, 84, 118}}, Notebook},
    {EmbeddedImage::kTabIcon4, {{152, 214, 82}, {80, 158, 40}}, Phone},
    {EmbeddedImage::kTabIcon5, {{196, 128, 244}, {136, 66, 206}}, Contact},
    {EmbeddedImage::kTabIcon6, {{255, 112, 142}, {220, 46, 90}}, Activities},
    {EmbeddedImage::kTabIcon7, {{255, 206, 80}, {228, 146, 20}}, Logistics},
    {EmbeddedImage::kTabIcon8, {{62, 212, 162}, {14, 156, 110}}, Chat},
};

QPainterPath TilePath() {
  QPainterPath path;
  path.addRoundedRect(kLook.tile, kLook.tileRadius, kLook.tileRadius);
  return path;
}

// Paints from back to front: shadow, body, gloss, rim. The inner block ends its painter before
// SoftShadow reads the shape.
void PaintTile(QPainter& p, const TileColours& colours, int size) {
  const QPainterPath tile = TilePath();
  QImage shape = TransparentCanvas(size, size);
  {
    QPainter sp(&shape);
    sp.setRenderHint(QPainter::Antialiasing);
    sp.fillPath(tile, Qt::black);
  }
  p.drawImage(kLook.tileShadowOffset, SoftShadow(shape, kLook.tileShadow, kLook.tileShadowBlur));

  QLinearGradient body(kLook.tile.topLeft(), kLook.tile.bottomLeft());
  body.setColorAt(0, colours.top);
  body.setColorAt(1, colours.bottom);
  p.fillPath(tile, body);

  // Gloss over the upper part, bounded by a wide ellipse so it reads as a curved surface.
  QPainterPath gloss;
  // The ellipse runs from y = 8 - 70 = -62 to -62 + 124.2 = 62.2, so it ends at about the tile's
  // middle, where the shine has faded to nothing, and curves upwards towards the sides.
  gloss.addEllipse(QRectF(kLook.tile.left() - 30, kLook.tile.top() - 70, kLook.tile.width() + 60,
                          kLook.tile.height() * 1.15));
  QLinearGradient shine(kLook.tile.topLeft(), QPointF(kLook.tile.left(), kLook.tile.center().y()));
  shine.setColorAt(0, kLook.glossTop);
  shine.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillPath(gloss.intersected(tile), shine);

  // Moves the rim inwards by half its width, 0.75, so that the stroke stays within the tile. The
  // corner radius shrinks by the same amount to keep the curves parallel.
  const qreal inset = kLook.rimWidth / 2;
  p.setPen(QPen(kLook.rim, kLook.rimWidth));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(kLook.tile.adjusted(inset, inset, -inset, -inset), kLook.tileRadius - inset,
                    kLook.tileRadius - inset);
}

}  // namespace

QImage PaintTabIcon(EmbeddedImage icon, int size) {
  const auto design = std::find_if(std::begin(kDesigns), std::end(kDesigns),
                                   [icon](const TabIconDesign& d) { return d.icon == icon; });
  if (design == std::end(kDesigns)) qFatal("no design for tab icon %d", static_cast<int>(icon));
  // Cuts erase only on this layer, so the finished icon shows the tile through them instead of a
  // transparent hole.
  QImage glyph = TransparentCanvas(size, size);
  {
    // The scope ends the pictogram's painter before the layer is read below.
    Pictogram pictogram(glyph);
    design->pictogram(pictogram);
  }
  QImage image = TransparentCanvas(size, size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  PaintTile(p, design->colours, size);
  // The shadow is made from the finished layer, so it follows the cuts as well. It has to lie
  // between the tile and the white shapes.
  p.drawImage(kLook.glyphShadowOffset, SoftShadow(glyph, kLook.glyphShadow, kLook.glyphShadowBlur));
  p.drawImage(0, 0, glyph);
  return image;
}

}  // namespace tarvelo::skin_images

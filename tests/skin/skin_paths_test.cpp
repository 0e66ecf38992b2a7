/*
 * Checks three functions that append a shape to a QPainterPath, using geometry alone and painting
 * nothing. One test compares paths element by element to pin down the corner range, another probes
 * single points and the bounding box, and the last looks at where each path starts and ends. The
 * shapes share one parameter list (path, x, y, width, height, corner), which lets the tests loop
 * over them through function pointers.
 */
#include <QPainterPath>

#include <gtest/gtest.h>

#include "skin/primitives/skin_paths.h"
#include "skin_test_support.h"

namespace tarvelo {
namespace {

QPainterPath Rounded(qreal corner) {
  QPainterPath path;
  RoundedRectPath(path, 0, 0, 60, 40, corner);
  return path;
}

// Compares positions only: converting an element to QPointF drops its move, line or curve type.
// The 1e-9 tolerance absorbs floating-point noise.
bool SamePath(const QPainterPath& a, const QPainterPath& b) {
  if (a.elementCount() != b.elementCount()) return false;
  for (int i = 0; i < a.elementCount(); ++i) {
    const QPointF difference = QPointF(a.elementAt(i)) - QPointF(b.elementAt(i));
    if (difference.manhattanLength() > 1e-9) return false;
  }
  return true;
}

TEST(SkinPaths, RoundedRectCornerIsClampedToOneToHundred) {
  EXPECT_TRUE(SamePath(Rounded(0), Rounded(1)));
  EXPECT_TRUE(SamePath(Rounded(-5), Rounded(1)));
  EXPECT_TRUE(SamePath(Rounded(500), Rounded(100)));
  // Without this check a function that ignored its corner argument would pass the three
  // comparisons above.
  EXPECT_FALSE(SamePath(Rounded(20), Rounded(1)));
}

// The arcs must bulge outwards at every corner: a wrong angle direction would make them cut
// across the rectangle or loop outside it.
TEST(SkinPaths, ShapesAreRoundedOnlyWhereIntended) {
  struct Probe {
    QPointF point;
    bool inside;
  };
  struct Case {
    const char* name;
    void (*add)(QPainterPath&, qreal, qreal, qreal, qreal, qreal);
    std::vector<Probe> probes;
  };
  // A 60 x 40 shape at (10, 10) with a corner box of 20 (radius 10).
  const Case cases[] = {
      {"rounded rectangle",
       &RoundedRectPath,
       {{{40, 30}, true},
        {{12, 12}, false},
        {{68, 12}, false},
        {{12, 48}, false},
        {{68, 48}, false},
        {{40, 11}, true},
        {{11, 30}, true},
        {{69, 30}, true},
        {{40, 49}, true},
        {{40, 52}, false}}},
      {"top rounded",
       &TopRoundedPath,
       {{{40, 30}, true},
        {{12, 12}, false},
        {{68, 12}, false},
        {{12, 48}, true},
        {{68, 48}, true}}},
      {"close button",
       &CloseButtonPath,
       {{{40, 30}, true}, {{12, 12}, true}, {{68, 12}, false}, {{12, 48}, true}, {{68, 48}, true}}},
  };
  for (const Case& c : cases) {
    QPainterPath path;
    // The top left arc is centred on (20, 20) with radius 10. The probe (12, 12) is about 11.3
    // away from it, so it is outside a rounded corner but inside a square one.
    c.add(path, 10, 10, 60, 40, 20);
    for (const Probe& probe : c.probes) {
      EXPECT_EQ(path.contains(probe.point), probe.inside)
          << c.name << " at " << probe.point.x() << "," << probe.point.y();
    }
    const QRectF bounds = path.boundingRect();
    EXPECT_NEAR(bounds.left(), 10, 1e-6) << c.name;
    EXPECT_NEAR(bounds.top(), 10, 1e-6) << c.name;
    EXPECT_NEAR(bounds.right(), 70, 1e-6) << c.name;
    EXPECT_NEAR(bounds.bottom(), 50, 1e-6) << c.name;
  }
}

TEST(SkinPaths, OpenShapesStartAtTheBottomLeftAndEndAtTheBottomRight) {
  for (auto add : {&TopRoundedPath, &CloseButtonPath}) {
    QPainterPath path;
    add(path, 0, 0, 26, 18, 5);
    // Y grows downwards, so y = 18 is the bottom edge. The base is left open, unlike the rounded
    // rectangle below, which returns to its first point.
    EXPECT_EQ(QPointF(path.elementAt(0)), QPointF(0, 18));
    EXPECT_EQ(path.currentPosition(), QPointF(26, 18));
  }
  QPainterPath closed;
  RoundedRectPath(closed, 0, 0, 26, 18, 5);
  EXPECT_EQ(closed.currentPosition(), QPointF(closed.elementAt(0)));
}

}  // namespace
}  // namespace tarvelo

/*
 * Checks the overlay widgets that the skin lays over the scroll bars of lists and edits. The first
 * tests paint and hit-test bare widgets of a fixed size with a made-up ScrollBarInfo, so glyphs
 * and part bounds can be checked to the pixel without a real bar. The later ones install the skin,
 * take the overlay from the control's record, and follow it while its bar appears, its control
 * moves or hides, and its window leaves the engine.
 */
#include "skin/controls/scroll.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>

#include "controls_test_window.h"
#include "skin/controls/edit.h"
#include "skin/controls/list.h"
#include "skin/controls/scroll_look.h"
#include "skin/controls/scroll_painter.h"

namespace tarvelo {
namespace {

using ScrollOverlayTest = ControlsTest;

// A glyph pixel: opaque black; nothing else the overlay draws is.
bool IsGlyph(QRgb pixel) {
  // Alpha must be exactly 255, which drops translucent pixels, while each colour channel may be up
  // to 19 and still count as black.
  return qAlpha(pixel) == 255 && qRed(pixel) < 20 && qGreen(pixel) < 20 && qBlue(pixel) < 20;
}

// The bounds start null, and uniting a null rectangle with another gives the other, so the first
// glyph pixel sets them and an area without glyphs returns a null rectangle. The area must lie
// inside the image, since each of its pixels is read.
QRect GlyphBounds(const QImage& image, const QRect& within) {
  QRect bounds;
  for (int y = within.top(); y <= within.bottom(); ++y) {
    for (int x = within.left(); x <= within.right(); ++x) {
      if (IsGlyph(image.pixel(x, y))) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

// The thumb runs from 30 to 60 along the bar, which is where the hit test and the part bounds
// below expect it. The rectangle stays empty because the overlay or its size is passed separately.
ScrollBarInfo Bar(bool unavailable) {
  return {QRect(), 17, 30, 60, unavailable};
}

// The parts filled for this call are dropped; tests that need them call OverlayParts with the same
// info. Converting to one known format gives straight alpha for the pixel checks and lets whole
// images be compared.
QImage Paint(QWidget* overlay, Qt::Orientation orientation, const ScrollBarInfo& info, int hot) {
  ScrollParts parts;
  return PaintOverlayImage(overlay, orientation, info, hot, parts, kScrollLook)
      .convertToFormat(QImage::Format_ARGB32);
}

TEST_F(ScrollOverlayTest, SecondGlyphSitsTenFromTheBottomAndTwelveFromTheRight) {
  QWidget vertical;
  vertical.resize(17, 120);
  QWidget horizontal;
  horizontal.resize(150, 17);
  const QImage down = Paint(&vertical, Qt::Vertical, Bar(false), kPartNone);
  const QImage right = Paint(&horizontal, Qt::Horizontal, Bar(false), kPartNone);
  // Down glyph: rows h-10 to h-7; right glyph: columns w-12 to w-9; both at (17 - 7) / 2 = 5.
  EXPECT_EQ(GlyphBounds(down, QRect(0, 60, 17, 60)), QRect(5, 110, 7, 4));
  EXPECT_EQ(GlyphBounds(right, QRect(75, 0, 75, 17)), QRect(138, 5, 4, 7));
  // The first glyphs start 7 from the leading end in both directions. Each search area must hold a
  // single glyph, because GlyphBounds would join two into one rectangle.
  EXPECT_EQ(GlyphBounds(down, QRect(0, 0, 17, 20)), QRect(5, 7, 7, 4));
  EXPECT_EQ(GlyphBounds(right, QRect(0, 0, 20, 17)), QRect(7, 5, 4, 7));
}

TEST_F(ScrollOverlayTest, EachHotPartChangesOnlyItsOwnRectangleAndNothingWhenUnavailable) {
  QWidget overlay;
  overlay.resize(17, 120);
  const QImage plain = Paint(&overlay, Qt::Vertical, Bar(false), kPartNone);
  const ScrollParts parts = OverlayParts(Qt::Vertical, overlay.size(), Bar(false), kScrollLook);
  struct Case {
    int hot;
    PartRect part;
  };
  for (const Case& c : {Case{kPartFirstArrow, parts.firstArrow},
                        Case{kPartSecondArrow, parts.secondArrow}, Case{kPartThumb, parts.thumb}}) {
    const QImage hot = Paint(&overlay, Qt::Vertical, Bar(false), c.hot);
    int changed = 0;
    for (int y = 0; y < plain.height(); ++y) {
      for (int x = 0; x < plain.width(); ++x) {
        if (hot.pixel(x, y) == plain.pixel(x, y)) continue;
        ++changed;
        EXPECT_TRUE(c.part.contains({x, y})) << "part " << c.hot << " at " << x << "," << y;
      }
    }
    // Without this count the loop above would also pass if hovering painted nothing at all.
    EXPECT_GT(changed, 20) << "part " << c.hot << " is highlighted";
  }

  // Unavailable: no thumb, and hovering the arrows highlights nothing.
  const QImage unavailable = Paint(&overlay, Qt::Vertical, Bar(true), kPartNone);
  EXPECT_NE(unavailable.copy(0, 30, 17, 30), plain.copy(0, 30, 17, 30)) << "the thumb is gone";
  for (int hot : {kPartFirstArrow, kPartSecondArrow, kPartThumb})
    EXPECT_EQ(Paint(&overlay, Qt::Vertical, Bar(true), hot), unavailable) << "hot " << hot;
}

TEST_F(ScrollOverlayTest, HitTestFindsTheArrowsFirstWithInclusiveBounds) {
  QWidget overlay;
  overlay.resize(17, 120);
  const ScrollParts parts = OverlayParts(Qt::Vertical, overlay.size(), Bar(false), kScrollLook);
  // The hit test takes screen coordinates, so every local point is shifted by the overlay's global
  // origin.
  const QPoint origin = overlay.mapToGlobal(QPoint(0, 0));
  struct Case {
    QPoint at;
    int part;
  };
  // On a height of 120 the second arrow starts at 120 - 17 = 103. The thumb's bounds reach 18
  // across, one past the widget's 17 pixels, so (18, 60) still hits, while (5, 61) is just past
  // its end. Column 0 belongs to no part, and (8, 25) is track between the first arrow and the
  // thumb.
  const Case cases[] = {
      {{1, 1}, kPartFirstArrow},     {{15, 17}, kPartFirstArrow}, {{1, 103}, kPartSecondArrow},
      {{15, 119}, kPartSecondArrow}, {{5, 30}, kPartThumb},       {{18, 60}, kPartThumb},
      {{5, 61}, kPartNone},          {{0, 40}, kPartNone},        {{8, 25}, kPartNone},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HitTestScrollOverlay(&overlay, parts, origin + c.at), c.part)
        << c.at.x() << "," << c.at.y();
  }
  // The horizontal's second arrow ends 4 before the right edge.
  const ScrollParts across = OverlayParts(Qt::Horizontal, {150, 17}, Bar(false), kScrollLook);
  EXPECT_EQ(across.secondArrow, (PartRect{133, 1, 146, 16}));
  EXPECT_EQ(across.thumb, (PartRect{30, 1, 60, 18}));
}

TEST_F(ScrollOverlayTest, HiddenOverlayIsShownOverItsBarOnceTheBarAppears) {
  auto* list = add<QListWidget>({20, 40, 160, 120});
  // Installed before showing, so that the overlay can be seen hidden at its starting geometry.
  // skinAndShow installs a second time on the same window, and the pointer taken here is used
  // afterwards, so that call has to keep the existing overlay.
  InstallSkin(window_.get());
  auto& entry = static_cast<ListSkinRecord&>(**record().lists.at(1));
  QWidget* overlay = entry.verticalOverlay;
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->isHidden());
  EXPECT_EQ(overlay->geometry(), QRect(0, 0, 10, 10));
  EXPECT_EQ(overlay->property(prop::kMngdZct).value<QObject*>(), list);
  EXPECT_EQ(IndexProperty(overlay, prop::kHwFuId), 1);
  skinAndShow();
  EXPECT_FALSE(overlay->isVisible());

  // Thirty rows do not fit into 120 pixels, so the bar appears once events are processed. The bar
  // is a descendant of the list while the overlay is placed in window coordinates, hence the mapTo
  // in the comparison.
  for (int i = 0; i < 30; ++i) list->addItem(QStringLiteral("型号 %1").arg(i));
  settle();
  const QScrollBar* bar = list->verticalScrollBar();
  ASSERT_TRUE(bar->isVisible());
  EXPECT_TRUE(overlay->isVisible());
  EXPECT_EQ(overlay->geometry(), QRect(bar->mapTo(window_.get(), QPoint(0, 0)), bar->size()));
  EXPECT_EQ(bar->width(), 17);

  // The overlay follows its control.
  list->move(40, 60);
  settle();
  EXPECT_EQ(overlay->geometry(), QRect(bar->mapTo(window_.get(), QPoint(0, 0)), bar->size()));
}

TEST_F(ScrollOverlayTest, EditHiddenAtInstallationShowsItsOverlayWithItself) {
  auto* edit = add<QPlainTextEdit>({20, 40, 200, 100});
  // With the bar always on, the overlay's visibility depends on the edit alone and not on how much
  // text it holds.
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit->hide();
  skinAndShow();
  auto& entry = static_cast<EditSkinRecord&>(**record().edits.at(1));
  QWidget* overlay = entry.verticalOverlay;
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(entry.horizontalOverlay, nullptr) << "no horizontal scroll style";
  EXPECT_FALSE(overlay->isVisible());
  edit->show();
  settle();
  EXPECT_TRUE(overlay->isVisible());
  const QScrollBar* bar = edit->verticalScrollBar();
  EXPECT_EQ(overlay->geometry(), QRect(bar->mapTo(window_.get(), QPoint(0, 0)), bar->size()));
  edit->hide();
  settle();
  EXPECT_FALSE(overlay->isVisible());
}

TEST_F(ScrollOverlayTest, OverlaysAreRenumberedAndLeaveWithTheirWindow) {
  QWidget first(nullptr, Qt::Window | Qt::FramelessWindowHint);
  first.resize(200, 200);
  // This window takes index 1, so the controls and overlays of the test's own window start at 2
  // and must drop to 1 when it leaves.
  InstallSkin(&first);
  auto* list = add<QListWidget>({20, 40, 160, 120});
  skinAndShow();
  auto& entry = static_cast<ListSkinRecord&>(**record().lists.at(1));
  // A QPointer turns null when its widget is destroyed, so the last check proves that the overlay
  // is deleted and not merely hidden.
  const QPointer<QWidget> overlay = entry.verticalOverlay;
  EXPECT_EQ(IndexProperty(overlay, prop::kHwFuId), 2);
  UninstallSkin(&first);
  EXPECT_EQ(IndexProperty(overlay, prop::kHwFuId), 1);
  EXPECT_EQ(IndexProperty(list, prop::kHwFuId), 1);
  // A window that stays alive but leaves the engine takes its overlays off its controls.
  UninstallSkin(window_.get());
  EXPECT_TRUE(overlay.isNull());
  EXPECT_EQ(ProcProperty(list), nullptr);
}

TEST_F(ScrollOverlayTest, MouseOverTheDownArrowHighlightsThatButtonOnly) {
  auto* list = add<QListWidget>({20, 40, 160, 120});
  for (int i = 0; i < 30; ++i) list->addItem(QStringLiteral("型号 %1").arg(i));
  skinAndShow();
  auto& entry = static_cast<ListSkinRecord&>(**record().lists.at(1));
  QWidget* overlay = entry.verticalOverlay;
  const QRect place = overlay->geometry();
  const QImage before = screen().copy(place);
  QScrollBar* bar = list->verticalScrollBar();
  // The move goes to the bar, not to the overlay, and 8 from the end falls inside the second
  // arrow's 17 pixels. The part's place is read from the record afterwards, and everything above
  // it must stay as it was.
  QTest::mouseMove(bar, QPoint(8, bar->height() - 8));
  settle();
  const QImage downHot = screen().copy(place);
  const PartRect down = entry.verticalParts.secondArrow;
  EXPECT_NE(downHot.copy(1, down.top, 15, 15), before.copy(1, down.top, 15, 15));
  EXPECT_EQ(downHot.copy(0, 0, 17, down.top), before.copy(0, 0, 17, down.top));

  // Over the track nothing is hot.
  QTest::mouseMove(bar, QPoint(8, bar->height() - 30));
  settle();
  EXPECT_EQ(screen().copy(place), before);
}

}  // namespace
}  // namespace tarvelo

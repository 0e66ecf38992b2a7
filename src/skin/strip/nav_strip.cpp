/*
 * Carries out the application's calls on a navigation strip. Create registers a record in the
 * shared strip list and writes its 1-based index onto the canvas; the other operations look the
 * record up again through that index. Changes to the set of tabs go through LayoutTabs and a full
 * repaint at the next paint event, while a change to one tab's look is drawn at once with DrawTab.
 * The tabs and rects lists run in parallel and must keep the same length and order.
 */
#include "skin/strip/nav_strip.h"

#include "skin/core/skin_properties.h"
#include "skin/core/skin_state.h"
#include "skin/strip/nav_strip_filter.h"
#include "skin/strip/nav_strip_hover.h"
#include "skin/strip/nav_strip_layout.h"
#include "skin/strip/nav_strip_look.h"
#include "skin/strip/nav_strip_painter.h"

namespace tarvelo {
namespace {

// The strip leaves with its canvas; the strips behind it move down one place, and so do their
// canvases' Hw_lbID.
void RemoveStripOf(const QObject* canvas) {
  auto& strips = NavStripList();
  for (int i = 1; i <= strips.size(); ++i) {
    if ((*strips.at(i))->canvas != canvas) continue;
    strips.removeAt(i);
    // After the removal, place i holds the strip that followed, so renumbering starts there:
    // taking strip 2 out of 4 turns the old 3 and 4 into 2 and 3. A canvas with a stale number
    // would lead record() to another strip.
    for (int j = i; j <= strips.size(); ++j)
      SetIndexProperty((*strips.at(j))->canvas, prop::kHwLbId, j);
    return;
  }
}

// Draws nothing itself: the flag makes the filter rebuild the whole buffer when the paint event
// requested by update() arrives.
void Invalidate(NavStripRecord& strip) {
  strip.needsFullRepaint = true;
  strip.canvas->update();
}

}  // namespace

NavStripRecord* NavStrip::record() const {
  return NavStripOf(canvas_);
}

// Gives null both without a strip and for a bad index, so the getters need only one check.
NavTab* NavStrip::findTab(int index) const {
  NavStripRecord* strip = record();
  return strip ? strip->tabs.at(index) : nullptr;
}

bool NavStrip::SetClickHandler(NavTabHandler routine) {
  NavStripRecord* strip = record();
  if (!strip) return false;
  strip->clickHandler = std::move(routine);
  return true;
}

bool NavStrip::SetBadgeHandler(NavTabHandler routine) {
  NavStripRecord* strip = record();
  if (!strip) return false;
  strip->badgeHandler = std::move(routine);
  return true;
}

bool NavStrip::Refresh() {
  NavStripRecord* strip = record();
  if (!strip) return false;
  Invalidate(*strip);
  return true;
}

int NavStrip::Create(QWidget* canvas, int tileWidth, int tileHeight, Colour labelColour,
                     Colour backgroundColour, int backgroundAlpha, bool pageMode, int orientation) {
  if (!canvas) return 0;
  auto record = std::make_unique<NavStripRecord>();
  NavStripRecord& strip = *record;
  strip.canvas = canvas;
  strip.tileWidth = tileWidth;
  strip.tileHeight = tileHeight;
  strip.labelColour = labelColour;
  strip.backgroundColour = backgroundColour;
  strip.backgroundAlpha = backgroundAlpha;
  strip.pageMode = pageMode;
  strip.orientation = orientation;
  strip.canvasWidth = canvas->width();
  strip.canvasHeight = canvas->height();
  strip.filter = std::make_unique<NavStripFilter>(strip);
  // Moving the unique_ptr leaves the record where it is on the heap, so the strip reference here
  // and the one held by the filter stay valid.
  const int n = NavStripList().append(std::move(record));

  SetIndexProperty(canvas, prop::kHwFuId, OwningWindowIndex(canvas));
  SetIndexProperty(canvas, prop::kHwLbId, n);
  canvas->setMouseTracking(true);
  canvas->installEventFilter(strip.filter.get());
  strip.previousProc = strip.filter.get();
  SetProcProperty(canvas, strip.filter.get());
  // The list owns the record and the record owns the filter, so this removal also ends the filter
  // and its timer. The widget is already being torn down at this point, and its pointer serves
  // just to find the record.
  QObject::connect(canvas, &QObject::destroyed, [canvas] { RemoveStripOf(canvas); });
  canvas_ = canvas;
  return n;
}

bool NavStrip::AddTab(const QByteArray& image, const QString& label, int style,
                      const QString& tooltipText, bool hasBadge, bool toggles, bool selected,
                      int width, int height, QWidget* page, int position,
                      const QString& imageFileName) {
  NavStripRecord* strip = record();
  if (!strip) return false;
  NavTab tab;
  if (imageFileName.isEmpty()) tab.image = image;
  tab.imageFileName = imageFileName;
  tab.label = label;
  tab.style = style;
  tab.tooltipText = tooltipText;
  tab.hasBadge = hasBadge;
  // Page mode and toggling exclude each other, and an initial selection is kept just where one of
  // them gives it a meaning.
  tab.toggles = toggles && !strip->pageMode;
  tab.selected = selected && (strip->pageMode || tab.toggles);
  tab.page = page;
  tab.tileSize =
      QSizeF(width > 0 ? width : strip->tileWidth, height > 0 ? height : strip->tileHeight);
  if (hasBadge) {
    // The offset is measured from the tile's left edge, so it stays right when LayoutTabs moves
    // the tile; InBadge adds the tile's x.
    tab.badgeOffsetX = static_cast<int>(tab.tileSize.width()) - kNavStripLook.badgeSize -
                       kNavStripLook.badgeMargin;
    tab.badgeSize = kNavStripLook.badgeSize;
  }

  // OneBasedList only appends, so an insertion rebuilds both parallel lists.
  const int count = strip->tabs.size();
  // With 3 tabs, position 2 inserts before tab 2, while 0, 4 or a negative number gives 4, the
  // place after the last.
  const int at = position >= 1 && position <= count ? position : count + 1;
  OneBasedList<NavTab> tabs;
  OneBasedList<QRectF> rects;
  // The loop runs one step past the old count so that an appended tab gets its turn. With 3 tabs
  // and at 2, the new order is old 1, new, old 2, old 3.
  for (int i = 1; i <= count + 1; ++i) {
    if (i == at) {
      tabs.append(tab);
      rects.append(QRectF(QPointF(0, 0), tab.tileSize));
    }
    if (i <= count) {
      tabs.append(*strip->tabs.at(i));
      rects.append(*strip->rects.at(i));
    }
  }
  strip->tabs = std::move(tabs);
  strip->rects = std::move(rects);
  LayoutTabs(*strip, kNavStripLook);

  // Page mode allows one selected tab, so the flags of the others are cleared before the new tab's
  // own flag is set again.
  if (strip->pageMode && tab.selected) {
    for (NavTab& other : strip->tabs) other.selected = false;
    strip->tabs.at(at)->selected = true;
    strip->selectedTab = at;
  }
  Invalidate(*strip);
  return true;
}

bool NavStrip::AddSeparator(int tab) {
  NavStripRecord* strip = record();
  if (!strip || !strip->tabs.contains(tab)) return false;
  strip->separators.push_back(tab);
  return true;
}

bool NavStrip::RemoveTab(int tab) {
  NavStripRecord* strip = record();
  if (!strip || !strip->tabs.contains(tab)) return false;
  strip->tabs.removeAt(tab);
  strip->rects.removeAt(tab);
  // These fields hold tab indexes too, and 0 stands for no tab.
  strip->pressedTab = 0;
  strip->hoveredTab = 0;
  strip->selectedTab = 0;
  // The fades name tabs by index, which the removal has shifted.
  strip->fadeIn = {};
  strip->fadeOut = {};
  LayoutTabs(*strip, kNavStripLook);
  Invalidate(*strip);
  return true;
}

// Only stores the settings and requests no repaint; Refresh() has the whole picture rebuilt
// afterwards.
bool NavStrip::SetLabelStyle(const QString& fontFace, int fontSize, Colour textColour,
                             Colour effectColour, bool halo) {
  NavStripRecord* strip = record();
  if (!strip) return false;
  strip->fontFace = fontFace;
  strip->fontSize = fontSize;
  strip->labelTextColour = textColour;
  strip->labelEffectColour = effectColour;
  strip->labelGlow = true;
  strip->labelHalo = halo;
  return true;
}

bool NavStrip::SelectTab(int tab, bool state) {
  NavStripRecord* strip = record();
  if (!strip || !strip->tabs.contains(tab)) return false;
  // Outside page mode this only sets the flag: nothing is drawn and the click handler is not
  // called.
  if (!strip->pageMode) {
    strip->tabs.at(tab)->selected = state;
    return true;
  }
  // In page mode the state argument plays no part. SelectPage returns the draw for the tab that
  // lost the selection, so the chosen tab is drawn separately below.
  for (const TabDraw& draw : SelectPage(*strip, tab))
    DrawTab(*strip, draw.tab, draw.alpha, draw.pressed, kNavStripLook);
  DrawTab(*strip, tab, 0, false, kNavStripLook);
  // The handler also runs when the tab was already selected, unlike a mouse click on the current
  // page's tab. It is called through a copy, because the routine may set another handler while it
  // runs, and the strip is not touched afterwards.
  if (strip->clickHandler) {
    const NavTabHandler handler = strip->clickHandler;
    handler(tab);
  }
  return true;
}

bool NavStrip::IsTabSelected(int tab) const {
  const NavTab* t = findTab(tab);
  return t && t->selected;
}

bool NavStrip::IsTabHidden(int tab) const {
  const NavTab* t = findTab(tab);
  return t && t->hidden;
}

bool NavStrip::IsTabDisabled(int tab) const {
  const NavTab* t = findTab(tab);
  return t && t->disabled;
}

// Fractions are cut off, not rounded. A hidden tab gives an empty rectangle, since LayoutTabs
// gives it no size.
QRect NavStrip::GetTabRect(int tab) const {
  const NavStripRecord* strip = record();
  if (!strip || !strip->rects.contains(tab)) return {};
  const QRectF& r = *strip->rects.at(tab);
  return QRect(static_cast<int>(r.x()), static_cast<int>(r.y()), static_cast<int>(r.width()),
               static_cast<int>(r.height()));
}

bool NavStrip::SetLabelFromSkin(bool fromSkin) {
  NavStripRecord* strip = record();
  if (!strip) return false;
  strip->labelFromSkin = fromSkin;
  return true;
}

bool NavStrip::SetTabContent(int tab, const QByteArray& image, const QString& label,
                             const QString& tooltipText, const QString& imageFileName) {
  NavStripRecord* strip = record();
  if (!strip || !strip->tabs.contains(tab)) return false;
  NavTab& t = *strip->tabs.at(tab);
  // A file name takes precedence over the bytes, as in AddTab, so a tab does not keep both
  // sources.
  t.image = imageFileName.isEmpty() ? image : QByteArray();
  t.imageFileName = imageFileName;
  t.label = label;
  t.tooltipText = tooltipText;
  DrawTab(*strip, tab, 0, false, kNavStripLook);
  return true;
}

QString NavStrip::GetTabLabel(int tab) const {
  const NavTab* t = findTab(tab);
  return t ? t->label : QString();
}

bool NavStrip::SetTabDisabled(int tab, bool disabled) {
  NavStripRecord* strip = record();
  if (!strip || !strip->tabs.contains(tab)) return false;
  // The flag also takes the tab out of HitTest, so hovering and clicking pass it by while its
  // tooltip still works.
  strip->tabs.at(tab)->disabled = disabled;
  DrawTab(*strip, tab, 0, false, kNavStripLook);
  return true;
}

bool NavStrip::SetTabHidden(int tab, bool hidden) {
  NavStripRecord* strip = record();
  if (!strip || !strip->tabs.contains(tab)) return false;
  strip->tabs.at(tab)->hidden = hidden;
  // Hiding or showing a tab shifts those behind it, so one DrawTab would not be enough here.
  LayoutTabs(*strip, kNavStripLook);
  Invalidate(*strip);
  return true;
}

QImage NavStrip::GetBuffer() const {
  const NavStripRecord* strip = record();
  return strip ? strip->buffer : QImage();
}

}  // namespace tarvelo

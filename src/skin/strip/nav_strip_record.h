#pragma once

#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "skin/core/hover_fade.h"
#include "skin/core/one_based_list.h"
#include "skin/core/skin_records.h"

namespace tarvelo {

class NavStripFilter;

// A routine of the application taking a 1-based tab index; its result is ignored.
using NavTabHandler = std::function<void(int tab)>;

inline constexpr int kNavTabIconAboveLabel = 0;  // the only tab style this program uses
inline constexpr int kNavStripHorizontal = 0;
inline constexpr int kNavStripVertical = 1;

struct NavTab {
  QByteArray image;       // encoded PNG or JPEG
  QString imageFileName;  // when not empty, the image is an icon loaded from this file
  QString label;
  int style = kNavTabIconAboveLabel;
  QString tooltipText;
  bool hasBadge = false;
  bool toggles = false;
  bool selected = false;  // the page shown in page mode, or the on state of a toggling tab
  int badgeOffsetX = 0;
  int badgeSize = 0;
  QPointer<QWidget> page;  // page mode only
  bool disabled = false;
  bool hidden = false;
  // The size the tile was added with; a hidden tab lies out at zero size and gets it back.
  QSizeF tileSize;
};

struct NavStripRecord {
  QWidget* canvas = nullptr;       // the record lives exactly as long as the canvas
  QPointer<QObject> previousProc;  // the strip's event filter, also in Hw_hProc
  int tileWidth = 0;
  int tileHeight = 0;
  int canvasWidth = 0;
  int canvasHeight = 0;
  Colour labelColour = 0;
  bool labelFromSkin = false;
  Colour backgroundColour = 0;  // 0 means no fill
  int backgroundAlpha = 255;
  OneBasedList<NavTab> tabs;
  std::vector<int> separators;  // a separator line follows each listed tab
  int pressedTab = 0;
  OneBasedList<QRectF> rects;  // tile rectangles in canvas coordinates, parallel to tabs
  int hoveredTab = 0;
  NavTabHandler clickHandler;
  NavTabHandler badgeHandler;
  int badgeSize = 13;
  bool needsFullRepaint = true;
  bool pageMode = false;
  int selectedTab = 0;
  int lastClickedTab = 0;
  QImage buffer;  // the canvas's backdrop with the tiles drawn on it
  bool labelHalo = false;
  bool labelGlow = false;
  Colour labelTextColour = 0;
  Colour labelEffectColour = 0xFFFFFF;
  QString fontFace = QStringLiteral("宋体");
  int fontSize = 12;
  int orientation = kNavStripHorizontal;
  FadeState fadeIn;  // (tab, step)
  FadeState fadeOut;
  bool mouseTracked = false;
  bool mouseDown = false;

  std::unique_ptr<NavStripFilter> filter;  // owns the fade timer; Qt's stand-in for subclassing

  NavStripRecord();
  ~NavStripRecord();
  NavStripRecord(const NavStripRecord&) = delete;
  NavStripRecord& operator=(const NavStripRecord&) = delete;
};

// Every strip of the program, 1-based; a strip's index is its canvas's Hw_lbID.
OneBasedList<std::unique_ptr<NavStripRecord>>& NavStripList();

// The strip whose canvas this is, found through its Hw_lbID; nullptr when there is none.
NavStripRecord* NavStripOf(const QWidget* canvas);

}  // namespace tarvelo

#pragma once

#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include "skin/strip/nav_strip_record.h"

namespace tarvelo {

// The navigation icon strip: turns a plain canvas of a skinned window into a row (or column) of
// icon tiles with labels, a hover fade, a pressed look, grey disabled tiles and tooltips, and
// reports clicks to the application with the 1-based tab index.
//
// The object holds only its canvas; every operation finds the strip's record through the
// canvas's Hw_lbID, and answers false (0, "", an empty rectangle) and changes nothing when there
// is no such strip or the tab index is bad. Operations in the order of the strip's table.
class NavStrip {
 public:
  NavStrip() = default;
  NavStrip(const NavStrip&) = default;
  NavStrip& operator=(const NavStrip&) = default;

  bool SetClickHandler(NavTabHandler routine);
  bool SetBadgeHandler(NavTabHandler routine);
  // The picture is rebuilt at the next paint.
  bool Refresh();
  // Makes `canvas` a strip and returns its index in the strip list. The canvas gets Hw_lbID
  // (that index), Hw_FuID (its window's record) and Hw_hProc (the strip's event filter).
  int Create(QWidget* canvas, int tileWidth, int tileHeight, Colour labelColour,
             Colour backgroundColour = 0, int backgroundAlpha = 255, bool pageMode = false,
             int orientation = kNavStripHorizontal);
  // width and height 0 take the strip's tile size; position 0 (or one past the end) appends,
  // 1..count inserts before that tab.
  bool AddTab(const QByteArray& image, const QString& label, int style, const QString& tooltipText,
              bool hasBadge = false, bool toggles = false, bool selected = false, int width = 0,
              int height = 0, QWidget* page = nullptr, int position = 0,
              const QString& imageFileName = {});
  bool AddSeparator(int tab);
  bool RemoveTab(int tab);
  bool SetLabelStyle(const QString& fontFace, int fontSize = 13, Colour textColour = 0,
                     Colour effectColour = 0xFFFFFF, bool halo = false);
  bool SelectTab(int tab, bool state);
  bool IsTabSelected(int tab) const;
  bool IsTabHidden(int tab) const;
  bool IsTabDisabled(int tab) const;
  QRect GetTabRect(int tab) const;
  bool SetLabelFromSkin(bool fromSkin = true);
  bool SetTabContent(int tab, const QByteArray& image, const QString& label,
                     const QString& tooltipText, const QString& imageFileName = {});
  QString GetTabLabel(int tab) const;
  bool SetTabDisabled(int tab, bool disabled = true);
  bool SetTabHidden(int tab, bool hidden);
  // The strip's picture: the canvas's backdrop with the tiles drawn on it.
  QImage GetBuffer() const;

  QWidget* canvas() const { return canvas_; }

 private:
  NavStripRecord* record() const;
  NavTab* findTab(int index) const;

  QPointer<QWidget> canvas_;
};

}  // namespace tarvelo

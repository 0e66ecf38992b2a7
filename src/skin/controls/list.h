#pragma once

// The list family skin (list boxes, report-style list views, tree views, date pickers): its
// record and its handling of the control (ListWindowProc). The controls paint their own content
// over the veil; the skin paints the frame and keeps the scroll overlays over the scroll bars.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>

#include "skin/controls/list_look.h"
#include "skin/controls/scroll.h"
#include "skin/controls/scroll_follow.h"
#include "skin/core/skin_records.h"

namespace tarvelo {

inline constexpr int kHoverFamilyList = 4;

struct ListSkinRecord : ControlSkinRecord {
  bool focused = false;
  bool hot = false;
  bool arrowKeyDown = false;
  QPointer<QWidget> verticalOverlay;  // none for date pickers
  QPointer<QWidget> horizontalOverlay;
  ScrollParts verticalParts;
  ScrollParts horizontalParts;
  bool contentDirty = true;
  bool hoverTracked = false;

  ~ListSkinRecord() override;
};

std::unique_ptr<ControlSkinRecord> MakeListRecord(QWidget* control);
QObject* AttachListSkin(QWidget* control);

class ListFilter : public QObject {
  Q_OBJECT
 public:
  ListFilter(SkinWindowRecord& owner, ListSkinRecord& list, QWidget* control);

  bool eventFilter(QObject* watched, QEvent* event) override;

  // PaintListFrame outside a paint, with the record's hot and focused states.
  void paintFrame();

 private:
  bool onControlEvent(QEvent* event);
  void onViewportEvent(QEvent* event);
  void onScrollBarEvent(QObject* watched, QEvent* event);
  bool paintContent();
  bool paintDatePicker(QPaintEvent* event);
  void paintVeil(QWidget* target, const QRect& client);
  void showFrame(const QImage& frame);
  void onMouseMove();
  void placeOverlays();
  void repaintOverlays();
  ScrollOverlayFields overlays();

  SkinWindowRecord& owner_;
  ListSkinRecord& list_;
  const ListLook& look_;
  QWidget* control_;
  QWidget* viewport_ = nullptr;  // where a scroll area's content is painted
};

}  // namespace tarvelo

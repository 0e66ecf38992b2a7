#pragma once

// The header skin: headers of report list views and free-standing ones. Its record, and the
// handling of the header (HeaderWindowProc), whose items Qt paints and hit-tests on its viewport.

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

#include "skin/controls/header_look.h"
#include "skin/core/skin_records.h"

namespace tarvelo {

inline constexpr int kHeaderHoverFamily = 9;

struct HeaderSkinRecord : ControlSkinRecord {
  bool hot = false;
  int hotItem = 0;
  int paintedHotItem = 0;
  bool buttons = false;
  int pressedItem = 0;
  bool buttonDown = false;
  QString fontFace = QStringLiteral("宋体");
  int fontStyle = 0;
  int fontSize = 12;
  // The model whose decoration role holds the item pictures: Qt's image list of a header.
  QPointer<QAbstractItemModel> imageList;
};

std::unique_ptr<ControlSkinRecord> MakeHeaderRecord(QWidget* control);
QObject* AttachHeaderSkin(QWidget* control);

class HeaderFilter : public QObject {
  Q_OBJECT
 public:
  HeaderFilter(HeaderSkinRecord& record, QHeaderView* header);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void paint();
  void onMouseMove(QPoint at);
  void onLeave();
  SkinWindowRecord* owner() const;

  HeaderSkinRecord& record_;
  QHeaderView* header_;
  const HeaderLook& look_;
};

}  // namespace tarvelo

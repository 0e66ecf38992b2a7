#pragma once

// The toolbar skin: its record and its handling of the toolbar (ToolbarWindowProc). The platform's
// toolbar buttons are no windows; Qt's tool buttons and separators are, so the skin paints them
// on the toolbar, keeps them from painting themselves, and takes their mouse input as the
// toolbar's.

#include <QObject>
#include <QString>
#include <QToolBar>
#include <QWidget>

#include <memory>

#include "skin/controls/toolbar_look.h"
#include "skin/core/skin_records.h"

namespace tarvelo {

struct ToolbarSkinRecord : ControlSkinRecord {
  QString fontFace = QStringLiteral("宋体");
  int fontSize = 12;
  int fontStyle = 0;
  bool cacheStale = true;
  bool mouseTracked = false;
};

std::unique_ptr<ControlSkinRecord> MakeToolbarRecord(QWidget* control);
QObject* AttachToolbarSkin(QWidget* control);

class ToolbarFilter : public QObject {
  Q_OBJECT
 public:
  ToolbarFilter(ToolbarSkinRecord& record, QToolBar* toolbar);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool onToolbarEvent(QEvent* event);
  bool onPartEvent(QEvent* event);
  void watchPart(QObject* part);
  void paint();
  SkinWindowRecord* owner() const;

  ToolbarSkinRecord& record_;
  QToolBar* toolbar_;
  const ToolbarLook& look_;
};

}  // namespace tarvelo

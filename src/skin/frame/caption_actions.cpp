/*
 * Turns a caption button press into a change of the record's state and an action on the window.
 * DoCaptionButton looks the button up and, for the window buttons, passes a command to
 * SendSystemCommand, which sets the record's flags before it touches the window or its
 * WindowFrame. The other buttons run their own click routine instead.
 */
#include "skin/frame/caption_actions.h"

#include <QScreen>

#include "skin/frame/window_frame.h"

namespace tarvelo {

namespace {

const QString kMaximizeTip = QStringLiteral("最大化");
const QString kRestoreTip = QStringLiteral("还原");

}  // namespace

void SendSystemCommand(SkinWindowRecord& record, SystemCommand command) {
  if (record.window == nullptr) return;
  QWidget* window = record.window;
  WindowFrame* frame = WindowFrame::of(window);
  switch (command) {
    case SystemCommand::kClose:
      window->close();
      return;
    case SystemCommand::kMaximize:
      record.maximized = true;
      record.fullRepaint = true;
      if (frame != nullptr) frame->maximizeToWorkArea();
      return;
    case SystemCommand::kRestore:
      record.fullRepaint = true;
      record.minimized = false;
      // A minimised window only comes back from the taskbar; its geometry from before maximising
      // is put back only when it was not minimised.
      if (window->isMinimized()) {
        window->showNormal();
      } else if (frame != nullptr) {
        frame->restoreNormalGeometry();
      }
      return;
    case SystemCommand::kMinimize:
      record.fullRepaint = true;
      record.minimized = true;
      window->showMinimized();
      return;
  }
}

void DoCaptionButton(SkinWindowRecord& record, int button) {
  CaptionButton* b = record.captionButtons.at(button);
  if (b == nullptr) return;
  switch (b->kind) {
    case CaptionButtonKind::kClose:
      SendSystemCommand(record, SystemCommand::kClose);
      return;
    case CaptionButtonKind::kMaximizeRestore: {
      record.fullRepaint = true;
      // The old state is read before the flag flips, since it picks both the tooltip and the
      // command. The tooltip names what the next click will do: a maximised window gets restored,
      // and its button then offers kMaximizeTip.
      const bool restore = record.maximized;
      record.maximized = !restore;
      record.minimized = false;
      b->tooltipText = restore ? kMaximizeTip : kRestoreTip;
      SendSystemCommand(record, restore ? SystemCommand::kRestore : SystemCommand::kMaximize);
      return;
    }
    case CaptionButtonKind::kMinimize:
      record.minimized = true;
      SendSystemCommand(record, SystemCommand::kMinimize);
      return;
    case CaptionButtonKind::kMainMenu:
    case CaptionButtonKind::kHelp:
    case CaptionButtonKind::kCustom:
      // A button may have no routine set, and a click on it then does nothing.
      if (b->clickRoutine != nullptr) b->clickRoutine();
      return;
  }
}

int MaximizeRestoreButton(const SkinWindowRecord& record) {
  for (int i = 1; i <= record.captionButtons.size(); ++i) {
    // The first match wins if several buttons have this kind.
    if (record.captionButtons.at(i)->kind == CaptionButtonKind::kMaximizeRestore) return i;
  }
  return 0;
}

}  // namespace tarvelo

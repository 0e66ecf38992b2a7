#pragma once

// What the caption buttons and the window's system commands do.

#include "skin/core/skin_records.h"

namespace tarvelo {

enum class SystemCommand { kClose, kMaximize, kRestore, kMinimize };

// Records the command's effect on the record's state and carries it out: close runs the window's
// own close handling, maximise fills the screen's available area, restore returns to the
// geometry before maximising (or from the taskbar), minimise iconifies.
void SendSystemCommand(SkinWindowRecord& record, SystemCommand command);

// The action of caption button `button`; a button without an action does nothing.
void DoCaptionButton(SkinWindowRecord& record, int button);

// The index of the MaximizeRestore button, or 0.
int MaximizeRestoreButton(const SkinWindowRecord& record);

}  // namespace tarvelo

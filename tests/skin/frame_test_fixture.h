#pragma once

#include <vector>

#include "skin/core/skin_properties.h"
#include "skin/core/skin_records.h"
#include "skin/core/skin_state.h"
#include "skin/frame/caption_layout.h"
#include "skin/frame/frame_look.h"

namespace tarvelo {

// A record with caption buttons of the given kinds (Close 38 x 18, the others 26 x 18), laid out
// for a client width, without any window: enough for the frame's geometry and state machines.
inline SkinWindowRecord RecordWithButtons(const std::vector<CaptionButtonKind>& kinds,
                                          int clientWidth) {
  SkinWindowRecord record;
  for (CaptionButtonKind kind : kinds) {
    CaptionButton button;
    button.kind = kind;
    button.width = kind == CaptionButtonKind::kClose ? 38 : 26;
    button.height = 18;
    record.captionButtons.append(button);
  }
  record.buttonBoxWidth = CaptionButtonBoxWidth(record.captionButtons, kFrameLook);
  LayoutCaptionButtons(record, clientWidth, kFrameLook);
  return record;
}

inline constexpr auto kMin = CaptionButtonKind::kMinimize;
inline constexpr auto kMax = CaptionButtonKind::kMaximizeRestore;
inline constexpr auto kClose = CaptionButtonKind::kClose;

}  // namespace tarvelo

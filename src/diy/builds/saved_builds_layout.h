#pragma once

#include "platform/control_table.h"

namespace tarvelo {

inline constexpr char kSaveBuildCaption[] = "保存方案";
inline constexpr char kOpenBuildsCaption[] = "打开方案";

// The saved builds' controls in the configurator, in space its own controls leave free: the two
// buttons right of the platform hint, the line that tells what saving or restoring did right of
// the shop link.
// clang-format off
inline constexpr ControlSpec kSavedBuildsControls[] = {
    // name             kind                           parent   place and size         text
    {"按钮_保存方案",   ControlKind::Button,           nullptr, {696, 33, 84, 26},     kSaveBuildCaption},
    {"按钮_打开方案",   ControlKind::Button,           nullptr, {786, 33, 84, 26},     kOpenBuildsCaption},
    {"透明标签_方案",   ControlKind::TransparentLabel, nullptr, {344, 586, 526, 20},   ""},
};
// clang-format on

}  // namespace tarvelo

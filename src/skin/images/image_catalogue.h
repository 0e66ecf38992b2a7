#pragma once

#include <QByteArray>

#include <array>

#include "skin/images/embedded_images.h"

namespace tarvelo {

// The catalogue of the pictures behind EmbeddedImageBytes: file name and size of each, in the
// order of EmbeddedImage. The check mark's transparent pixels are white, because the theme tint
// reads colours without alpha and leaves only white alone.
struct EmbeddedImageInfo {
  EmbeddedImage id;
  const char* fileName;  // also the resource name under ":/skin/"
  int width;
  int height;
};

inline constexpr std::array<EmbeddedImageInfo, 21> kEmbeddedImages = {{
    {EmbeddedImage::kSkinBackground, "skin_background.jpg", 800, 158},
    {EmbeddedImage::kHelpGlyph, "caption_help.png", 26, 18},
    {EmbeddedImage::kMainMenuGlyph, "caption_main_menu.png", 26, 18},
    {EmbeddedImage::kMinimizeGlyph, "caption_minimize.png", 26, 18},
    {EmbeddedImage::kMaximizeGlyph, "caption_maximize.png", 26, 18},
    {EmbeddedImage::kRestoreGlyph, "caption_restore.png", 26, 18},
    {EmbeddedImage::kCloseGlyph, "caption_close.png", 38, 18},
    {EmbeddedImage::kCheckMark, "check_mark.png", 13, 12},
    {EmbeddedImage::kScrollArrowUp, "scroll_arrow_up.png", 7, 4},
    {EmbeddedImage::kScrollArrowDown, "scroll_arrow_down.png", 7, 4},
    {EmbeddedImage::kScrollArrowLeft, "scroll_arrow_left.png", 4, 7},
    {EmbeddedImage::kScrollArrowRight, "scroll_arrow_right.png", 4, 7},
    {EmbeddedImage::kSmallDownArrow, "strip_arrow_down.png", 7, 5},
    {EmbeddedImage::kTabIcon1, "tab_icon_home.png", 128, 128},
    {EmbeddedImage::kTabIcon2, "tab_icon_pc_build.png", 128, 128},
    {EmbeddedImage::kTabIcon3, "tab_icon_notebook.png", 128, 128},
    {EmbeddedImage::kTabIcon4, "tab_icon_phone.png", 128, 128},
    {EmbeddedImage::kTabIcon5, "tab_icon_contact.png", 128, 128},
    {EmbeddedImage::kTabIcon6, "tab_icon_activities.png", 128, 128},
    {EmbeddedImage::kTabIcon7, "tab_icon_logistics.png", 128, 128},
    {EmbeddedImage::kTabIcon8, "tab_icon_chat.png", 128, 128},
}};

constexpr const EmbeddedImageInfo& InfoOf(EmbeddedImage image) {
  return kEmbeddedImages[static_cast<std::size_t>(image)];
}

// Tab icon 1..8 of the main navigation strip; empty bytes for any other index.
QByteArray TabIconBytes(int index);

}  // namespace tarvelo

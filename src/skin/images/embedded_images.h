#pragma once

// The images the skin engine carries inside the program. Every image holds one picture; hot,
// pressed and disabled looks are drawn by code.

#include <QByteArray>

namespace tarvelo {

enum class EmbeddedImage {
  kSkinBackground,  // JPEG 800 x 158, the skin picture of this program
  kHelpGlyph,       // caption glyphs: PNG 26 x 18 ...
  kMainMenuGlyph,
  kMinimizeGlyph,
  kMaximizeGlyph,
  kRestoreGlyph,
  kCloseGlyph,  // ... and 38 x 18
  kCheckMark,   // 13 x 12
  kScrollArrowUp,
  kScrollArrowDown,
  kScrollArrowLeft,
  kScrollArrowRight,
  kSmallDownArrow,  // 7 x 5
  kTabIcon1,        // navigation tab icons, 128 x 128 each
  kTabIcon2,
  kTabIcon3,
  kTabIcon4,
  kTabIcon5,
  kTabIcon6,
  kTabIcon7,
  kTabIcon8,
};

// The encoded bytes of an embedded image. Implemented in src/skin/images/.
QByteArray EmbeddedImageBytes(EmbeddedImage image);

}  // namespace tarvelo

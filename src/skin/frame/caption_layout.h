#pragma once

// Where the caption's parts lie: the button box, each button's hit and drawing rectangles, the
// caption icon and text box, and the hit tests on them.

#include <QRect>

#include "skin/core/skin_records.h"
#include "skin/frame/frame_look.h"

namespace tarvelo {

// Places the box and the buttons' hit rectangles for a client width (see also the form in
// window_frame.h, which reads the width from the window).
void LayoutCaptionButtons(SkinWindowRecord& record, int clientWidth, const FrameLook& look);

// The box width InstallSkin gives a set of buttons: their widths, the gaps and a spare.
int CaptionButtonBoxWidth(const OneBasedList<CaptionButton>& buttons, const FrameLook& look);

// The caption button whose hit rectangle strictly holds the point, or 0.
int CaptionButtonAt(const SkinWindowRecord& record, int x, int y, const FrameLook& look);

// The box as the hover fade sees it: two pixels of slack on the left, from the top edge.
bool InButtonBox(const SkinWindowRecord& record, int x, int y);

// The box as a press sees it: a press there never drags or resizes the window.
bool InPressButtonBox(const SkinWindowRecord& record, int x, int y, const FrameLook& look);

// The rectangle a button is drawn into: one pixel left of its hit rectangle, glyph-sized.
QRect CaptionButtonDrawRect(const SkinWindowRecord& record, int button, const FrameLook& look);

QRect CaptionIconRect(const FrameLook& look);
QRect CaptionTextBox(const SkinWindowRecord& record, int clientWidth, const FrameLook& look);

}  // namespace tarvelo

#pragma once

// The caption's text and buttons, drawn into the window's WindowBuffer. The Draw functions paint
// with a painter already open on the buffer (a full repaint); the Paint functions redraw one part
// on their own and show only that part on the window (a rename, a fade step, a press).

#include <QPainter>
#include <QString>

#include "skin/core/skin_records.h"
#include "skin/frame/frame_look.h"

namespace tarvelo {

// The area a caption text repaint restores: from the icon to the end of the text box, stopping
// short of the button box so that a long title never runs under the buttons.
QRect CaptionTextArea(const SkinWindowRecord& record, int clientWidth, const FrameLook& look);

void DrawCaptionText(const SkinWindowRecord& record, QPainter& painter, const QString& text,
                     const FrameLook& look);
void PaintCaptionText(SkinWindowRecord& record, const QString& text, const FrameLook& look);

// What a redraw of one button touches on the window: the button and the separators either side.
QRect ButtonRepaintArea(const SkinWindowRecord& record, int button, const FrameLook& look);

// alpha 0 draws the normal look, 30..240 the hot look at that strength.
void DrawCaptionButton(const SkinWindowRecord& record, QPainter& painter, int button, bool pressed,
                       int alpha, const FrameLook& look);
void PaintCaptionButton(SkinWindowRecord& record, int button, bool pressed, int alpha,
                        const FrameLook& look);

}  // namespace tarvelo

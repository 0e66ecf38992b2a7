/*
 * Renders a skinned window into images held by its record and copies them to the screen.
 * RenderWindowBuffers starts from the cached body and border, sets aside bare copies of the
 * caption and status areas, then draws text, buttons and strip on top. PresentBuffer only reads
 * the result, so an ordinary paint is one image copy unless the screen is scaled. FullRepaint
 * renders and, when asked to present, also sets the mask and schedules an update.
 */
#include "skin/frame/frame_painter.h"

#include <QPainterPath>
#include <QPen>

#include "skin/core/skin_records.h"
#include "skin/core/skin_state.h"
#include "skin/frame/caption_painter.h"
#include "skin/frame/colour_answers.h"
#include "skin/frame/frame_look.h"
#include "skin/frame/status_strip.h"
#include "skin/frame/window_frame.h"
#include "skin/primitives/skin_colour.h"
#include "skin/primitives/skin_image_treatment.h"
#include "skin/primitives/skin_paths.h"
#include "skin/primitives/window_body.h"

namespace tarvelo {

namespace {

// The black line goes down first, two pixels wide, and the white one is laid one pixel further in,
// over its inner half. In a window 100 wide the outer path runs from 0 to 99 and the inner one
// from 1 to 98.
void DrawBorder(QPainter& painter, int width, int height, const FrameLook& look) {
  PixelCentreShift shift(painter);
  QPainterPath outer;
  RoundedRectPath(outer, 0, 0, width - 1, height - 1, look.outerBorderCorner);
  painter.strokePath(outer, QPen(QColorOf(0x000000, look.outerBorderAlpha), look.outerBorderPen));
  QPainterPath inner;
  RoundedRectPath(inner, 1, 1, width - 3, height - 3, look.innerBorderCorner);
  painter.strokePath(inner, QPen(QColorOf(0xFFFFFF, look.innerBorderAlpha), look.innerBorderPen));
}

// The window body with its border, rendered again only when what it is drawn from changed: the
// stretched skin image is the dearest part of a full repaint.
const QImage& BodyAndBorder(SkinWindowRecord& record, const FrameLook& look) {
  PictureKey inputs;
  AddWindowBodyInputs(inputs, record);
  // The look counts by its address: another FrameLook gives another picture, but values changed
  // inside the same object would not be noticed here.
  inputs << record.captionOn << quint64(quintptr(&look));
  if (const QImage* kept = record.body.find(inputs)) return *kept;
  const int w = record.window->width();
  const int h = record.window->height();
  QImage body = NewBufferBitmap(w, h);
  {
    QPainter painter(&body);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintWindowBody(record, painter);
    if (record.captionOn) DrawBorder(painter, w, h, look);
  }
  return record.body.keep(inputs, std::move(body));
}

}  // namespace

// Joins three rectangles, each wider and shorter than the next. For 100 x 40 with insets 2 and 1,
// row 0 spans x 2 to 97, row 1 spans 1 to 98 and rows 2 to 37 span the full 0 to 99; the bottom
// mirrors the top.
QRegion WindowMaskRegion(QSize client, const FrameLook& look) {
  const int w = client.width();
  const int h = client.height();
  const int outer = look.maskOuterInset;
  const int inner = look.maskInnerInset;
  // At four pixels or less in either direction an inset rectangle would be empty, so the area
  // stays uncut.
  if (w <= 2 * outer || h <= 2 * outer) return QRegion(0, 0, w, h);
  QRegion region(0, outer, w, h - 2 * outer);
  region += QRect(inner, inner, w - 2 * inner, h - 2 * inner);
  region += QRect(outer, 0, w - 2 * outer, h);
  return region;
}

void ApplyWindowMask(SkinWindowRecord& record, const FrameLook& look) {
  const QRegion region = WindowMaskRegion(record.window->size(), look);
  if (record.window->mask() != region) record.window->setMask(region);
}

void RenderWindowBuffers(SkinWindowRecord& record, const FrameLook& look) {
  if (record.window == nullptr) return;
  const int w = record.window->width();
  const int h = record.window->height();
  if (w <= 0 || h <= 0) return;
  // QImage shares its pixels, so this keeps the old picture for the comparison below without
  // copying it.
  const QImage previous = record.windowBuffer;
  // A deep copy, because text and buttons are painted into it and must not reach the cached body.
  record.windowBuffer = BodyAndBorder(record, look).copy();
  {
    QPainter painter(&record.windowBuffer);
    painter.setRenderHint(QPainter::Antialiasing);
    // The backdrops are taken before text, buttons and strip are drawn, so that these can later be
    // redrawn on bare body and border.
    if (record.captionOn)
      record.captionBackdrop = record.windowBuffer.copy(0, 0, w, record.captionHeight);
    record.statusBackdrop =
        record.statusHeight > 0 ? record.windowBuffer.copy(record.statusRect) : QImage();
    if (record.captionOn) {
      if (record.showCaptionText)
        DrawCaptionText(record, painter, record.window->windowTitle(), look);
      // Buttons are numbered from 1. The fresh picture shows them all at rest and the record has
      // to agree, since PresentCaptionButtons redraws from shownPressed and shownAlpha.
      for (int b = 1; b <= record.captionButtons.size(); ++b) {
        CaptionButton& button = *record.captionButtons.at(b);
        button.shownPressed = false;
        button.shownAlpha = 0;
        DrawCaptionButton(record, painter, b, false, 0, look);
      }
    }
    if (record.statusHeight > 0) DrawStatusStrip(record, painter, look);
  }
  // The same pixels again keep every control's kept picture (a repaint that changed nothing).
  if (record.windowBuffer != previous) ++record.backdropGeneration;
  record.compositeBuffer = record.windowBuffer.copy();
  ApplyColourAnswers(record);
  record.fullRepaint = false;
  record.installWidth = w;
  record.installHeight = h;
}

void FullRepaint(SkinWindowRecord& record, bool present) {
  RenderWindowBuffers(record, kFrameLook);
  if (!present || record.window == nullptr) return;
  if (record.captionOn) ApplyWindowMask(record, kFrameLook);
  // Children are painted over the window's own picture as part of this update.
  record.window->update();
}

namespace {

void PresentCaptionText(const SkinWindowRecord& record, QPainter& painter, const QRect& area,
                        const FrameLook& look) {
  const QRect text = CaptionTextArea(record, record.windowBuffer.width(), look) & area &
                     record.captionBackdrop.rect();
  if (text.isEmpty()) return;
  painter.save();
  painter.setClipRect(text);
  // Source mode replaces the enlarged text with bare backdrop; without it the blurred glyphs would
  // show around the sharp ones. The text itself then needs SourceOver to blend.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(text.topLeft(), record.captionBackdrop, text);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawCaptionText(record, painter, record.window->windowTitle(), look);
  painter.restore();
}

// Every button in the order the buffer got them, each restoring its own backdrop first, as the
// buffer shows them now.
void PresentCaptionButtons(const SkinWindowRecord& record, QPainter& painter, const QRect& area,
                           const FrameLook& look) {
  // The clip is the union of the buttons' areas cut to the part being painted, so drawing every
  // button leaves the pixels outside it untouched.
  QRegion buttons;
  for (int b = 1; b <= record.captionButtons.size(); ++b)
    buttons += ButtonRepaintArea(record, b, look);
  buttons &= area & record.captionBackdrop.rect();
  if (buttons.isEmpty()) return;
  painter.save();
  painter.setClipRegion(buttons);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int b = 1; b <= record.captionButtons.size(); ++b) {
    const CaptionButton& button = *record.captionButtons.at(b);
    DrawCaptionButton(record, painter, b, button.shownPressed, button.shownAlpha, look);
  }
  painter.restore();
}

}  // namespace

void PresentBuffer(const SkinWindowRecord& record, QPainter& painter, const QRect& area,
                   const FrameLook& look) {
  painter.save();
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  const QRect source = area & record.windowBuffer.rect();
  painter.drawImage(source.topLeft(), record.windowBuffer, source);
  painter.restore();
  // The buffer holds one pixel per unit, which a scaled screen enlarges; the caption's text and
  // buttons are laid again over their enlarged backdrop so that they stay as sharp as the
  // controls.
  if (!record.captionOn || record.window == nullptr || painter.device()->devicePixelRatioF() == 1) {
    return;
  }
  if (record.showCaptionText) PresentCaptionText(record, painter, area, look);
  PresentCaptionButtons(record, painter, area, look);
}

}  // namespace tarvelo

/*
 * Finds the button area of a spin box, tells its two halves apart and draws them as one picture.
 * UpDownArea gives the rectangle in the spin box; PaintUpDown captures the backdrop of just that
 * area and draws in coordinates that start at its corner, with UpDownHalfAt choosing the half to
 * highlight. PublishArea then copies the result into the window's composite buffer, if there is
 * one.
 */
#include "skin/controls/updown_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include "skin/controls/scroll_painter.h"
#include "skin/core/skin_state.h"
#include "skin/primitives/control_backdrop.h"
#include "skin/primitives/skin_colour.h"
#include "skin/primitives/skin_geometry.h"
#include "skin/primitives/skin_paths.h"

namespace tarvelo {
namespace {

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;

// The up-down is part of its spin box, so its picture goes into CompositeBuffer at its area.
void PublishArea(const QWidget* control, const QRect& area, const QImage& image) {
  SkinWindowRecord* record = OwningRecord(control);
  if (!record || record->compositeBuffer.isNull()) return;
  QPainter painter(&record->compositeBuffer);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  // A spin box at (100, 40) in its window with its buttons at (84, 1) gets the picture at (184,
  // 41).
  painter.drawImage(ControlRectInWindow(control).topLeft() + area.topLeft(), image);
}

}  // namespace

QRect UpDownArea(const QAbstractSpinBox* spinBox) {
  QStyleOptionSpinBox option;
  option.initFrom(spinBox);
  option.frame = spinBox->hasFrame();
  option.buttonSymbols = spinBox->buttonSymbols();
  option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
  option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
  const QStyle* style = spinBox->style();
  return style->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, spinBox)
      .united(style->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxDown, spinBox));
}

// The division is whole: at height 21 the midpoint is 10, so y 10 is half 0 and y 11 half 1.
// Positions outside are not rejected; a negative one falls in half 0.
int UpDownHalfAt(QSize size, bool horizontal, QPoint at) {
  return horizontal ? (at.x() <= size.width() / 2 ? 0 : 1) : (at.y() <= size.height() / 2 ? 0 : 1);
}

QImage PaintUpDown(const QWidget* control, const QRect& area, bool horizontal, bool hot,
                   bool pressed, QPoint mouse, const UpDownLook& look) {
  QImage image = CaptureControlBackdrop(control, area);
  if (image.isNull()) return image;
  const int w = area.width();
  const int h = area.height();
  // Size of one half. Stacked in a 16 by 21 area, each is 16 by 10 and the second starts at y 10;
  // the odd last row shows only the background.
  const int p = horizontal ? w / 2 : w;
  const int q = horizontal ? h : h / 2;
  const Colour theme = SkinState().themeColour;
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const PixelCentreShift shift(painter);
    painter.fillPath(RoundedRect(0, 0, w - 1, h - 1, look.corner),
                     QColorOf(kWhite, look.backgroundWhiteAlpha));
    // -1 matches neither half, so both are drawn plain while hot is false.
    const int active = hot ? UpDownHalfAt(area.size(), horizontal, mouse) : -1;
    const EmbeddedImage glyphs[2] = {
        horizontal ? EmbeddedImage::kScrollArrowLeft : EmbeddedImage::kScrollArrowUp,
        horizontal ? EmbeddedImage::kScrollArrowRight : EmbeddedImage::kScrollArrowDown};
    for (int half = 0; half < 2; ++half) {
      const QRect box =
          half == 0 ? QRect(0, 0, p, q) : (horizontal ? QRect(p, 0, p, q) : QRect(0, q, p, q));
      const QPainterPath outline = RoundedRect(box.x(), box.y(), p - 1, q - 1, look.corner);
      const QPointF along =
          horizontal ? QPointF(box.x() + p, box.y()) : QPointF(box.x(), box.y() + q);
      QColor line;
      QColor from;
      QColor to;
      if ((hot || pressed) && half == active) {
        line = QColorOf(theme, look.highlightLineThemeAlpha);
        // A press reverses the gradient: hot runs from white to theme, pressed from theme to
        // white.
        from = pressed ? QColorOf(theme, look.pressedThemeAlpha)
                       : QColorOf(kWhite, look.highlightWhiteAlpha);
        to = pressed ? QColorOf(kWhite, look.pressedWhiteAlpha)
                     : QColorOf(theme, look.highlightThemeAlpha);
      } else {
        line = QColorOf(kBlack, look.lineBlackAlpha);
        from = QColorOf(
            kWhite, !horizontal && half == 0 ? look.firstStackedWhiteAlpha : look.plainWhiteAlpha);
        to = QColorOf(theme, look.plainThemeAlpha);
      }
      painter.fillPath(outline, LinearGradient(box.topLeft(), along, from, to));
      const QImage& glyph = ArrowGlyph(glyphs[half]);
      {
        // Images sit on whole pixels, outside the half-pixel shift of the paths.
        painter.save();
        painter.translate(-0.5, -0.5);
        // A glyph 7 wide in a half 16 wide starts at (16 - 7) / 2 = 4, a whole pixel. It goes
        // between fill and outline, so the outline stays on top.
        painter.drawImage(box.x() + (p - glyph.width()) / 2, box.y() + (q - glyph.height()) / 2,
                          glyph);
        painter.restore();
      }
      painter.strokePath(outline, QPen(line, 1));
    }
  }
  // The painter's block has closed by now, so the image is complete and free to be read.
  PublishArea(control, area, image);
  return image;
}

}  // namespace tarvelo

/*
 * Builds the combo box's face as one picture and publishes it for the control. PaintCombo starts
 * from the captured backdrop, fills it, clears the areas of the children, and adds the outline and
 * whatever the style bits ask for: the drop button, the chosen text or both. KeptCombo wraps it
 * with a key made of the inputs and draws only when the kept face does not match.
 */
#include "skin/controls/combo_painter.h"

#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionComboBox>

#include "skin/controls/edit_list_styles.h"
#include "skin/controls/edit_veil.h"
#include "skin/controls/scroll_painter.h"
#include "skin/core/skin_properties.h"
#include "skin/core/skin_state.h"
#include "skin/images/embedded_images.h"
#include "skin/primitives/control_backdrop.h"
#include "skin/primitives/skin_colour.h"
#include "skin/primitives/skin_paths.h"
#include "skin/primitives/skin_text.h"

namespace tarvelo {
namespace {

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;

// The children the face leaves alone: all of a list-only combo box's, else its edit.
QRegion KeyedChildren(const QComboBox* combo) {
  // Child geometry is in the combo box's coordinates, the same as the picture's. isVisibleTo asks
  // whether the edit shows whenever the combo box does, so the answer also holds before the window
  // is on screen. Without such an edit the region stays empty.
  QRegion keyed;
  if (ComboStyleBits(combo) & kCbsSimpleBit) {
    for (const QWidget* child : ChildWindows(combo)) keyed += child->geometry();
  } else if (const QLineEdit* edit = combo->lineEdit(); edit && edit->isVisibleTo(combo)) {
    keyed += edit->geometry();
  }
  return keyed;
}

// A button of 17 x 20 at (80, 1) gets an outline of 16 x 19, a body of 15 x 18 from (81, 2) and
// its arrow at (85, 9).
void PaintDropButton(QPainter& p, const QRect& b, bool hot, const ComboLook& look) {
  {
    // The shift lasts for this block only, so the arrow below is placed without it.
    PixelCentreShift shift(p);
    QPainterPath outline;
    RoundedRectPath(outline, b.x(), b.y(), b.width() - 1, b.height() - 1, look.buttonCorner);
    p.strokePath(outline, QPen(hot ? ThemeColourAt(look.hotButtonLineAlpha)
                                   : QColorOf(kBlack, look.normalButtonLineAlpha),
                               1));
    QPainterPath body;
    RoundedRectPath(body, b.x() + 1, b.y() + 1, b.width() - 2, b.height() - 2,
                    look.buttonFillCorner);
    const QPointF top(b.x() + 1, b.y());
    const QPointF bottom(b.x() + 1, b.y() + b.height() - 2);
    p.fillPath(body, hot ? LinearGradient(top, bottom, QColorOf(kWhite, look.hotTopWhiteAlpha),
                                          ThemeColourAt(look.hotBottomThemeAlpha))
                         : LinearGradient(top, bottom, ThemeColourAt(look.normalTopThemeAlpha),
                                          ThemeColourAt(look.normalBottomThemeAlpha)));
  }
  const QImage& arrow = ArrowGlyph(EmbeddedImage::kScrollArrowDown);
  if (!arrow.isNull()) {
    // The arrow is drawn at its own size; the look's width and height only centre it.
    p.drawImage(QPoint(b.x() + (b.width() - look.arrowWidth) / 2,
                       b.y() + (b.height() - look.arrowHeight) / 2),
                arrow);
  }
}

}  // namespace

// The widget's style says where the arrow goes, given an option filled from the combo box, and the
// result is cut to the inside of the outline. In a 100 x 24 combo box an arrow area of 20 x 24 at
// (80, 0) becomes 19 x 22 at (80, 1).
QRect DropButtonRect(const QComboBox* combo, const ComboLook& look) {
  QStyleOptionComboBox option;
  option.initFrom(combo);
  option.editable = combo->isEditable();
  option.frame = combo->hasFrame();
  option.subControls = QStyle::SC_All;
  const QRect arrow =
      combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
  const int in = look.dropButtonInset;
  return arrow & combo->rect().adjusted(in, in, -in, -in);
}

QImage PaintCombo(const QComboBox* combo, bool hot, bool focused, const ComboLook& look) {
  QImage image = CaptureSharpBackdrop(combo, combo->rect());
  if (image.isNull()) return image;
  const int w = combo->width();
  const int h = combo->height();
  const int style = ComboStyleBits(combo);
  {
    QPainter p(&image);
    // The fill has to come before the clearing; the other way round it would cover the children's
    // areas again.
    FillVeilOrWhite(p, combo->rect());
    ClearToKey(p, KeyedChildren(combo));
    p.setPen(QPen(hot || focused ? ThemeColourAt(look.activeLineAlpha)
                                 : QColorOf(kBlack, look.normalLineAlpha),
                  1));
    // The line runs along the last column and row, hence w - 1 and h - 1. It is drawn before
    // anti-aliasing is switched on, which keeps it crisp.
    p.drawRect(QRectF(0, 0, w - 1, h - 1));
    p.setRenderHint(QPainter::Antialiasing);
    if (style & kCbsDropDownBit) PaintDropButton(p, DropButtonRect(combo, look), hot, look);
    // Both bits together mark the list-only kind, as the platform's CBS_DROPDOWNLIST is the other
    // two styles combined. With a height of 24 and a text size of 12 the text starts at y 6.
    if ((style & kCbsSimpleBit) && (style & kCbsDropDownBit)) {
      const Colour colour = combo->property(prop::kKjZtys).value<Colour>();
      DrawSkinText(p, combo->currentText(),
                   QRectF(look.textLeft, (h - look.textSize) / 2, w - look.textWidthCut,
                          h - look.textHeightCut),
                   SkinFont(QString::fromUtf8(look.textFace), look.textSize, 0), QColorOf(colour));
    }
  }
  PublishKeyedImage(combo, image);
  return image;
}

QImage KeptCombo(KeptPicture& kept, const QComboBox* combo, bool hot, bool focused,
                 const ComboLook& look) {
  // The key follows what PaintCombo reads, so a new input to the drawing has to be added here too.
  PictureKey inputs;
  AddBackdropInputs(inputs, combo, combo->rect());
  const SkinEngineState& state = SkinState();
  const int style = ComboStyleBits(combo);
  inputs << state.skinCtlColours << state.veilAlpha << state.themeColour << KeyedChildren(combo)
         << hot << focused << style << quint64(quintptr(&look));
  // The remaining inputs count only for the styles that draw them, so typing into an editable
  // combo box does not force a new face. The style is already in the key, which keeps the shorter
  // and longer forms apart.
  if (style & kCbsDropDownBit) inputs << DropButtonRect(combo, look);
  if ((style & kCbsSimpleBit) && (style & kCbsDropDownBit))
    inputs << combo->currentText() << combo->property(prop::kKjZtys).value<Colour>();
  if (const QImage* face = kept.find(inputs)) {
    // A kept face is published again, just as PaintCombo publishes a new one.
    PublishKeyedImage(combo, *face);
    return *face;
  }
  return kept.keep(inputs, PaintCombo(combo, hot, focused, look));
}

}  // namespace tarvelo

/*
 * Tests the combo box skin from two sides: PaintCombo() draws a face straight into a picture,
 * while mouse and focus go to real combos whose result is read from screen(), published() and
 * record(). Each test adds its combos before skinAndShow(), and calls settle() after sending
 * input, before it looks at the result. InkBounds() reduces drawn text to a rectangle, so text can
 * be found and compared by its place.
 */
#include "skin/controls/combo.h"

#include <QComboBox>
#include <QLineEdit>

#include "controls_test_window.h"
#include "skin/controls/combo_painter.h"

namespace tarvelo {
namespace {

using ComboSkinTest = ControlsTest;

// Returns its argument so that it can wrap add(). An empty combo makes its first entry current
// when it gets items, so the face has text to draw.
QComboBox* WithItems(QComboBox* combo) {
  combo->addItems({QStringLiteral("英特尔平台"), QStringLiteral("AMD平台")});
  return combo;
}

// The rows of a picture that hold dark ink (text) in a column range.
QRect InkBounds(const QImage& image, int left, int right) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    // right is exclusive and isn't clamped, so the range must lie inside the image: 2 to 180 reads
    // columns 2 to 179.
    for (int x = left; x < right; ++x) {
      const QRgb p = image.pixel(x, y);
      // A keyed-out pixel can read as black, hence the test for full opacity. The theme colour
      // (34, 202, 221) has gray (34 * 11 + 202 * 16 + 221 * 5) / 32 = 147 and doesn't count as
      // ink.
      if (qAlpha(p) == 255 && qGray(p) < 90) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

TEST_F(ComboSkinTest, DropDownComboKeepsItsEditVisible) {
  auto* combo = WithItems(add<QComboBox>({20, 40, 200, 24}));
  combo->setEditable(true);
  skinAndShow();
  QLineEdit* edit = combo->lineEdit();
  const QImage face = PaintCombo(combo, false, false, kComboLook);
  const QRect keyed = edit->geometry();
  EXPECT_EQ(qAlpha(face.pixel(keyed.center())), 0) << "the edit's place is keyed out";
  EXPECT_EQ(qAlpha(face.pixel(keyed.topLeft())), 0);
  EXPECT_EQ(qAlpha(face.pixel(keyed.left() - 1, keyed.center().y())), 255);
  EXPECT_EQ(qAlpha(face.pixel(DropButtonRect(combo, kComboLook).center())), 255);
  // The inner edit is skinned as an edit box and shows its own text.
  EXPECT_GT(IndexProperty(edit, prop::kHwLbId), 0);
  // The painted face has a hole here, so only the screen can show that the edit fills it with
  // text. Both keyed and the copied part are measured from the combo's corner.
  edit->setText(QStringLiteral("自定义"));
  settle();
  EXPECT_FALSE(InkBounds(screen().copy(combo->geometry()), keyed.left(), keyed.right()).isEmpty());
}

TEST_F(ComboSkinTest, DropDownListTextIsSong12WhateverTheControlsFont) {
  auto* plain = WithItems(add<QComboBox>({20, 40, 200, 24}));
  auto* large = WithItems(add<QComboBox>({20, 80, 200, 24}));
  QFont font = large->font();
  font.setPixelSize(30);
  font.setBold(true);
  large->setFont(font);
  skinAndShow();
  const QRect text = InkBounds(PaintCombo(plain, false, false, kComboLook), 2, 180);
  ASSERT_FALSE(text.isEmpty());
  EXPECT_EQ(InkBounds(PaintCombo(large, false, false, kComboLook), 2, 180), text);
  // Layout (2, (24 - 12) / 2, w - 17, h - 4): the ink starts at the left and lies in a 12 em.
  EXPECT_GE(text.left(), 2);
  EXPECT_LE(text.left(), 4);
  EXPECT_GE(text.top(), 6);
  EXPECT_LE(text.height(), 13);
}

TEST_F(ComboSkinTest, HoverRepaintsOncePerEntryAndFocusUsesTheThemeOutline) {
  auto* combo = WithItems(add<QComboBox>({20, 40, 200, 24}));
  auto* other = WithItems(add<QComboBox>({20, 80, 200, 24}));
  skinAndShow();
  // Counting starts after skinAndShow(), so the paints of the first showing don't add to the
  // expected 1.
  PaintCounter paints(combo);
  QTest::mouseMove(combo, QPoint(10, 10));
  settle();
  // Thirteen moves, x from 20 to 140, all inside the combo.
  for (int x = 20; x < 150; x += 10) QTest::mouseMove(combo, QPoint(x, 12));
  settle();
  EXPECT_EQ(paints.count, 1);
  EXPECT_EQ(record().hoverFamily, kHoverFamilyCombo);
  EXPECT_EQ(record().hotControl, IndexProperty(combo, prop::kHwLbId));
  const QRgb hotLine = published(combo).pixel(0, 12);
  EXPECT_GT(qBlue(hotLine), qRed(hotLine) + 60);

  QTest::mouseMove(other, QPoint(10, 10));
  settle();
  EXPECT_EQ(paints.count, 2) << "back to normal through its leave";
  const QRgb normalLine = published(combo).pixel(0, 12);
  EXPECT_LT(qBlue(normalLine) - qRed(normalLine), 60);

  window_->activateWindow();
  combo->setFocus();
  settle();
  auto& entry = static_cast<ComboSkinRecord&>(**record().comboBoxes.at(1));
  EXPECT_TRUE(entry.focused);
  const QRgb focusLine = published(combo).pixel(0, 12);
  EXPECT_GT(qBlue(focusLine), qRed(focusLine) + 60);
}

TEST_F(ComboSkinTest, ScreensOfCombosInTheirStates) {
  auto* normal = WithItems(add<QComboBox>({20, 40, 180, 24}));
  auto* hot = WithItems(add<QComboBox>({20, 74, 180, 24}));
  auto* focused = WithItems(add<QComboBox>({20, 108, 180, 24}));
  auto* disabled = WithItems(add<QComboBox>({20, 142, 180, 24}));
  disabled->setEnabled(false);
  auto* editable = WithItems(add<QComboBox>({220, 40, 180, 24}));
  editable->setEditable(true);
  skinAndShow();
  window_->activateWindow();
  focused->setFocus();
  QTest::mouseMove(hot, QPoint(60, 10));
  settle();
  SaveScreen(screen(), QStringLiteral("controls_combos"));
  // The inner edit of the editable combo isn't among these five.
  EXPECT_EQ(record().comboBoxes.size(), 5);
  (void)normal;
}

}  // namespace
}  // namespace tarvelo

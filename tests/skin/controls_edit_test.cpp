/*
 * Tests the edit skin on single-line and multi-line edits: where the client area lies, how the
 * frame follows hover and focus, and that typing and copying still work. Each test adds its edits,
 * calls skinAndShow(), sends input and calls settle() before reading the outcome. Results come
 * from the window's record, from the published picture of one control and from the screen, and
 * some tests compare these with one another. Line edits and plain text edits share one family and
 * one numbering.
 */
#include "skin/controls/edit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <functional>

#include "controls_test_window.h"
#include "skin/controls/edit_geometry.h"
#include "skin/controls/edit_painter.h"
#include "skin/controls/list.h"

namespace tarvelo {
namespace {

using EditSkinTest = ControlsTest;

// Finds the record under the number the skin gave the edit, so the edit must be skinned first. The
// cast is unchecked and relies on edits holding EditSkinRecord entries.
EditSkinRecord& EditRecord(SkinWindowRecord& owner, const QWidget* edit) {
  return static_cast<EditSkinRecord&>(**owner.edits.at(IndexProperty(edit, prop::kHwLbId)));
}

// Makes both scroll bars necessary: without wrapping the long lines run past the right edge, and
// 40 of them run past the bottom. With wrapping on, the horizontal bar would not appear.
QPlainTextEdit* FillLines(QPlainTextEdit* edit) {
  edit->setLineWrapMode(QPlainTextEdit::NoWrap);
  for (int i = 0; i < 40; ++i)
    edit->appendPlainText(
        QStringLiteral("第%1行 a line long enough to need a horizontal bar").arg(i));
  return edit;
}

TEST_F(EditSkinTest, ClientRectangleCentresTheClientWithTheScrollBarsAdded) {
  auto* framed = add<QLineEdit>({10, 40, 100, 24});
  auto* bare = add<QLineEdit>({10, 70, 100, 24});
  bare->setFrame(false);
  auto* both = FillLines(add<QPlainTextEdit>({130, 40, 200, 120}));
  auto* none = add<QPlainTextEdit>({130, 170, 200, 60});
  skinAndShow();

  // The expected rectangles below hold only with these bars shown or hidden, so a platform that
  // lays them out otherwise stops the test here.
  ASSERT_TRUE(both->verticalScrollBar()->isVisible());
  ASSERT_TRUE(both->horizontalScrollBar()->isVisible());
  ASSERT_FALSE(none->verticalScrollBar()->isVisible());
  struct Case {
    const char* name;
    QWidget* edit;
    QRect client;
  };
  // The expected values follow from the sizes: a client edge of 2 leaves 100 - 4 = 96 by 24 - 4 =
  // 20, and a 1-pixel frame without bars leaves 200 - 2 = 198 by 60 - 2 = 58.
  const Case cases[] = {
      {"line edit with its client edge", framed, {2, 2, 96, 20}},
      {"line edit without border", bare, {0, 0, 100, 24}},
      // Viewport 181 x 101 inside a 1-pixel frame: (200 - 181 - 17) / 2 = 1 on both axes.
      {"multi-line edit with both scroll bars", both, {1, 1, 181, 101}},
      {"multi-line edit without scroll bars", none, {1, 1, 198, 58}},
  };
  for (const Case& c : cases) EXPECT_EQ(ClientRectInWindow(c.edit), c.client) << c.name;
  // The bars have the platform's thickness, so the client is exactly where the text is.
  EXPECT_EQ(ClientRectInWindow(both), both->viewport()->geometry());
}

TEST_F(EditSkinTest, HoverRepaintsTheFrameOnceWhenTheMouseEntersAndOnceWhenItLeaves) {
  auto* first = add<QLineEdit>({20, 40, 120, 24});
  auto* second = add<QLineEdit>({20, 80, 120, 24});
  skinAndShow();
  PaintCounter firstPaints(first);
  PaintCounter secondPaints(second);

  QTest::mouseMove(first, QPoint(10, 10));
  settle();
  // Eight moves, x from 20 to 90, that never leave the edit.
  for (int x = 20; x < 100; x += 10) QTest::mouseMove(first, QPoint(x, 12));
  settle();
  EXPECT_EQ(firstPaints.count, 1) << "one repaint for the entry, none for the moves";
  EXPECT_EQ(record().hotControl, IndexProperty(first, prop::kHwLbId));
  EXPECT_EQ(record().hoverFamily, kHoverFamilyEdit);
  EXPECT_EQ(record().hoverParent, window_.get());
  // The hot frame's inner line is theme colour at 180 over the veil.
  const QRgb inner = published(first).pixel(1, 12);
  // At alpha 180 the theme colour alone adds (221 - 34) * 180 / 255 = 132 to the gap between blue
  // and red, so 60 leaves room for what shows through from below.
  EXPECT_GT(qBlue(inner), qRed(inner) + 60) << "theme colour (34, 202, 221) dominates";
  // The published picture and the window must agree; the control's corner turns the control's
  // point (1, 12) into window coordinates.
  EXPECT_TRUE(Near(screen().pixel(first->geometry().topLeft() + QPoint(1, 12)), inner));

  QTest::mouseMove(second, QPoint(10, 10));
  settle();
  EXPECT_EQ(secondPaints.count, 1);
  EXPECT_EQ(firstPaints.count, 2) << "the old edit returns to normal through its own leave";
  const QRgb normal = published(first).pixel(0, 12);
  EXPECT_LT(qGray(normal), qGray(inner)) << "black at 80 again";
  EXPECT_NE(published(first).pixel(1, 12), inner);
  // The leave of the first edit must not clear the hot control that the second has just become.
  EXPECT_EQ(record().hotControl, IndexProperty(second, prop::kHwLbId));
}

// Indices are counted per family: an edit and a list both numbered 1 are told apart by the
// hover family.
TEST_F(EditSkinTest, EnteringAnEditFromAListOfTheSameIndexRepaintsIt) {
  auto* list = add<QListWidget>({20, 40, 120, 80});
  auto* edit = add<QLineEdit>({160, 40, 120, 24});
  skinAndShow();
  // The point of the test depends on equal numbers. If they differed, the number alone would tell
  // the controls apart and the family would not be put to use.
  ASSERT_EQ(IndexProperty(list, prop::kHwLbId), IndexProperty(edit, prop::kHwLbId));
  PaintCounter paints(edit);
  // In a list the viewport covers the inside and receives the mouse, so the move is aimed at it
  // and not at the list itself.
  QTest::mouseMove(list->viewport(), QPoint(20, 20));
  settle();
  EXPECT_EQ(record().hoverFamily, kHoverFamilyList);
  QTest::mouseMove(edit, QPoint(20, 12));
  settle();
  // Comparing numbers alone would see no change of hot control here, and the count would stay at
  // 0.
  EXPECT_EQ(paints.count, 1);
  EXPECT_EQ(record().hoverFamily, kHoverFamilyEdit);
}

TEST_F(EditSkinTest, BorderlessEditsGetTheVeilWithoutAFrameLine) {
  auto* readOnly = add<QLineEdit>({20, 40, 120, 24});
  readOnly->setFrame(false);
  readOnly->setReadOnly(true);
  auto* multi = add<QPlainTextEdit>({20, 80, 160, 60});
  multi->setFrameShape(QFrame::NoFrame);
  auto* framed = add<QLineEdit>({200, 40, 120, 24});
  skinAndShow();

  const QImage shown = screen();
  for (QWidget* edit : {static_cast<QWidget*>(readOnly), static_cast<QWidget*>(multi)}) {
    EXPECT_TRUE(FrameRing(edit).isEmpty());
    const QImage backdrop = CaptureControlBackdrop(edit, edit->rect());
    // Opposite corners are enough to find a frame, since its line would run through both. The last
    // pixel is at width - 1, height - 1.
    for (const QPoint corner : {QPoint(0, 0), QPoint(edit->width() - 1, edit->height() - 1)}) {
      EXPECT_TRUE(
          Near(shown.pixel(edit->geometry().topLeft() + corner), Veiled(backdrop.pixel(corner))))
          << "veil, no line, at " << corner.x() << "," << corner.y();
    }
  }
  // The counterpart: the same comparison must fail where a frame is drawn, which shows that it can
  // detect a line at all.
  const QImage backdrop = CaptureControlBackdrop(framed, framed->rect());
  EXPECT_FALSE(Near(shown.pixel(framed->geometry().topLeft()), Veiled(backdrop.pixel(0, 0))))
      << "a framed edit has its line";
}

TEST_F(EditSkinTest, FocusedFrameTakesTheThemeColour) {
  auto* edit = add<QLineEdit>({20, 40, 120, 24});
  add<QLineEdit>({20, 80, 120, 24});
  skinAndShow();
  // A widget gets the keyboard focus only while its window is active, so activation comes before
  // setFocus().
  window_->activateWindow();
  edit->setFocus();
  settle();
  EXPECT_TRUE(EditRecord(record(), edit).focused);
  // Focus is read on the outermost line, x = 0, and the same pixel is read again once the focus
  // has gone.
  const QRgb focused = screen().pixel(edit->geometry().topLeft() + QPoint(0, 12));
  EXPECT_GT(qBlue(focused), qRed(focused) + 60);
  edit->clearFocus();
  settle();
  EXPECT_FALSE(EditRecord(record(), edit).focused);
  const QRgb plain = screen().pixel(edit->geometry().topLeft() + QPoint(0, 12));
  EXPECT_LT(qBlue(plain) - qRed(plain), 60);
}

// The skin only paints: text input, selection and the clipboard stay the edits' own.
TEST_F(EditSkinTest, ChineseInputSelectionAndCopyWorkInSkinnedEdits) {
  auto* line = add<QLineEdit>({20, 40, 200, 24});
  auto* multi = add<QPlainTextEdit>({20, 80, 200, 80});
  skinAndShow();
  window_->activateWindow();
  struct Case {
    QWidget* edit;
    std::function<QString()> text;
    std::function<bool()> selectAllAndCopy;  // tells whether the whole text is selected
  };
  // The lambdas copy the pointers, and the window's edits outlive the table. Line edits and plain
  // text edits have no common base class for text and selection, hence one pair of functions for
  // each.
  const Case cases[] = {
      {line, [line] { return line->text(); },
       [line] {
         line->selectAll();
         line->copy();
         return line->selectedText() == line->text();
       }},
      {multi, [multi] { return multi->toPlainText(); },
       [multi] {
         multi->selectAll();
         multi->copy();
         // QTextCursor marks a line break with U+2029 where toPlainText() has a newline, so this
         // comparison works only for text of a single line, as here.
         return multi->textCursor().selectedText() == multi->toPlainText();
       }},
  };
  for (const Case& c : cases) {
    ASSERT_NE(ProcProperty(c.edit), nullptr) << "the edit is skinned";
    c.edit->setFocus();
    // The input method composes first, then commits the characters.
    QInputMethodEvent preedit(QStringLiteral("jiage"), {});
    // Composed text is shown in the edit but isn't part of its text. The commit replaces it, so
    // "jiage" must be gone from the result.
    QCoreApplication::sendEvent(c.edit, &preedit);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("价格查询"));
    QCoreApplication::sendEvent(c.edit, &commit);
    settle();
    EXPECT_EQ(c.text(), QStringLiteral("价格查询"));
    // The commit leaves the cursor behind the new characters, so the typed letters are appended.
    QTest::keyClicks(c.edit, QStringLiteral("ok"));
    EXPECT_EQ(c.text(), QStringLiteral("价格查询ok"));
    EXPECT_TRUE(c.selectAllAndCopy());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("价格查询ok"));
  }
}

TEST_F(EditSkinTest, ScreensOfEditsInTheirStates) {
  auto* normal = add<QLineEdit>({20, 40, 160, 24});
  normal->setText(QStringLiteral("普通 normal"));
  auto* hot = add<QLineEdit>({20, 74, 160, 24});
  hot->setText(QStringLiteral("鼠标经过 hot"));
  auto* focused = add<QLineEdit>({20, 108, 160, 24});
  focused->setText(QStringLiteral("焦点 focused"));
  auto* disabled = add<QLineEdit>({20, 142, 160, 24});
  disabled->setText(QStringLiteral("禁用 disabled"));
  disabled->setEnabled(false);
  auto* masked = add<QLineEdit>({20, 176, 160, 24});
  masked->setEchoMode(QLineEdit::Password);
  masked->setText(QStringLiteral("secret"));
  auto* multi = FillLines(add<QPlainTextEdit>({200, 40, 200, 160}));
  skinAndShow();
  window_->activateWindow();
  focused->setFocus();
  QTest::mouseMove(hot, QPoint(30, 10));
  settle();
  const QImage shown = screen();
  SaveScreen(shown, QStringLiteral("controls_edits"));
  // Five line edits were added first, so the plain text edit is number 6 in the shared numbering.
  EXPECT_EQ(IndexProperty(multi, prop::kHwLbId), 6);
}

}  // namespace
}  // namespace tarvelo

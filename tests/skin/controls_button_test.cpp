/*
 * Drives skinned buttons with mouse moves, clicks, focus changes and calls from the program, then
 * checks what the skin recorded and drew. The window's record holds which control is hot and which
 * family handled the last move, while each button's own record holds its focus, press and caption.
 * A move compares the first two with the button under the mouse to decide on a repaint. Tests read
 * the outcome as paint counts from paints_ and as pictures from Published.
 */
#include <QGroupBox>
#include <QSignalSpy>

#include "controls_button_test_window.h"
#include "skin/core/control_dispatch.h"
#include "skin/primitives/skin_text.h"

namespace tarvelo {
namespace {

using ButtonFilterTest = ButtonWindowTest;

TEST_F(ButtonFilterTest, EachKindIsRecordedWithItsCaptionFontAndFilter) {
  QFont bold(QStringLiteral("宋体"));
  bold.setPixelSize(14);
  bold.setBold(true);
  bold.setUnderline(true);
  QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
  auto* push = new QPushButton(QStringLiteral("保存选择的配置"), &window);
  push->setFont(bold);
  auto* check = new QCheckBox(QStringLiteral("记住密码"), &window);
  auto* radio = new QRadioButton(QStringLiteral("品牌"), &window);
  // Fonts and captions are set before this call because the records are read right after it, with
  // no event processing in between.
  InstallSkin(&window);

  struct Case {
    QAbstractButton* button;
    int kind;
    int fontSize;
    int fontStyle;
  };
  // Only the push button was given a font of its own, so it alone expects size 14 with both style
  // bits; the other two expect 12 and no style.
  for (const Case& c : {Case{push, kPushButtonKind, 14, kFontBold | kFontUnderline},
                        Case{check, kCheckBoxKind, 12, 0}, Case{radio, kRadioButtonKind, 12, 0}}) {
    SCOPED_TRACE(c.button->text().toStdString());
    // The control's index property is the key to its record. The cast is to a reference, so a
    // record of another type throws and fails the test instead of yielding null.
    auto& entry = dynamic_cast<ButtonSkinRecord&>(
        **SkinRecordOf(&window)->buttons.at(IndexProperty(c.button, prop::kHwLbId)));
    EXPECT_EQ(entry.kind, c.kind);
    EXPECT_EQ(entry.text, c.button->text());
    EXPECT_EQ(entry.fontFace, c.button->font().family());
    EXPECT_EQ(entry.fontSize, c.fontSize);
    EXPECT_EQ(entry.fontStyle, c.fontStyle);
    EXPECT_FALSE(entry.focused);
    EXPECT_FALSE(entry.pressed);
    ASSERT_NE(ButtonFilter::of(c.button), nullptr);
    EXPECT_EQ(entry.previousProc, ButtonFilter::of(c.button));
  }
}

TEST_F(ButtonFilterTest, MovingWithinAButtonRepaintsItOnceInItsHotLook) {
  const QImage normal = Published(push1_);
  // Five different points, from (-6, -2) to (6, 2) in offsets. Only the first finds the button not
  // yet hot, so the other four add no paint.
  for (int step = 0; step < 5; ++step) MoveInto(push1_, {step * 3 - 6, step - 2});
  EXPECT_EQ(paints_.of(push1_), 1);
  EXPECT_NE(Published(push1_), normal);
  EXPECT_EQ(record().hotControl, IndexProperty(push1_, prop::kHwLbId));
  EXPECT_EQ(record().hoverFamily, kButtonHoverFamily);
  EXPECT_EQ(record().controlUnderMouse, push1_);
  for (QWidget* other : {static_cast<QWidget*>(push2_), static_cast<QWidget*>(check_)})
    EXPECT_EQ(paints_.of(other), 0);
}

// The old button goes back to normal through its own leave, the new one turns hot at once.
TEST_F(ButtonFilterTest, MovingToAnotherButtonRepaintsEachOnce) {
  const QImage normal = Published(push1_);
  MoveInto(push1_);
  MoveInto(push2_);
  MoveInto(push2_, {4, 2});
  // Once for turning hot and once for going back to normal; the second move inside push2_ adds
  // nothing to its single paint.
  EXPECT_EQ(paints_.of(push1_), 2);
  EXPECT_EQ(paints_.of(push2_), 1);
  EXPECT_EQ(Published(push1_), normal);
  EXPECT_EQ(record().hotControl, IndexProperty(push2_, prop::kHwLbId));

  MoveAway();
  EXPECT_EQ(paints_.of(push2_), 2);
  // Zero stands for no hot control, the same value the index property gives for a control that has
  // no record.
  EXPECT_EQ(record().hotControl, 0);
}

// The move that finds a button needs a repaint unless that very button was drawn hot last by
// this family; other families write their own codes into hoverFamily.
TEST_F(ButtonFilterTest, HotRepaintDependsOnHotControlAndHoverFamily) {
  struct Case {
    const char* name;
    int hoverFamily;
    bool hotIsThisButton;
    int repaints;
  };
  const Case cases[] = {
      {"this button, last move was a button's", kButtonHoverFamily, true, 0},
      {"this button's index, last move was an edit's", 1, true, 1},
      {"same index, last move was a list's", 4, true, 1},
      {"another button", kButtonHoverFamily, false, 1},
  };
  // Makes the button hot first, so that the paint belonging to this entry is not counted in any
  // case below.
  MoveInto(push1_);
  for (const Case& c : cases) {
    // Overwrites what the last move left behind, as if another family or another button had been
    // handled in between.
    record().hoverFamily = c.hoverFamily;
    record().hotControl = c.hotIsThisButton ? IndexProperty(push1_, prop::kHwLbId)
                                            : IndexProperty(push2_, prop::kHwLbId);
    const int before = paints_.of(push1_);
    // The first move is a pixel off so that the position really changes. It does any repaint and
    // puts both fields right, so the second, back to the start, adds none and a case counts 1 at
    // most.
    MoveInto(push1_, {1, 0});
    MoveInto(push1_);
    EXPECT_EQ(paints_.of(push1_) - before, c.repaints) << c.name;
    EXPECT_EQ(record().hoverFamily, kButtonHoverFamily) << c.name;
    EXPECT_EQ(record().hotControl, IndexProperty(push1_, prop::kHwLbId)) << c.name;
  }
}

TEST_F(ButtonFilterTest, ADoubleClickReachesTheControlAsOneClick) {
  QSignalSpy pushClicks(push1_, &QAbstractButton::clicked);
  QSignalSpy checkClicks(check_, &QAbstractButton::clicked);
  QTest::mouseDClick(handle(), Qt::LeftButton, {}, push1_->geometry().center());
  // The x offset of 8 falls on the check box itself, which lies left of the caption.
  QTest::mouseDClick(handle(), Qt::LeftButton, {}, check_->geometry().topLeft() + QPoint(8, 10));
  EXPECT_EQ(pushClicks.count(), 1);
  EXPECT_EQ(checkClicks.count(), 1);
  // A second click would have toggled the box back, so the checked state confirms the count of
  // one.
  EXPECT_TRUE(check_->isChecked());
  EXPECT_FALSE(recordOf(push1_).pressed);
  // Two clicks far enough apart are two clicks.
  QTest::mouseClick(handle(), Qt::LeftButton, {}, push1_->geometry().center());
  EXPECT_EQ(pushClicks.count(), 2);
}

TEST_F(ButtonFilterTest, PressedLookHoldsWhileTheButtonIsHeldEvenOutside) {
  const QPoint inside = push1_->geometry().center();
  MoveTo(inside);
  QTest::mousePress(handle(), Qt::LeftButton, {}, inside);
  EXPECT_TRUE(recordOf(push1_).pressed);
  EXPECT_TRUE(recordOf(push1_).focused);
  const QImage pressed = Published(push1_);
  QTest::mouseMove(handle(), {300, 200});  // dragged off with the button held
  QCoreApplication::processEvents();
  // Qt drops its own down state once the pointer is outside, but the record's pressed flag stays
  // set, and the picture follows the record.
  EXPECT_FALSE(push1_->isDown());
  EXPECT_EQ(Published(push1_), pressed);

  // The spy can start after the press because clicked is only emitted on release.
  QSignalSpy clicks(push1_, &QAbstractButton::clicked);
  QTest::mouseRelease(handle(), Qt::LeftButton, {}, {300, 200});
  QCoreApplication::processEvents();
  EXPECT_FALSE(recordOf(push1_).pressed);
  EXPECT_EQ(clicks.count(), 0);  // released outside: no click
  EXPECT_EQ(record().hotControl, 0);
  EXPECT_NE(Published(push1_), pressed);
}

// After a release the next move draws the button hot again, though it never left.
TEST_F(ButtonFilterTest, ReleaseLetsTheNextMoveRepaintHot) {
  const QPoint inside = check_->geometry().topLeft() + QPoint(8, 10);
  MoveTo(inside);
  const QImage hot = Published(check_);
  QTest::mouseClick(handle(), Qt::LeftButton, {}, inside);
  QCoreApplication::processEvents();
  EXPECT_TRUE(check_->isChecked());
  // The release clears the hot control although the pointer is still over the box. The next move
  // therefore finds a mismatch and repaints, this time hot and checked.
  EXPECT_EQ(record().hotControl, 0);
  const int before = paints_.of(check_);
  MoveTo(inside + QPoint(1, 0));
  EXPECT_EQ(paints_.of(check_) - before, 1);
  EXPECT_NE(Published(check_), hot);  // hot now with its mark
}

TEST_F(ButtonFilterTest, ACheckChangeByTheProgramRepaintsAtOnce) {
  const QImage unchecked = Published(check_);
  check_->setChecked(true);  // no event loop in between
  // The paint has to happen inside setChecked itself, since no events are processed before the
  // count is read.
  EXPECT_EQ(paints_.of(check_), 1);
  EXPECT_NE(Published(check_), unchecked);
  check_->setChecked(false);
  EXPECT_EQ(Published(check_), unchecked);

  // Checking one automatic radio button unchecks its sibling: both repaint.
  const QImage radioUnchecked = Published(radio1_);
  radio1_->setChecked(true);
  // Taken after radio1_ was checked, so the one paint counted below comes from its being unchecked
  // by its sibling.
  const int before = paints_.of(radio1_);
  radio2_->setChecked(true);
  EXPECT_EQ(paints_.of(radio1_) - before, 1);
  EXPECT_GE(paints_.of(radio2_), 1);
  EXPECT_FALSE(radio1_->isChecked());
  EXPECT_EQ(Published(radio1_), radioUnchecked);
}

TEST_F(ButtonFilterTest, ADisabledButtonNeverTurnsHot) {
  push1_->setEnabled(false);
  // Lets the repaint for the disabled look finish before the picture and the count are taken as
  // the baseline.
  QCoreApplication::processEvents();
  const QImage disabled = Published(push1_);
  const int before = paints_.of(push1_);
  MoveInto(push1_);
  MoveAway();
  EXPECT_EQ(paints_.of(push1_), before);
  EXPECT_EQ(Published(push1_), disabled);
  EXPECT_EQ(record().hotControl, 0);
}

TEST_F(ButtonFilterTest, LeavingAFocusedButtonKeepsItsFocusLook) {
  push1_->setFocus();
  QCoreApplication::processEvents();
  ASSERT_TRUE(recordOf(push1_).focused);
  const QImage focused = Published(push1_);
  MoveInto(push1_);
  EXPECT_NE(Published(push1_), focused);
  MoveAway();
  // Leaving takes away only the hot look: the record still says focused, so the picture matches
  // the one from before the mouse came in.
  EXPECT_EQ(Published(push1_), focused);
  push2_->setFocus();
  QCoreApplication::processEvents();
  EXPECT_FALSE(recordOf(push1_).focused);
}

// Qt also repaints a control when only the window around it is redrawn; that keeps the hot look.
TEST_F(ButtonFilterTest, AWindowRepaintKeepsTheHotLook) {
  MoveInto(push1_);
  const QImage hot = Published(push1_);
  window_->repaint();
  EXPECT_EQ(Published(push1_), hot);
}

TEST_F(ButtonFilterTest, TheCaptionFollowsTheControlsText) {
  push1_->setText(QStringLiteral("登录"));
  QCoreApplication::processEvents();
  EXPECT_EQ(recordOf(push1_).text, QStringLiteral("登录"));
}

// A control already skinned (the platform's owner-drawn button) is not taken again, and a group
// box is no button of this family.
TEST_F(ButtonFilterTest, SkinnedButtonsAndGroupBoxesAreLeftAlone) {
  QObject* filter = ButtonFilter::of(push1_);
  // A second pass over the same window must neither add records nor replace the filter. The single
  // paint for the move below shows that the button is still handled once.
  InstallChildControls(record(), window_.get());
  EXPECT_EQ(record().buttons.size(), 6);
  EXPECT_EQ(ButtonFilter::of(push1_), filter);
  MoveInto(push1_);
  EXPECT_EQ(paints_.of(push1_), 1);

  QWidget other(nullptr, Qt::Window | Qt::FramelessWindowHint);
  auto* group = new QGroupBox(QStringLiteral("配置"), &other);
  InstallSkin(&other);
  // An index of zero means the group box was given no button record, in line with the empty list
  // checked below.
  EXPECT_EQ(IndexProperty(group, prop::kHwLbId), 0);
  EXPECT_EQ(ButtonFilter::of(group), nullptr);
  EXPECT_TRUE(SkinRecordOf(&other)->buttons.isEmpty());
}

TEST_F(ButtonFilterTest, MovingAButtonInAGroupBoxHasTheGroupBoxRedrawn) {
  auto* group = Place(new QGroupBox(QStringLiteral("配置"), window_.get()), {220, 80, 120, 100});
  auto* inner = Place(new QPushButton(QStringLiteral("查询"), group), {10, 30, 60, 25});
  group->show();
  SkinContainer(group);
  ContainerSkinRecord& container = *record().containers.at(1);
  // Cleared so that only the move below can set it, not anything done while the controls were
  // placed and skinned.
  container.childMoved = false;
  inner->move(12, 40);
  EXPECT_TRUE(container.childMoved);
}

// A window that leaves the engine while it lives takes its buttons' handling back: they paint
// themselves again, and neither the mouse nor a check change reaches a record that is gone.
TEST_F(ButtonFilterTest, AWindowLeavingTheEngineGivesItsButtonsBack) {
  // The window and its controls live on; only the filters and the index properties go.
  UninstallSkin(window_.get());
  for (QWidget* button : {static_cast<QWidget*>(push1_), static_cast<QWidget*>(check_)}) {
    EXPECT_EQ(ButtonFilter::of(button), nullptr);
    EXPECT_EQ(IndexProperty(button, prop::kHwLbId), 0);
  }
  MoveInto(push1_);
  QTest::mouseClick(handle(), Qt::LeftButton, {}, check_->geometry().topLeft() + QPoint(8, 10));
  // The click still toggles the box, which is now handled by Qt alone.
  EXPECT_TRUE(check_->isChecked());
  window_->repaint();
  EXPECT_GT(paints_.of(push1_), 0);
}

}  // namespace
}  // namespace tarvelo

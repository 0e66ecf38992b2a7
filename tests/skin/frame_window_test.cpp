/*
 * Exercises the skinned frame on real widgets: rendering, corner mask, caption buttons, dragging,
 * maximising, cursors, tooltips, label colours and minimum size. showWindow creates a frameless
 * window, installs the skin, shows it and lets the queued events run; the tests then send mouse
 * events straight to the widget. Results are read from the widget and from its SkinWindowRecord,
 * whose buffers and flags the frame updates as it handles those events. Pictures taken before and
 * after an action show which pixels it touched.
 */
#include <QCoreApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QToolTip>
#include <QWidget>

#include <memory>

#include "skin/frame/caption_actions.h"
#include "skin/frame/caption_layout.h"
#include "skin/frame/caption_painter.h"
#include "skin/frame/frame_look.h"
#include "skin/frame/frame_painter.h"
#include "skin/frame/window_frame.h"
#include "skin_test_support.h"

namespace tarvelo {
namespace {

// Close has no flag here: windows made without button flags get a Close button too, which the
// tooltip test relies on.
constexpr Qt::WindowFlags kMinClose = Qt::WindowMinimizeButtonHint;
constexpr Qt::WindowFlags kMinMaxClose =
    Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;

SkinOptions Sizable(bool sizable) {
  SkinOptions options;
  options.sizable = sizable;
  return options;
}

SkinOptions CaptionHeight(int height) {
  SkinOptions options;
  options.captionHeight = height;
  return options;
}

// Fixture that owns the steps shared by the tests: making a skinned window, finding its record and
// buttons, sending mouse input and comparing pictures.
class FrameWindow : public SkinTest {
 protected:
  void SetUp() override {
    SkinTest::SetUp();
    UseProgramSkinImage();
  }

  // Creates, skins and shows a frameless window; the test owns it.
  std::unique_ptr<QWidget> showWindow(QRect geometry, Qt::WindowFlags buttons,
                                      SkinOptions options = {}) {
    auto window =
        std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint | buttons);
    window->setGeometry(geometry);
    window->setWindowTitle(QStringLiteral("自助装机"));
    // The skin goes on before the window is shown, so the first paint already goes through it. The
    // events are then processed because the tests expect rendered buffers as soon as this returns.
    InstallSkin(window.get(), options);
    window->show();
    QCoreApplication::processEvents();
    return window;
  }

  // Gives the live record, not a copy, so a test can keep the reference and read new values after
  // each event. The result of SkinRecord is dereferenced directly, so the window must have been
  // skinned already.
  static SkinWindowRecord& recordOf(const QWidget* window) {
    return *SkinRecord(WindowIndexOf(window));
  }

  // Returns the number of the first button of that kind, counting from 1, or 0 if there is none.
  // Check for 0 before using the result as an index where the button may be absent.
  static int buttonOfKind(const SkinWindowRecord& record, CaptionButtonKind kind) {
    for (int i = 1; i <= record.captionButtons.size(); ++i) {
      if (record.captionButtons.at(i)->kind == kind) return i;
    }
    return 0;
  }

  static QPoint centreOf(const SkinWindowRecord& record, int button) {
    // Uses the hit rectangle, not the drawn one: for Close in a 753-wide window that is (715, 1,
    // 40, 18), with its centre at (735, 10).
    return record.captionButtons.at(button)->rect.center().toPoint();
  }

  // Mouse events as the platform delivers them to the window, in window coordinates.
  static void send(QWidget* window, QEvent::Type type, QPoint at, Qt::MouseButton button,
                   Qt::MouseButtons held) {
    // The screen position is worked out from where the window stands at this moment, so the same
    // window point maps elsewhere once a drag has moved the window. sendEvent returns after the
    // handlers have run, so results can be checked straight away.
    QMouseEvent event(type, at, window->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
  }
  static void press(QWidget* window, QPoint at) {
    send(window, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  }
  static void doubleClick(QWidget* window, QPoint at) {
    send(window, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
  }
  static void release(QWidget* window, QPoint at) {
    // By the time of a release the button is no longer among the held ones, so it appears as the
    // cause of the event but not in the state.
    send(window, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  }
  static void hover(QWidget* window, QPoint at) {
    send(window, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
  }
  static void drag(QWidget* window, QPoint at) {
    // A move has no causing button; the held left button is what tells a drag from a hover.
    send(window, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
  }
  static void click(QWidget* window, QPoint at) {
    press(window, at);
    release(window, at);
  }

  // The rectangle around every pixel that differs between two images of one size.
  static QRect changedArea(const QImage& before, const QImage& after) {
    // Starts as a null rectangle, which uniting with the first differing pixel replaces. Equal
    // images therefore give QRect(), and two distant differences give one rectangle that spans
    // both. The images must have the same size, as the loops follow the first one.
    QRect area;
    for (int y = 0; y < before.height(); ++y) {
      for (int x = 0; x < before.width(); ++x) {
        if (before.pixel(x, y) != after.pixel(x, y)) area |= QRect(x, y, 1, 1);
      }
    }
    return area;
  }
};

TEST_F(FrameWindow, ShowingRendersTheBuffersAndRoundsTheCorners) {
  const auto window = showWindow({100, 100, 753, 141}, kMinClose, Sizable(false));
  const SkinWindowRecord& record = recordOf(window.get());
  EXPECT_EQ(record.windowBuffer.size(), QSize(753, 141));
  EXPECT_EQ(record.compositeBuffer.size(), QSize(753, 141));
  EXPECT_EQ(record.captionBackdrop.size(), QSize(753, 25));
  EXPECT_FALSE(record.fullRepaint);
  // The corners are cut in steps: (0, 0), (1, 0) and (0, 1) go, while (2, 0), (1, 1) and (0, 2)
  // stay.
  const QRegion mask = window->mask();
  for (QPoint cut : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(752, 0), QPoint(0, 140),
                     QPoint(752, 140)}) {
    EXPECT_FALSE(mask.contains(cut)) << cut.x() << "," << cut.y();
  }
  for (QPoint kept : {QPoint(2, 0), QPoint(1, 1), QPoint(0, 2), QPoint(750, 0), QPoint(376, 70)}) {
    EXPECT_TRUE(mask.contains(kept)) << kept.x() << "," << kept.y();
  }
}

// Repeats the numbers of the layout test on a real window: 26 + 38 + 4 = 68 for the box and 753 -
// 68 + 1 = 686 for its left.
TEST_F(FrameWindow, ButtonsOfA753WideWindowSitAtTheRightEdge) {
  const auto window = showWindow({100, 100, 753, 141}, kMinClose, Sizable(false));
  const SkinWindowRecord& record = recordOf(window.get());
  ASSERT_EQ(record.captionButtons.size(), 2);
  EXPECT_EQ(record.buttonBoxWidth, 68);
  EXPECT_EQ(record.buttonBoxLeft, 686);
  EXPECT_EQ(CaptionButtonDrawRect(record, 1, kFrameLook), QRect(687, 1, 26, 18));
  EXPECT_EQ(CaptionButtonDrawRect(record, 2, kFrameLook), QRect(714, 1, 38, 18));
}

TEST_F(FrameWindow, ASmallCaptionHeightIsRaisedTo25) {
  const auto window = showWindow({100, 100, 400, 300}, {}, CaptionHeight(10));
  const SkinWindowRecord& record = recordOf(window.get());
  EXPECT_EQ(record.captionHeight, 25);
  EXPECT_EQ(record.captionBackdrop.height(), 25);
}

TEST_F(FrameWindow, ACaptionButtonActsOnlyWhenReleasedOverIt) {
  const auto window = showWindow({100, 100, 753, 141}, kMinClose, Sizable(false));
  SkinWindowRecord& record = recordOf(window.get());
  const QPoint close = centreOf(record, buttonOfKind(record, CaptionButtonKind::kClose));
  const QPoint minimize = centreOf(record, buttonOfKind(record, CaptionButtonKind::kMinimize));

  // Pressed, moved off onto the body and released there: nothing happens.
  press(window.get(), close);
  // The move leaves the button with the left button still held. Had the press begun a caption
  // drag, the window would have left (100, 100).
  drag(window.get(), {300, 80});
  release(window.get(), {300, 80});
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->isMinimized());
  EXPECT_EQ(window->pos(), QPoint(100, 100)) << "a press on a button never drags";

  click(window.get(), minimize);
  EXPECT_TRUE(record.minimized);
  EXPECT_TRUE(window->isMinimized());
  // Restored through Qt and not through a caption button, so the record has to follow the window's
  // state change to become false again.
  window->showNormal();
  QCoreApplication::processEvents();
  EXPECT_FALSE(record.minimized);

  // Close hides the window without deleting it; the test still owns the widget and asks it for its
  // visibility.
  click(window.get(), close);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(FrameWindow, HiddenCaptionButtonsLeaveThePlainCaptionAndActNoMore) {
  const auto window = showWindow({100, 100, 753, 141}, kMinClose, Sizable(false));
  SkinWindowRecord& record = recordOf(window.get());
  // Taken while the button still exists, since hiding empties the list; the later checks need the
  // place where Close used to be.
  const QPoint close = centreOf(record, buttonOfKind(record, CaptionButtonKind::kClose));
  // Makes Close the hovered button first, so that the reset of hoveredButton to 0 below is a real
  // change.
  hover(window.get(), close);
  ASSERT_GT(record.hoveredButton, 0);

  HideCaptionButtons(window.get());
  EXPECT_TRUE(record.captionButtons.isEmpty());
  EXPECT_EQ(record.buttonBoxWidth, 0);
  EXPECT_EQ(record.hoveredButton, 0);
  // The backdrop starts at the window's top left corner, so one point addresses the same place in
  // both images.
  EXPECT_EQ(record.windowBuffer.pixel(close), record.captionBackdrop.pixel(close))
      << "the caption is painted again without the buttons";
  click(window.get(), close);
  EXPECT_TRUE(window->isVisible());

  QWidget plain;
  HideCaptionButtons(&plain);  // a window that is not skinned is left alone
  EXPECT_EQ(WindowIndexOf(&plain), 0);
}

TEST_F(FrameWindow, APressedButtonShowsItsPressedLookOnlyInItsOwnArea) {
  const auto window = showWindow({100, 100, 753, 141}, kMinClose, Sizable(false));
  SkinWindowRecord& record = recordOf(window.get());
  const int close = buttonOfKind(record, CaptionButtonKind::kClose);
  // Keeps the pixels from before the press, as the record's buffer is redrawn in place of the old
  // look.
  const QImage before = record.windowBuffer.copy();
  press(window.get(), centreOf(record, close));
  const QRect changed = changedArea(before, record.windowBuffer);
  EXPECT_FALSE(changed.isEmpty());
  // Anti-aliased edges reach half a pixel past the button.
  EXPECT_TRUE(
      CaptionButtonDrawRect(record, close, kFrameLook).adjusted(0, 0, 1, 1).contains(changed))
      << changed.x() << "," << changed.y() << " " << changed.width() << "x" << changed.height();
  // Released over the body, so the press ends without closing the window.
  release(window.get(), {300, 80});
}

TEST_F(FrameWindow, ACaptionDragStartsAtTheFirstMoveAfterThePress) {
  const auto window = showWindow({100, 100, 400, 300}, {}, Sizable(false));
  const SkinWindowRecord& record = recordOf(window.get());
  press(window.get(), {100, 10});
  EXPECT_EQ(window->pos(), QPoint(100, 100));
  EXPECT_FALSE(record.moving);
  // Without a window manager to hand the move to, the frame follows the mouse itself.
  drag(window.get(), {130, 30});
  EXPECT_EQ(window->pos(), QPoint(130, 120));
  EXPECT_TRUE(record.moving);
  release(window.get(), {130, 30});
  EXPECT_FALSE(record.moving);

  // A press below the caption does not drag.
  press(window.get(), {100, 100});
  // y 100 is well below the caption, so this move of (50, 50) must leave the position from the
  // first drag as it was.
  drag(window.get(), {150, 150});
  release(window.get(), {150, 150});
  EXPECT_EQ(window->pos(), QPoint(130, 120));
}

TEST_F(FrameWindow, MaximisingFillsTheAvailableAreaAndRestoringReturns) {
  const QRect normal(50, 60, 400, 300);
  const auto window = showWindow(normal, kMinMaxClose);
  SkinWindowRecord& record = recordOf(window.get());
  const int maximize = buttonOfKind(record, CaptionButtonKind::kMaximizeRestore);
  ASSERT_GT(maximize, 0);

  // Runs the button's action directly, without mouse events. The same button maximises and
  // restores, depending on the record's state.
  DoCaptionButton(record, maximize);
  QCoreApplication::processEvents();
  EXPECT_TRUE(record.maximized);
  EXPECT_EQ(window->geometry(), window->screen()->availableGeometry());
  // While maximised the tooltip reads "Restore"; after restoring it reads "Maximise" again.
  EXPECT_EQ(record.captionButtons.at(maximize)->tooltipText, QStringLiteral("还原"));
  // The buttons must be laid out anew for the new width, by the same rule as at normal size: the
  // box's left is the width less the box plus 1.
  EXPECT_EQ(record.buttonBoxLeft, window->width() - record.buttonBoxWidth + 1);

  DoCaptionButton(record, maximize);
  QCoreApplication::processEvents();
  EXPECT_FALSE(record.maximized);
  EXPECT_EQ(window->geometry(), normal);
  EXPECT_EQ(record.captionButtons.at(maximize)->tooltipText, QStringLiteral("最大化"));
}

TEST_F(FrameWindow, DoubleClickOnTheCaptionMaximisesOnlySizableWindows) {
  for (bool sizable : {true, false}) {
    SCOPED_TRACE(sizable);
    const QRect normal(50, 60, 400, 300);
    const auto window = showWindow(normal, kMinMaxClose, Sizable(sizable));
    // Follows the order in which Qt reports a double click: press, release, double click, release.
    // Both rounds have a maximise button, so it is the sizable option that decides the outcome.
    click(window.get(), {100, 10});
    doubleClick(window.get(), {100, 10});
    release(window.get(), {100, 10});
    QCoreApplication::processEvents();
    EXPECT_EQ(recordOf(window.get()).maximized, sizable);
    EXPECT_EQ(window->geometry() != normal, sizable);
  }
}

TEST_F(FrameWindow, OnlySizableWindowsShowResizeCursors) {
  for (bool sizable : {true, false}) {
    SCOPED_TRACE(sizable);
    const auto window = showWindow({50, 60, 400, 300}, {}, Sizable(sizable));
    // x 1 lies on the left border, halfway down and away from the corners. The second point is in
    // the middle of the body and shows that the resize cursor is taken back.
    hover(window.get(), {1, 150});
    EXPECT_EQ(window->cursor().shape(), sizable ? Qt::SizeHorCursor : Qt::ArrowCursor);
    hover(window.get(), {200, 150});
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
  }
}

TEST_F(FrameWindow, RenamingRedrawsOnlyTheCaptionText) {
  const auto window = showWindow({100, 100, 753, 141}, kMinClose, Sizable(false));
  const SkinWindowRecord& record = recordOf(window.get());
  const QImage before = record.windowBuffer.copy();
  window->setWindowTitle(QStringLiteral("笔记本电脑查询"));
  // No events are processed after the new title is set, so the text must be redrawn in the buffer
  // during setWindowTitle itself.
  const QRect changed = changedArea(before, record.windowBuffer);
  EXPECT_FALSE(changed.isEmpty());
  EXPECT_TRUE(CaptionTextArea(record, 753, kFrameLook).contains(changed));
  // The caption text stops short of the button box, so a new title leaves the buttons' pixels
  // alone.
  EXPECT_LT(changed.right(), record.buttonBoxLeft);
}

TEST_F(FrameWindow, AHoverFadeRedrawsOneButtonAndEndsExactlyWhereItStarted) {
  const auto window = showWindow({100, 100, 753, 141}, kMinClose, Sizable(false));
  SkinWindowRecord& record = recordOf(window.get());
  WindowFrame* frame = WindowFrame::of(window.get());
  ASSERT_NE(frame, nullptr);
  const int close = buttonOfKind(record, CaptionButtonKind::kClose);
  const QImage normal = record.windowBuffer.copy();

  hover(window.get(), centreOf(record, close));
  EXPECT_TRUE(frame->fadeTimerActive());
  QImage previous = record.windowBuffer.copy();
  for (int tick = 1; tick <= 8; ++tick) {
    // Ticks are called by hand so that the test need not wait for the timer. The hover itself
    // draws nothing; each of the eight ticks must then change the buffer as the level climbs by 30
    // to 240.
    frame->fadeTick();
    EXPECT_NE(record.windowBuffer, previous) << "tick " << tick << " draws a stronger highlight";
    previous = record.windowBuffer.copy();
  }
  const QRect changed = changedArea(normal, record.windowBuffer);
  EXPECT_TRUE(
      CaptionButtonDrawRect(record, close, kFrameLook).adjusted(-1, 0, 1, 1).contains(changed));

  hover(window.get(), {300, 80});
  for (int tick = 1; tick <= 8; ++tick) frame->fadeTick();
  EXPECT_FALSE(frame->fadeTimerActive());
  // Drawing at level 0 has to give back the very pixels of the normal look; any rounding left over
  // from the blending would show up here as a changed area.
  EXPECT_EQ(changedArea(normal, record.windowBuffer), QRect());
}

TEST_F(FrameWindow, ResizingLaysOutTheButtonsAndRendersAnew) {
  const auto window = showWindow({100, 100, 753, 141}, kMinClose, Sizable(false));
  SkinWindowRecord& record = recordOf(window.get());
  window->resize(500, 200);
  QCoreApplication::processEvents();
  // The box is still 68 wide, so its left is 500 - 68 + 1 = 433.
  EXPECT_EQ(record.buttonBoxLeft, 433);
  // Paints at once, so the buffer size and the cleared fullRepaint flag do not depend on whether
  // the resize's own paint event has already arrived.
  window->repaint();
  EXPECT_EQ(record.windowBuffer.size(), QSize(500, 200));
  EXPECT_FALSE(record.fullRepaint);
  // The mask has to be rebuilt for the new size: the corner is now at (499, 199), and two columns
  // further in the bottom row is kept.
  EXPECT_FALSE(window->mask().contains(QPoint(499, 199)));
  EXPECT_TRUE(window->mask().contains(QPoint(497, 199)));
}

TEST_F(FrameWindow, CaptionButtonsShowTooltipsOnlyWhenTheCaptionWasAskedForExplicitly) {
  for (bool explicitCaption : {true, false}) {
    SCOPED_TRACE(explicitCaption);
    SkinOptions options = Sizable(false);
    // Without this line the option stays unset. The caption and its Close button are present in
    // both rounds; what differs is whether the caption was requested.
    if (explicitCaption) options.captionOn = true;
    const auto window = showWindow({100, 100, 400, 300}, {}, options);
    const SkinWindowRecord& record = recordOf(window.get());
    const QPoint close = centreOf(record, buttonOfKind(record, CaptionButtonKind::kClose));
    QHelpEvent help(QEvent::ToolTip, close, window->mapToGlobal(close));
    QCoreApplication::sendEvent(window.get(), &help);
    EXPECT_EQ(QToolTip::isVisible() && QToolTip::text() == QStringLiteral("关闭"), explicitCaption);
    // Clears the tooltip of the first round, as the second one expects none to be showing.
    QToolTip::hideText();
  }
}

TEST_F(FrameWindow, LabelsTakeTheirTextColourFromTheColourAnswerOnlyWhileItIsOn) {
  for (bool answers : {true, false}) {
    SCOPED_TRACE(answers);
    auto window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window->setGeometry(100, 100, 400, 300);
    auto* label = new QLabel(QStringLiteral("状态"), window.get());
    // The colour is attached to the label as a property before the skin is installed and the
    // window shown.
    label->setProperty(prop::kKjZtys, RgbColour(200, 0, 0));
    InstallSkin(window.get(), Sizable(false));
    if (answers) {
      // The second argument is what differs between the rounds: with 100 the label takes the
      // property's colour, and with the default it does not.
      SetSkinOptions(true, 100);
    } else {
      SetSkinOptions(true);
    }
    window->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(label->palette().color(QPalette::WindowText) == QColor(200, 0, 0), answers);
  }
}

TEST_F(FrameWindow, SizableWindowsCannotBeShrunkBelowTheMinimumTrackingSize) {
  struct Case {
    QSize size;
    bool sizable;
    QSize minimum;
  };
  const Case cases[] = {
      {{400, 300}, true, {200, 150}},
      {{180, 100}, true, {180, 100}},  // a smaller window keeps its own size
      {{400, 300}, false, {0, 0}},     // the user cannot resize it anyway
  };
  for (const Case& c : cases) {
    const auto window =
        showWindow({100, 100, c.size.width(), c.size.height()}, {}, Sizable(c.sizable));
    // A 400 x 300 window gets the full minimum of 200 x 150, while one of 180 x 100 gets its own
    // size as the limit. A window that is not sizable keeps Qt's default of 0 x 0.
    EXPECT_EQ(window->minimumSize(), c.minimum) << c.size.width() << " " << c.sizable;
    // Qt enlarges a widget that is smaller than its minimum size, so a limit of 200 x 150 on the
    // 180 x 100 window would show up here as a changed size.
    EXPECT_EQ(window->size(), c.size);
  }
}

}  // namespace
}  // namespace tarvelo

/*
 * Tests the strip through the NavStrip calls and through events on a real canvas widget in a
 * skinned window. The tests change tabs or send mouse and tooltip events, then compare the
 * reported clicks, the tile rectangles and the stored record. A NavStrip object refers to a strip
 * kept elsewhere, so copies share it and it refuses calls once the strip is gone. Strip and window
 * numbers start at 1, are kept as properties on the canvas and move down when an earlier one
 * leaves.
 */
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <functional>

#include "strip_test_window.h"

namespace tarvelo {
namespace {

using NavStripTest = StripWindowTest;

TEST_F(NavStripTest, CreateMarksTheCanvasWithTheStripAndItsWindow) {
  EXPECT_EQ(stripIndex_, 1);
  EXPECT_EQ(IndexProperty(canvas_, prop::kHwLbId), 1);
  EXPECT_EQ(IndexProperty(canvas_, prop::kHwFuId), WindowIndexOf(window_.get()));
  EXPECT_NE(ProcProperty(canvas_), nullptr);
  EXPECT_TRUE(canvas_->hasMouseTracking());
  EXPECT_EQ(record().canvasWidth, 564);
  EXPECT_EQ(record().canvasHeight, 80);
  for (int i = 1; i <= 8; ++i) {
    EXPECT_EQ(strip_.GetTabRect(i), QRect(70 * (i - 1), 0, 65, 65)) << i;
    EXPECT_EQ(strip_.GetTabLabel(i), kTabLabels[i - 1]);
  }
}

// Every operation with a bad tab index answers false, 0 or "" and changes nothing.
TEST_F(NavStripTest, BadTabIndicesAreRefusedWithoutChangingAnything) {
  // Every operation is reduced to a bool in which false means refused. The two getters are negated
  // for this: a null rectangle or an empty label is their refusal.
  const std::function<bool(int)> operations[] = {
      [&](int i) { return strip_.AddSeparator(i); },
      [&](int i) { return strip_.RemoveTab(i); },
      [&](int i) { return strip_.SelectTab(i, true); },
      [&](int i) { return strip_.IsTabSelected(i); },
      [&](int i) { return strip_.IsTabHidden(i); },
      [&](int i) { return strip_.IsTabDisabled(i); },
      [&](int i) { return !strip_.GetTabRect(i).isNull(); },
      [&](int i) { return strip_.SetTabContent(i, {}, QStringLiteral("x"), {}); },
      [&](int i) { return !strip_.GetTabLabel(i).isEmpty(); },
      [&](int i) { return strip_.SetTabDisabled(i); },
      [&](int i) { return strip_.SetTabDisabled(i, false); },
      [&](int i) { return strip_.SetTabHidden(i, true); },
  };
  // With eight tabs, 0 and 9 are the nearest numbers outside the valid range of 1 to 8.
  for (int index : {0, 9, -1}) {
    for (std::size_t op = 0; op < std::size(operations); ++op) {
      EXPECT_FALSE(operations[op](index)) << "operation " << op << " with tab " << index;
    }
  }
  // A refused call could still have had a side effect, so the record is compared with its starting
  // state after all the calls.
  EXPECT_EQ(record().tabs.size(), 8);
  EXPECT_TRUE(record().separators.empty());
  for (int i = 1; i <= 8; ++i) {
    const NavTab& tab = *record().tabs.at(i);
    EXPECT_EQ(tab.label, kTabLabels[i - 1]);
    EXPECT_FALSE(tab.disabled || tab.hidden || tab.selected);
  }
}

TEST_F(NavStripTest, AStripThatWasNeverCreatedRefusesEveryOperation) {
  // Create() was not called on this object, so there is no strip behind it to work on.
  NavStrip none;
  EXPECT_FALSE(none.SetClickHandler([](int) {}));
  EXPECT_FALSE(none.Refresh());
  EXPECT_FALSE(none.AddTab({}, QStringLiteral("x"), 0, {}));
  EXPECT_FALSE(none.SetLabelStyle(QStringLiteral("宋体")));
  EXPECT_FALSE(none.SetLabelFromSkin());
  EXPECT_FALSE(none.SetTabDisabled(1));
  EXPECT_TRUE(none.GetBuffer().isNull());
  // A copy of the object is the same strip.
  NavStrip copy = strip_;
  EXPECT_EQ(copy.GetTabLabel(8), kTabLabels[7]);
}

TEST_F(NavStripTest, ClickReportsTheTabUnderTheRelease) {
  struct Case {
    const char* name;
    QPoint press;
    QPoint release;
    std::vector<int> clicks;
  };
  // Points are relative to the canvas and may lie outside it, as x = -20 does. (554, 64) is just
  // inside the far corner of tile 8, which spans 490 to 555 across and 0 to 65 down.
  const Case cases[] = {
      {"on one tab", Centre(1), Centre(1), {1}},
      {"press on 3, release on 4", Centre(3), Centre(4), {4}},
      {"release outside the strip", Centre(3), {30, 200}, {}},
      {"release left of the canvas", Centre(3), {-20, 30}, {}},
      {"the last tile", Centre(8), {554, 64}, {8}},
  };
  for (const Case& c : cases) {
    // Clicks add up over the whole test, so each case starts with an empty list.
    clicks_.clear();
    Click(c.press, c.release);
    EXPECT_EQ(clicks_, c.clicks) << c.name;
  }
}

TEST_F(NavStripTest, DisabledTabIsNeverReportedUntilEnabledAgain) {
  EXPECT_TRUE(strip_.SetTabDisabled(2));
  EXPECT_TRUE(strip_.IsTabDisabled(2));
  Click(Centre(2), Centre(2));
  // Pressing on the enabled tab 1 does not help, because the tab under the release decides.
  Click(Centre(1), Centre(2));
  EXPECT_TRUE(clicks_.empty());
  EXPECT_TRUE(strip_.SetTabDisabled(2, false));
  Click(Centre(2), Centre(2));
  EXPECT_EQ(clicks_, std::vector<int>{2});
}

TEST_F(NavStripTest, HiddenTabGivesUpItsPlaceAndIsNeverReported) {
  EXPECT_TRUE(strip_.SetTabHidden(4, true));
  EXPECT_TRUE(strip_.IsTabHidden(4));
  EXPECT_EQ(strip_.GetTabRect(4).size(), QSize(0, 0));
  // Tab 4 stays at x = 210 with no width but keeps its gap, so tab 5 starts at 215. Shown again,
  // tab 4 pushes it back to 4 * 70 = 280.
  EXPECT_EQ(strip_.GetTabRect(5), QRect(215, 0, 65, 65));
  Click(Centre(4), Centre(4));  // now over tab 5
  EXPECT_EQ(clicks_, std::vector<int>{5});
  EXPECT_TRUE(strip_.SetTabHidden(4, false));
  EXPECT_EQ(strip_.GetTabRect(5), QRect(280, 0, 65, 65));
}

TEST_F(NavStripTest, TabsCanBeInsertedRemovedAndRelabelled) {
  // The final argument is the position to insert at, so the old first tab becomes number 2.
  EXPECT_TRUE(strip_.AddTab(TabIconBytes(1), QStringLiteral("首页"), 0, {}, false, false, false, 0,
                            0, nullptr, 1));
  EXPECT_EQ(strip_.GetTabLabel(1), QStringLiteral("首页"));
  EXPECT_EQ(strip_.GetTabLabel(2), kTabLabels[0]);
  // The ninth tile starts at 8 * 70 = 560 and runs past the canvas, which is 564 wide; the layout
  // does not shrink it to fit.
  EXPECT_EQ(strip_.GetTabRect(9), QRect(560, 0, 65, 65));  // default size: the strip's tiles
  EXPECT_TRUE(strip_.RemoveTab(1));
  EXPECT_EQ(strip_.GetTabLabel(1), kTabLabels[0]);
  // Eight tabs are left after the removal, so number 9 is out of range again and has no label.
  EXPECT_EQ(strip_.GetTabLabel(9), QString());
  EXPECT_TRUE(
      strip_.SetTabContent(3, TabIconBytes(4), QStringLiteral("平板"), QStringLiteral("平板")));
  EXPECT_EQ(strip_.GetTabLabel(3), QStringLiteral("平板"));
}

TEST_F(NavStripTest, TooltipShowsTheLabelOfTheTabUnderTheMouse) {
  for (int tab : {2, 7}) {
    QHelpEvent help(QEvent::ToolTip, Centre(tab), canvas_->mapToGlobal(Centre(tab)));
    // Sending the event directly handles it before the call returns, so the text can be read at
    // once without waiting for the hover delay.
    QCoreApplication::sendEvent(canvas_, &help);
    EXPECT_EQ(QToolTip::text(), kTabLabels[tab - 1]);
  }
  QHelpEvent gap(QEvent::ToolTip, {67, 30}, canvas_->mapToGlobal(QPoint(67, 30)));
  QCoreApplication::sendEvent(canvas_, &gap);
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));  // it hides after a delay
}

TEST_F(NavStripTest, StripLeavesWithItsCanvasAndTheOthersMoveDown) {
  // A second canvas in the same window: strips are numbered across the program, so this one
  // becomes 2.
  auto* second = new QWidget(window_.get());
  second->setGeometry(10, 80, 200, 60);
  NavStrip other;
  EXPECT_EQ(other.Create(second, 40, 40, 0xFFFFFF), 2);
  other.AddTab(TabIconBytes(8), QStringLiteral("聊天室"), 0, {});
  delete canvas_;
  // The fixture's member would otherwise keep pointing at the deleted widget.
  canvas_ = nullptr;
  EXPECT_EQ(NavStripList().size(), 1);
  EXPECT_EQ(IndexProperty(second, prop::kHwLbId), 1);
  // `other` still reaches its own strip although that strip's number fell from 2 to 1, while
  // strip_ lost its strip along with the canvas.
  EXPECT_EQ(other.GetTabLabel(1), QStringLiteral("聊天室"));
  EXPECT_FALSE(strip_.Refresh());
}

// The canvas follows its window through the engine's renumbering, and its strip moves down
// when the strip before it leaves.
TEST_F(NavStripTest, CanvasFollowsItsWindowWhenAnEarlierWindowLeaves) {
  auto later = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
  later->resize(400, 120);
  InstallSkin(later.get());
  // The window owns this canvas as its parent, so the reset at the end destroys both.
  auto* canvas = new QWidget(later.get());
  canvas->setGeometry(10, 30, 300, 80);
  NavStrip other;
  other.Create(canvas, 65, 65, 0xFFFFFF);
  EXPECT_EQ(IndexProperty(canvas, prop::kHwFuId), 2);
  EXPECT_EQ(IndexProperty(canvas, prop::kHwLbId), 2);
  // Destroying the first window takes its canvas and strip along, so both numbers on the remaining
  // canvas drop from 2 to 1.
  window_.reset();
  EXPECT_EQ(IndexProperty(canvas, prop::kHwFuId), 1);
  EXPECT_EQ(IndexProperty(canvas, prop::kHwLbId), 1);
  later.reset();
}

}  // namespace
}  // namespace tarvelo

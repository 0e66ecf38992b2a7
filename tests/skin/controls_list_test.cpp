/*
 * Places real list, tree and date controls in a skinned window and checks both the record the skin
 * keeps for each and the pixels that reach the screen. Controls are created first, then
 * skinAndShow installs the skin, and only then can a record be looked up, because the lookup uses
 * the number that installation gives the control. Mouse and key events then change flags in that
 * record, and settle lets queued paints run before pixels or paint counts are compared.
 */
#include "skin/controls/list.h"

#include <QDateEdit>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include "controls_test_window.h"
#include "skin/controls/edit_geometry.h"

namespace tarvelo {
namespace {

using ListSkinTest = ControlsTest;

// A delegate of the window's own: the list draws its items itself (owner-draw).
// A delegate of the list's own: the list owns it, as a view does not own its delegate.
class OwnDrawing : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
};

// Use this only for a control that the skin has listed: numbers start at 1, and 0 means the
// control was left out. The cast is unchecked and relies on the lists family holding
// ListSkinRecord entries.
ListSkinRecord& ListRecord(SkinWindowRecord& owner, const QWidget* control) {
  return static_cast<ListSkinRecord&>(**owner.lists.at(IndexProperty(control, prop::kHwLbId)));
}

QTreeWidget* ReportList(QTreeWidget* list) {
  list->setRootIsDecorated(false);
  list->setHeaderLabels({QStringLiteral("型号"), QStringLiteral("价格")});
  for (int i = 0; i < 4; ++i)
    new QTreeWidgetItem(list, {QStringLiteral("型号 %1").arg(i), QString::number(100 * i)});
  return list;
}

TEST_F(ListSkinTest, OwnerDrawReportListsAreLeftUnskinned) {
  auto* plain = ReportList(add<QTreeWidget>({20, 40, 180, 100}));
  auto* ownerDraw = ReportList(add<QTreeWidget>({220, 40, 180, 100}));
  ownerDraw->setItemDelegate(new OwnDrawing(ownerDraw));
  auto* tree = add<QTreeWidget>({20, 150, 180, 100});
  auto* date = add<QDateEdit>({220, 150, 120, 24});
  skinAndShow();
  EXPECT_EQ(IndexProperty(plain, prop::kHwLbId), 1);
  EXPECT_EQ(IndexProperty(ownerDraw, prop::kHwLbId), 0);
  EXPECT_EQ(ProcProperty(ownerDraw), nullptr);
  // Numbers follow the order in which the controls were added, and the owner-drawn list uses none
  // up, so the tree is 2 and the date picker 3.
  EXPECT_EQ(IndexProperty(tree, prop::kHwLbId), 2);
  EXPECT_EQ(IndexProperty(date, prop::kHwLbId), 3);
  EXPECT_NE(ListRecord(record(), tree).verticalOverlay, nullptr);
  EXPECT_EQ(ListRecord(record(), date).verticalOverlay, nullptr) << "date pickers have none";
}

TEST_F(ListSkinTest, ContentIsPaintedOverTheVeilBelowTheHeader) {
  auto* list = ReportList(add<QTreeWidget>({20, 40, 200, 150}));
  skinAndShow();
  const QImage shown = screen();
  // An empty spot under the rows: the window body through the white veil.
  const QRect viewport = list->viewport()->geometry();
  // The point is in the list's own coordinates, so it indexes the captured backdrop directly but
  // needs the list's origin added for the window picture. With the veil at 100, a backdrop channel
  // of 200 becomes (200 * 155 + 25500) / 255 = 221.
  const QPoint empty(viewport.right() - 5, viewport.bottom() - 5);
  const QRgb backdrop = CaptureControlBackdrop(list, list->rect()).pixel(empty);
  EXPECT_TRUE(Near(shown.pixel(list->geometry().topLeft() + empty), Veiled(backdrop)));
  // The client area starts at the frame, with the header inside it.
  EXPECT_EQ(ClientRectInWindow(list).topLeft(), QPoint(1, 1));
  EXPECT_FALSE(ListRecord(record(), list).contentDirty) << "rendered through the veil";
}

TEST_F(ListSkinTest, HoverRingIsTwoPixelsOfThemeColourAndLeavesOnce) {
  auto* list = new QListWidget(window_.get());
  list->setGeometry(20, 40, 160, 100);
  list->addItems({QStringLiteral("甲"), QStringLiteral("乙")});
  auto* other = add<QListWidget>({200, 40, 160, 100});
  skinAndShow();
  // Installed after the window is shown, so the first paints are not counted. Entering the list
  // gives the one expected paint; the nine moves inside it, from y 45 to 85, must add none.
  PaintCounter paints(list);
  QTest::mouseMove(list->viewport(), QPoint(40, 40));
  settle();
  for (int y = 45; y < 90; y += 5) QTest::mouseMove(list->viewport(), QPoint(40, y));
  settle();
  EXPECT_EQ(paints.count, 1);
  ListSkinRecord& entry = ListRecord(record(), list);
  EXPECT_TRUE(entry.hot);
  EXPECT_TRUE(entry.hoverTracked);
  EXPECT_EQ(record().hoverFamily, kHoverFamilyList);
  const QRgb ring = screen().pixel(list->geometry().topLeft() + QPoint(0, 50));
  EXPECT_GT(qBlue(ring), qRed(ring) + 60);

  QTest::mouseMove(other->viewport(), QPoint(40, 40));
  settle();
  EXPECT_EQ(paints.count, 2);
  EXPECT_FALSE(entry.hot);
  EXPECT_FALSE(entry.hoverTracked);
  const QRgb normal = screen().pixel(list->geometry().topLeft() + QPoint(0, 50));
  EXPECT_LT(qBlue(normal) - qRed(normal), 60);
}

TEST_F(ListSkinTest, ArrowKeysKeepTheContentDirtyWhileHeld) {
  auto* list = add<QListWidget>({20, 40, 160, 100});
  for (int i = 0; i < 20; ++i) list->addItem(QStringLiteral("行 %1").arg(i));
  skinAndShow();
  ListSkinRecord& entry = ListRecord(record(), list);
  list->setFocus();
  settle();
  // Press and release are sent apart so that the held state can be read, and without settle, so no
  // queued paint can alter the flags first.
  QTest::keyPress(list, Qt::Key_Down);
  EXPECT_TRUE(entry.arrowKeyDown);
  EXPECT_TRUE(entry.contentDirty);
  QTest::keyRelease(list, Qt::Key_Down);
  EXPECT_FALSE(entry.arrowKeyDown);
  EXPECT_TRUE(entry.contentDirty);
  QTest::keyClick(list, Qt::Key_A);
  EXPECT_FALSE(entry.arrowKeyDown) << "only arrows count";
}

TEST_F(ListSkinTest, ScreensOfListsInTheirStates) {
  auto* normal = ReportList(add<QTreeWidget>({10, 35, 190, 80}));
  auto* hot = add<QListWidget>({210, 35, 190, 80});
  for (int i = 0; i < 12; ++i) hot->addItem(QStringLiteral("列表项 %1").arg(i));
  auto* focused = ReportList(add<QTreeWidget>({10, 125, 190, 80}));
  auto* disabled = add<QListWidget>({210, 125, 190, 80});
  disabled->addItems({QStringLiteral("禁用"), QStringLiteral("disabled")});
  disabled->setEnabled(false);
  auto* date = add<QDateEdit>({10, 215, 120, 24});
  skinAndShow();
  // The window must be active before setFocus takes effect, and skinAndShow has cleared the focus
  // that showing gave.
  window_->activateWindow();
  focused->setFocus();
  focused->setCurrentItem(focused->topLevelItem(1));
  QTest::mouseMove(hot->viewport(), QPoint(40, 20));
  settle();
  SaveScreen(screen(), QStringLiteral("controls_lists"));
  EXPECT_EQ(record().lists.size(), 5);
  (void)normal;
  (void)date;
}

}  // namespace
}  // namespace tarvelo

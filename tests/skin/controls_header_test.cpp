/*
 * Tests the header skin on two kinds of header: the one inside a tree widget, built by
 * ReportList(), and a free-standing one from FreeHeader(). The tests check which item a point
 * belongs to, how the highlight follows the mouse, and where background, dividers and icons are
 * drawn. Items are numbered from 1, and 0 means none. Headers are created before skinAndShow(),
 * and their records can be looked up only after it.
 */
#include "skin/controls/header.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTreeWidget>

#include "controls_test_window.h"
#include "skin/controls/header_painter.h"

namespace tarvelo {
namespace {

using HeaderSkinTest = ControlsTest;

HeaderSkinRecord& HeaderRecord(SkinWindowRecord& owner, const QWidget* header) {
  return static_cast<HeaderSkinRecord&>(**owner.headers.at(IndexProperty(header, prop::kHwLbId)));
}

QTreeWidget* ReportList(QTreeWidget* list, int columnWidth) {
  list->setRootIsDecorated(false);
  list->setHeaderLabels({QStringLiteral("型号"), QStringLiteral("价格")});
  // Without stretching, the sections end at twice columnWidth and leave free space to their right,
  // which the divider and last-column tests need.
  list->header()->setStretchLastSection(false);
  list->setColumnWidth(0, columnWidth);
  list->setColumnWidth(1, columnWidth);
  new QTreeWidgetItem(list, {QStringLiteral("笔记本 A"), QStringLiteral("4999")});
  return list;
}

// A header of its own, over a model of `columns` columns.
QHeaderView* FreeHeader(QWidget* window, const QRect& geometry, int columns) {
  auto* header = new QHeaderView(Qt::Horizontal, window);
  // setModel() doesn't take ownership, so the header is made the model's parent and deletes it.
  header->setModel(new QStandardItemModel(0, columns, header));
  header->setGeometry(geometry);
  return header;
}

QImage RedSquare() {
  return SolidImage(16, 16, qRgb(255, 0, 0));
}

// The leftmost column of the item picture that shows the red icon, or -1.
int IconColumn(const QImage& image, int y) {
  // Scanning from the left makes the first hit the icon's left edge. The thresholds allow for
  // slight blending of the red.
  for (int x = 0; x < image.width(); ++x) {
    const QRgb pixel = image.pixel(x, y);
    if (qRed(pixel) > 200 && qGreen(pixel) < 60) return x;
  }
  return -1;
}

TEST_F(HeaderSkinTest, DividerZonesCountAsNoItem) {
  auto* list = ReportList(add<QTreeWidget>({20, 40, 300, 120}), 80);
  skinAndShow();
  const QHeaderView* header = list->header();
  // Items span [0, 80) and [80, 160); 5 pixels at each edge belong to the divider.
  const struct {
    int x;
    int item;
  } cases[] = {{4, 0},  {5, 1},  {40, 1},  {75, 1},  {76, 0}, {80, 0},
               {84, 0}, {85, 2}, {155, 2}, {156, 0}, {250, 0}};
  // x = 75 is 5 away from the edge at 80 and still belongs to item 1, while 76 is only 4 away and
  // counts as none. On the other side item 2 begins at 80 + 5 = 85.
  for (const auto& c : cases)
    EXPECT_EQ(HeaderItemAt(header, QPoint(c.x, 5), kHeaderLook), c.item) << "x " << c.x;
}

TEST_F(HeaderSkinTest, CrossingADividerDropsTheHighlight) {
  auto* list = ReportList(add<QTreeWidget>({20, 40, 300, 120}), 80);
  skinAndShow();
  // A header view receives the mouse in its viewport, so both moves and paints are watched there.
  QWidget* viewport = list->header()->viewport();
  HeaderSkinRecord& entry = HeaderRecord(record(), list->header());
  EXPECT_TRUE(entry.buttons) << "a tree's header is clickable";
  PaintCounter paints(viewport);
  QTest::mouseMove(viewport, QPoint(40, 5));
  settle();
  EXPECT_TRUE(entry.hot);
  EXPECT_EQ(entry.hotItem, 1);
  EXPECT_EQ(entry.paintedHotItem, 1);
  EXPECT_EQ(record().hoverFamily, kHeaderHoverFamily);
  // Entering may take more than one paint, so later checks compare with this count and not with a
  // fixed number.
  const int afterEntering = paints.count;
  EXPECT_GE(afterEntering, 1);
  QTest::mouseMove(viewport, QPoint(50, 5));
  settle();
  EXPECT_EQ(paints.count, afterEntering) << "the same item is not painted again";
  // 80 - 78 = 2 lies in the divider zone but still inside the header, so the highlight must go
  // without the mouse leaving the widget.
  QTest::mouseMove(viewport, QPoint(78, 5));
  settle();
  EXPECT_FALSE(entry.hot);
  EXPECT_EQ(entry.hotItem, 0);
  EXPECT_EQ(entry.paintedHotItem, 0);
  EXPECT_GT(paints.count, afterEntering);
  QTest::mouseMove(viewport, QPoint(120, 5));
  settle();
  EXPECT_EQ(entry.hotItem, 2);
}

TEST_F(HeaderSkinTest, LastColumnOfAListStretchesToItsRightEdge) {
  auto* list = ReportList(add<QTreeWidget>({20, 40, 300, 120}), 80);
  skinAndShow();
  const QHeaderView* header = list->header();
  const QImage shown = screen();
  // The viewport lies inside the list, so its corner has to be mapped before its points can be
  // read from the window's picture.
  const QPoint origin = header->viewport()->mapTo(window_.get(), QPoint(0, 0));
  const int right = header->viewport()->width();
  // The sections end at 160. A width above 200 puts the point right - 20 past 180, clearly beyond
  // the second column.
  ASSERT_GT(right, 200);
  // Beyond the second column the skinned background goes on, up to the divider at the edge.
  const QRgb inItem = shown.pixel(origin + QPoint(120, 3));
  EXPECT_TRUE(Near(shown.pixel(origin + QPoint(right - 20, 3)), inItem, 6));
  const QRgb divider = shown.pixel(origin + QPoint(right - 1, 3));
  EXPECT_FALSE(Near(divider, inItem, 6));
}

struct IconCase {
  const char* name;
  Qt::Alignment alignment;
  int width;
  QString text;
  bool fallsBack;  // the icon stays at the bitmap margin
};

TEST_F(HeaderSkinTest, IconPlacementFollowsAlignmentWhileThereIsRoom) {
  QHeaderView* header = FreeHeader(window_.get(), {20, 40, 300, 24}, 1);
  auto* model = static_cast<QStandardItemModel*>(header->model());
  skinAndShow();
  HeaderSkinRecord& entry = HeaderRecord(record(), header);
  const QString shortText = QStringLiteral("价格");
  const QString longText = QStringLiteral("一个很长很长的标题文字");
  const IconCase cases[] = {
      {"right, room to spare", Qt::AlignRight, 200, shortText, false},
      {"right, no room", Qt::AlignRight, 60, longText, true},
      {"centre, no room", Qt::AlignHCenter, 60, longText, true},
      {"left", Qt::AlignLeft, 200, shortText, true},
  };
  for (const IconCase& c : cases) {
    SCOPED_TRACE(c.name);
    // This replaces the former header item together with its data, so the alignment has to be set
    // afterwards, in each round.
    model->setHorizontalHeaderItem(
        0, new QStandardItem(QIcon(QPixmap::fromImage(RedSquare())), c.text));
    model->setHeaderData(0, Qt::Horizontal, QVariant::fromValue(int(c.alignment)),
                         Qt::TextAlignmentRole);
    header->resizeSection(0, c.width);
    // repaint() paints at once, so the published picture is current without settle().
    header->viewport()->repaint();
    const QImage item = published(header).copy(0, 0, c.width, header->height());
    const int textWidth = MeasureTextWidth(c.text, entry.fontFace, entry.fontSize, entry.fontStyle);
    // With room to spare the icon stands directly before the right-aligned text: at width 200, a
    // text 24 wide would put it at 200 - 16 - 24 = 160. The 16 is the width of RedSquare().
    const int expected = c.fallsBack ? kHeaderLook.bitmapMargin : c.width - 16 - textWidth;
    // Half the height is a row that crosses an icon centred vertically.
    EXPECT_EQ(IconColumn(item, header->height() / 2), expected);
  }
}

TEST_F(HeaderSkinTest, ScreensOfHeaders) {
  auto* list = ReportList(add<QTreeWidget>({10, 35, 400, 100}), 90);
  QHeaderView* header = FreeHeader(window_.get(), {10, 160, 300, 22}, 3);
  auto* model = static_cast<QStandardItemModel*>(header->model());
  model->setHorizontalHeaderLabels(
      {QStringLiteral("左"), QStringLiteral("居中"), QStringLiteral("右对齐")});
  model->setHeaderData(1, Qt::Horizontal, int(Qt::AlignHCenter), Qt::TextAlignmentRole);
  model->setHeaderData(2, Qt::Horizontal, int(Qt::AlignRight), Qt::TextAlignmentRole);
  // A free-standing header view isn't clickable by default, unlike that of a tree.
  header->setSectionsClickable(true);
  skinAndShow();
  QTest::mouseMove(list->header()->viewport(), QPoint(40, 5));
  settle();
  SaveScreen(screen(), QStringLiteral("controls_headers"));
  // The tree's own header and the free one are both recorded.
  EXPECT_EQ(record().headers.size(), 2);
}

}  // namespace
}  // namespace tarvelo

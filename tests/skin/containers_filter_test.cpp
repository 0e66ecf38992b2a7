#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <functional>

#include "containers_test_window.h"
#include "skin/containers/container.h"
#include "skin/core/skin_properties.h"

namespace tarvelo {
namespace {

class ContainerRemoval : public ContainersTest {
 protected:
  void SetUp() override {
    ContainersTest::SetUp();
    for (int i = 0; i < 3; ++i)
      boxes_[i] = addGroupBox(window_.get(), QRect(10 + 130 * i, 40, 120, 80), QString());
    skin();
    for (QGroupBox* box : boxes_) SkinContainer(box, true, 0xFFFFFF, 160);
  }
  QGroupBox* boxes_[3] = {};
};

TEST_F(ContainerRemoval, ADestroyedContainerLeavesAndTheOnesAfterItMoveDown) {
  delete boxes_[1];
  ASSERT_EQ(record().containers.size(), 2);
  EXPECT_EQ(record().containers.at(1)->window, boxes_[0]);
  EXPECT_EQ(record().containers.at(2)->window, boxes_[2]);
  EXPECT_EQ(IndexProperty(boxes_[0], prop::kHwLbId), 1);
  EXPECT_EQ(IndexProperty(boxes_[2], prop::kHwLbId), 2);
  // The renumbered container still finds its record: it paints its frame.
  show();
  EXPECT_FALSE(container(boxes_[2]).backdropStale);
}

TEST_F(ContainerRemoval, RemovingALiveContainerGivesItsHandlingBack) {
  QPointer<QObject> filter = ProcProperty(boxes_[0]);
  ASSERT_NE(filter, nullptr);
  RemoveContainer(1, 1);
  EXPECT_EQ(filter, nullptr);
  EXPECT_EQ(IndexProperty(boxes_[0], prop::kHwLbId), 0);
  EXPECT_EQ(ContainerIndexOf(record(), boxes_[0]), 0);
  EXPECT_EQ(IndexProperty(boxes_[1], prop::kHwLbId), 1);
  EXPECT_EQ(IndexProperty(boxes_[2], prop::kHwLbId), 2);
  RemoveContainer(1, 7);  // nothing there
  EXPECT_EQ(record().containers.size(), 2);
}

// Closing a window takes its containers with it; a second window's containers stay and follow
// its new index.
TEST_F(ContainerRemoval, ClosingAWindowRemovesItsContainers) {
  QWidget second(nullptr, Qt::Window | Qt::FramelessWindowHint);
  second.resize(200, 100);
  auto* box = addGroupBox(&second, QRect(10, 30, 100, 60), QStringLiteral("B"));
  InstallSkin(&second);
  SkinContainer(box, true, 0xFFFFFF, 160);
  ASSERT_EQ(IndexProperty(box, prop::kHwFuId), 2);
  window_.reset();
  ASSERT_EQ(SkinState().skinWindowTable.size(), 1);
  EXPECT_EQ(IndexProperty(box, prop::kHwFuId), 1);
  EXPECT_EQ(SkinRecord(1)->containers.size(), 1);
  EXPECT_EQ(ContainerIndexOf(*SkinRecord(1), box), 1);
}

// The picture is rendered on the first paint and when something made it stale; other paints
// copy it.
TEST_F(ContainersTest, AGroupBoxRendersAgainOnlyWhenItsPictureIsStale) {
  QGroupBox* box = addGroupBox(window_.get(), QRect(20, 40, 200, 100), QStringLiteral("发送区"));
  auto* button = add<QPushButton>(box, QRect(10, 30, 60, 24));
  skin();
  SkinContainer(box, true, 0xFFFFFF, 160);
  EXPECT_TRUE(container(box).backdropStale);
  show();
  EXPECT_FALSE(container(box).backdropStale);

  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"a child moved", [&] { button->move(12, 30); }},
      {"moved", [&] { box->move(24, 40); }},
      {"resized", [&] { box->resize(210, 100); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    EXPECT_TRUE(container(box).backdropStale || container(box).childMoved);
    box->repaint();
    EXPECT_FALSE(container(box).backdropStale);
    EXPECT_FALSE(container(box).childMoved);
    EXPECT_EQ(container(box).width, box->width());
  }
}

// The parent duty of colour answers: a label in a group box shows the group box's picture
// through its background, in its Kj_Ztys colour, as labels on the window do.
TEST_F(ContainersTest, LabelsInAGroupBoxTakeTheColourAnswers) {
  QGroupBox* box = addGroupBox(window_.get(), QRect(20, 40, 200, 100), QStringLiteral("群公告"));
  auto* label = add<QLabel>(box, QRect(8, 16, 120, 20));
  label->setAutoFillBackground(true);
  label->setProperty("Kj_Ztys", RgbColour(0, 96, 192));
  skin();
  SkinContainer(box, true, 0xFFFFFF, 160);
  show();
  EXPECT_FALSE(label->autoFillBackground());
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 96, 192));
}

TEST_F(ContainersTest, ATabControlRendersItsPageAndOpensTheSelectedTabIntoIt) {
  auto* tabs = add<QTabWidget>(window_.get(), QRect(20, 40, 300, 200));
  tabs->addTab(new QWidget, QStringLiteral("常规"));
  tabs->addTab(new QWidget, QStringLiteral("高级"));
  skin();
  SkinContainer(tabs, true, 0xFFFFFF, 160);
  show();
  EXPECT_EQ(container(tabs).kind, kContainerTabControl);
  EXPECT_FALSE(container(tabs).backdropStale);
  tabs->setCurrentIndex(1);
  EXPECT_TRUE(container(tabs).backdropStale);  // the selection change renders it again
}

}  // namespace
}  // namespace tarvelo

#include <QPainter>

#include <vector>

#include "controls_button_test_window.h"

namespace tarvelo {
namespace {

// Pictures of every button kind in every state over the program's skin picture, saved under
// <build>/screens/ for a person to look at, with the checks that tell the states apart.
class ButtonScreens : public ButtonWindowTest {
 protected:
  enum Column { kNormal, kHot, kPressed, kFocused, kDisabled, kColumns };

  void SetUp() override {
    ButtonWindowTest::SetUp();
    UseProgramSkinImage();
    check2_->setChecked(true);
    radio2_->setChecked(true);
    QCoreApplication::processEvents();
  }

  // The control as the screen shows it, brought into each state by the mouse, the keyboard
  // focus or the program, the way a user would see it.
  std::vector<QImage> States(QAbstractButton* button) {
    std::vector<QImage> pictures(kColumns);
    const QPoint centre = button->geometry().center();
    button->clearFocus();  // the window's first control takes the focus when it is shown
    MoveAway();
    pictures[kNormal] = Shown(button);
    MoveTo(centre);
    pictures[kHot] = Shown(button);
    QTest::mousePress(handle(), Qt::LeftButton, {}, centre);
    pictures[kPressed] = Shown(button);
    MoveAway();  // released outside: no click, the check state stays
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, {300, 200});
    button->setFocus();
    pictures[kFocused] = Shown(button);
    button->clearFocus();
    button->setEnabled(false);
    pictures[kDisabled] = Shown(button);
    button->setEnabled(true);
    return pictures;
  }

  static QImage Shown(QWidget* button) {
    QCoreApplication::processEvents();
    return button->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }

  // One row per control, one column per state, each picture twice enlarged.
  static QImage Sheet(const std::vector<std::vector<QImage>>& rows) {
    constexpr int kScale = 3;
    constexpr int kCell = 110 * kScale;
    constexpr int kRow = 30 * kScale;
    constexpr int kHeader = 24;
    QImage sheet(kCell * kColumns, kHeader + kRow * static_cast<int>(rows.size()),
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(235, 235, 235));
    QPainter p(&sheet);
    const char* headers[] = {"normal", "hot", "pressed", "focused", "disabled"};
    for (int c = 0; c < kColumns; ++c)
      p.drawText(QRect(c * kCell, 0, kCell, kHeader), Qt::AlignCenter, QLatin1String(headers[c]));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
      for (int c = 0; c < kColumns; ++c) {
        const QImage& cell = rows[r][c];
        p.drawImage(
            QPoint(c * kCell + 5, kHeader + r * kRow + 5),
            cell.scaled(cell.size() * kScale, Qt::IgnoreAspectRatio, Qt::FastTransformation));
      }
    }
    return sheet;
  }
};

TEST_F(ButtonScreens, EveryKindInEveryState) {
  struct Row {
    QAbstractButton* button;
    bool push;
  };
  const Row rows[] = {
      {push1_, true}, {check_, false}, {check2_, false}, {radio1_, false}, {radio2_, false}};
  std::vector<std::vector<QImage>> sheet;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.button->text().toStdString());
    const std::vector<QImage> states = States(row.button);
    sheet.push_back(states);
    EXPECT_NE(states[kHot], states[kNormal]);
    if (row.push) {
      for (const Column c : {kPressed, kFocused, kDisabled}) EXPECT_NE(states[c], states[kNormal]);
      EXPECT_NE(states[kPressed], states[kFocused]);
    } else {
      // A press repaints them normal; focus and disability do not change their look.
      for (const Column c : {kPressed, kFocused, kDisabled}) EXPECT_EQ(states[c], states[kNormal]);
    }
  }
  // The checked ones differ from their unchecked siblings only at the box.
  EXPECT_NE(sheet[1][kNormal].copy(0, 0, 16, 20), sheet[2][kNormal].copy(0, 0, 16, 20));
  EXPECT_NE(sheet[3][kNormal].copy(0, 0, 16, 20), sheet[4][kNormal].copy(0, 0, 16, 20));
  SaveScreen(Sheet(sheet), QStringLiteral("buttons_states"));
}

// The whole window as a user meets it: a hot button beside a normal one, boxes checked and not.
TEST_F(ButtonScreens, WindowWithAHotButton) {
  const QImage before = RenderedWindow(window_.get());
  MoveInto(push2_);
  const QImage picture = RenderedWindow(window_.get());
  SaveScreen(picture, QStringLiteral("buttons_window"));
  SaveScreen(picture.scaled(picture.size() * 2), QStringLiteral("buttons_window_x2"));
  EXPECT_NE(picture.copy(push2_->geometry()), before.copy(push2_->geometry()));
  EXPECT_EQ(picture.copy(push1_->geometry()), before.copy(push1_->geometry()));
}

}  // namespace
}  // namespace tarvelo

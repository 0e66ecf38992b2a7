// The pictures the edit, combo box and push button skins keep between paints: shown again while
// nothing they are drawn from changed, drawn anew as soon as one input did.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

#include "controls_test_window.h"
#include "skin/controls/button.h"
#include "skin/controls/button_painter.h"
#include "skin/controls/combo.h"
#include "skin/controls/combo_painter.h"
#include "skin/controls/edit.h"
#include "skin/controls/edit_painter.h"
#include "skin/images/embedded_images.h"

namespace tarvelo {
namespace {

class KeptPictureTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    box_ = add<QGroupBox>({10, 30, 400, 200});
    combo_ = new QComboBox(box_);
    combo_->addItems({QStringLiteral("英特尔平台"), QStringLiteral("AMD平台")});
    combo_->setGeometry(20, 30, 200, 24);
    edit_ = new QLineEdit(box_);
    edit_->setGeometry(20, 80, 200, 22);
    button_ = new QPushButton(QStringLiteral("确定"), box_);
    button_->setGeometry(240, 30, 75, 25);
    skinAndShow();
    SkinContainer(box_, true, RgbColour(255, 255, 255), 100);
    settle();
  }

  KeptPicture& comboFace() {
    return static_cast<ComboSkinRecord&>(**record().comboBoxes.at(1)).face;
  }
  KeptPicture& editFrame() { return static_cast<EditSkinRecord&>(**record().edits.at(1)).frame; }
  ButtonSkinRecord& buttonRecord() {
    return static_cast<ButtonSkinRecord&>(**record().buttons.at(1));
  }

  // The button's face drawn from scratch in its normal state.
  QImage freshButtonFace() {
    QImage face(button_->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&face);
    PaintPushButton(buttonRecord(), painter, 0, button_->rect(), kButtonLook);
    return face;
  }

  // The controls painted now, as an ordinary repaint paints them.
  void repaintBoth() {
    combo_->repaint();
    edit_->repaint();
    button_->repaint();
  }

  QGroupBox* box_ = nullptr;
  QComboBox* combo_ = nullptr;
  QLineEdit* edit_ = nullptr;
  QPushButton* button_ = nullptr;
};

TEST_F(KeptPictureTest, RepaintWithoutChangeShowsTheKeptPictures) {
  repaintBoth();
  const qint64 face = comboFace().picture.cacheKey();
  const qint64 frame = editFrame().picture.cacheKey();
  const qint64 button = buttonRecord().face.picture.cacheKey();
  ASSERT_NE(face, 0);
  ASSERT_NE(button, 0);
  // A full repaint renders the window body again, to the same pixels.
  record().fullRepaint = true;
  record().markBackdropsStale();
  window_->repaint();
  EXPECT_EQ(comboFace().picture.cacheKey(), face);
  EXPECT_EQ(editFrame().picture.cacheKey(), frame);
  EXPECT_EQ(buttonRecord().face.picture.cacheKey(), button);
}

// Each change below alters what one of the pictures is drawn from; the picture shown after it
// must be the one drawn from scratch.
TEST_F(KeptPictureTest, EveryChangedInputDrawsThePicturesAnew) {
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"choice", [this] { combo_->setCurrentIndex(1); }},
      {"button text", [this] { button_->setText(QStringLiteral("取消")); }},
      {"focus", [this] { edit_->setFocus(); }},
      {"move", [this] { combo_->move(30, 36); }},
      {"resize", [this] { edit_->resize(160, 22); }},
      {"tint",
       [this] {
         ContainerSkinRecord& box = *record().containers.at(1);
         box.outlineColour = RgbColour(0, 0, 255);
         box.alpha = 60;
       }},
      {"theme colour",
       [] {
         SetSkinImage(QString(), EmbeddedImageBytes(EmbeddedImage::kSkinBackground), std::nullopt,
                      RgbColour(200, 40, 40), kPlaceStretched);
       }},
      {"veil", [] { SetSkinOptions(true, 180); }},
      // The skin image stretched to another size lies differently behind every control.
      {"window size", [this] { window_->resize(440, 320); }},
      {"skin image",
       [] {
         SetSkinImage(QString(), EncodedImage(SolidImage(64, 64, qRgb(30, 120, 60))), std::nullopt,
                      static_cast<int>(SkinState().themeColour), kPlaceStretched);
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    repaintBoth();
    change.apply();
    settle();
    repaintBoth();
    const bool comboFocused = combo_->hasFocus();
    const bool editFocused = edit_->hasFocus();
    const QImage face = comboFace().picture;
    const QImage frame = editFrame().picture;
    EXPECT_EQ(face, PaintCombo(combo_, false, comboFocused, kComboLook));
    EXPECT_EQ(frame, PaintEditFrame(edit_, editFocused, false, kEditLook));
    EXPECT_EQ(buttonRecord().face.picture, freshButtonFace());
  }
}

TEST_F(KeptPictureTest, HotStateHasItsOwnPicture) {
  const QImage normal = KeptCombo(comboFace(), combo_, false, false, kComboLook);
  const QImage hot = KeptCombo(comboFace(), combo_, true, false, kComboLook);
  EXPECT_NE(hot, normal);
  EXPECT_EQ(hot, PaintCombo(combo_, true, false, kComboLook));
  const QImage hotFrame = KeptEditFrame(editFrame(), edit_, false, true, kEditLook);
  EXPECT_EQ(hotFrame, PaintEditFrame(edit_, false, true, kEditLook));
  EXPECT_EQ(KeptEditFrame(editFrame(), edit_, false, false, kEditLook),
            PaintEditFrame(edit_, false, false, kEditLook));
}

}  // namespace
}  // namespace tarvelo

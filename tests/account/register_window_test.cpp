/*
 * Drives a RegisterWindow and checks its layout, the message it sends and what it empties after a
 * refusal. The window works on a recording link and a recording presenter, so the outcome of a
 * click on the register button shows up in link_.sent or in boxes_. Tests fill the six edit boxes
 * in the order of kEditBoxes, click, and read them back in the same order. Bad credentials empty
 * the two password boxes, while a missing contact leaves the form as it was.
 */
#include "account/register_window.h"

#include <gtest/gtest.h>

#include <QTest>

#include <memory>

#include "../skin/skin_test_support.h"
#include "../update/recording_presenter.h"
#include "account_window_support.h"
#include "recording_account_link.h"

namespace tarvelo {
namespace {

// The edit boxes in the order of the form: user name, password, confirmation, QQ number,
// telephone, address.
constexpr const char* kEditBoxes[] = {"编辑框1", "编辑框2", "编辑框3",
                                      "编辑框4", "编辑框5", "编辑框6"};

// Both recorders are declared before window_, so they outlive the window that was given them.
class RegisterWindowTest : public SkinTest {
 protected:
  void SetUp() override {
    SkinTest::SetUp();
    window_ = std::make_unique<RegisterWindow>(link_, boxes_);
  }
  void TearDown() override {
    window_.reset();
    SkinTest::TearDown();
  }

  QLineEdit* edit(const char* name) const {
    return window_->findChild<QLineEdit*>(QString::fromUtf8(name));
  }
  QWidget* control(const char* name) const {
    return window_->findChild<QWidget*>(QString::fromUtf8(name));
  }

  // The list needs six entries, as the loop reads indexes 0 to 5. An empty text clears its box.
  void fill(const QStringList& texts) {
    for (int i = 0; i < 6; ++i) edit(kEditBoxes[i])->setText(texts[i]);
  }
  // Reads in the order of fill(), so the result compares directly with the list given there.
  QStringList texts() const {
    QStringList shown;
    for (const char* name : kEditBoxes) shown.append(edit(name)->text());
    return shown;
  }
  // Goes through mouse events on the button, so the window's own click handling is tested too.
  void clickRegister() {
    QTest::mouseClick(qobject_cast<QPushButton*>(control("按钮1")), Qt::LeftButton);
  }

  RecordingAccountLink link_;
  RecordingPresenter boxes_;
  std::unique_ptr<RegisterWindow> window_;
};

TEST_F(RegisterWindowTest, LayoutAndSkinAsCreated) {
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("注册帐号"));
  EXPECT_EQ(window_->size(), QSize(442, 287));

  const ExpectedControl controls[] = {
      {"分组框1", "", {8, 32, 426, 248}, ""},
      {"分组框2", "分组框1", {10, 24, 200, 42}, "用户名"},
      {"编辑框1", "分组框2", {8, 16, 184, 20}, ""},
      {"分组框3", "分组框1", {216, 24, 202, 42}, "密码"},
      {"编辑框2", "分组框3", {8, 16, 186, 20}, ""},
      {"分组框4", "分组框1", {8, 72, 202, 42}, "确认密码"},
      {"编辑框3", "分组框4", {8, 16, 186, 20}, ""},
      {"分组框5", "分组框1", {216, 72, 202, 42}, "QQ"},
      {"编辑框4", "分组框5", {8, 16, 186, 20}, ""},
      {"分组框6", "分组框1", {8, 120, 202, 42}, "电话"},
      {"编辑框5", "分组框6", {8, 16, 186, 20}, ""},
      {"分组框7", "分组框1", {216, 120, 202, 42}, "地址"},
      {"编辑框6", "分组框7", {8, 16, 186, 20}, ""},
      {"按钮1", "分组框1", {17, 192, 96, 40}, "立刻注册"},
      {"按钮2", "分组框1", {137, 192, 96, 40}, "取消注册"},
      {"标签1", "分组框1", {240, 208, 176, 24}, "所有资料需要填写才能成功注册"},
  };
  ExpectControls(window_.get(), controls);
  for (const char* name : kEditBoxes) {
    SCOPED_TRACE(name);
    // Comparing pointers is enough, because name is copied from the entries of kEditBoxes
    // themselves. Entries 1 and 2 are the password and its confirmation.
    const bool masked = name == kEditBoxes[1] || name == kEditBoxes[2];
    EXPECT_EQ(edit(name)->echoMode(), masked ? QLineEdit::Password : QLineEdit::Normal);
    if (masked) {
      EXPECT_EQ(MaskCharacter(edit(name)), QLatin1Char('*'));
    }
  }

  const SkinWindowRecord* record = SkinRecordOf(window_.get());
  ASSERT_NE(record, nullptr);
  EXPECT_FALSE(record->sizable);
  for (const char* name :
       {"分组框1", "分组框2", "分组框3", "分组框4", "分组框5", "分组框6", "分组框7"}) {
    SCOPED_TRACE(name);
    const ContainerSkinRecord* group =
        record->containers.at(ContainerIndexOf(*record, control(name)));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->outlineColour, RgbColour(255, 255, 255));
    EXPECT_EQ(group->alpha, 150);
  }
}

TEST_F(RegisterWindowTest, SendsTheFormWithoutTheConfirmation) {
  // The telephone alone serves as the contact. The empty QQ number and address still take their
  // places, so the message has six fields: the command word and five values.
  fill({"张三", "pw", "pw", "", "020-1234", ""});
  clickRegister();
  ASSERT_EQ(link_.sent.size(), 1);
  EXPECT_EQ(link_.sent[0], (QStringList{"zhuce", "张三", "pw", "", "020-1234", ""}));
  EXPECT_TRUE(boxes_.shown().isEmpty());

  // The form keeps its texts after the first click, so the second click sends again and the count
  // goes from 1 to 2 although the link fails.
  link_.succeeds = false;
  clickRegister();
  EXPECT_EQ(link_.sent.size(), 2);
  EXPECT_TRUE(boxes_.shown().isEmpty()) << "a failed send is not reported";
}

// "Secret" and "secret" differ only in case, which counts as a mismatch. The user name and the
// contacts stay, so just the two passwords have to be typed again.
TEST_F(RegisterWindowTest, BadCredentialsEmptyBothPasswordBoxesUnderAnUntitledBox) {
  fill({"张三", "Secret", "secret", "12345", "020-1234", "广州"});
  clickRegister();
  EXPECT_TRUE(link_.sent.isEmpty());
  EXPECT_EQ(texts(), (QStringList{"张三", "", "", "12345", "020-1234", "广州"}));
  ASSERT_EQ(boxes_.shown().size(), 1);
  const MessageBoxRequest box = boxes_.shown()[0];
  EXPECT_EQ(box.text, QStringLiteral("您输入的帐号或密码有误,请重新填写!"));
  EXPECT_EQ(box.shownTitle(), QStringLiteral("信息："));
  EXPECT_EQ(box.icon, MessageIcon::None);
  EXPECT_EQ(box.buttons, MessageButtons::Ok);
}

// The credentials are good here, so the check gets as far as the contacts, and all three are
// empty. Nothing is emptied, the passwords included.
TEST_F(RegisterWindowTest, NoContactAsksForOneAndKeepsTheForm) {
  const QStringList form{"张三", "pw", "pw", "", "", ""};
  fill(form);
  clickRegister();
  EXPECT_TRUE(link_.sent.isEmpty());
  EXPECT_EQ(texts(), form);
  ASSERT_EQ(boxes_.shown().size(), 1);
  const MessageBoxRequest box = boxes_.shown()[0];
  EXPECT_EQ(box.text, QStringLiteral("您至少得填写一个联系方式！"));
  EXPECT_EQ(box.shownTitle(), QStringLiteral("Tarvelo"));
  EXPECT_EQ(box.icon, MessageIcon::Information);
}

// Called directly, since the recording link delivers no reply that could refuse the registration.
// The user name and both passwords go, the three contacts stay.
TEST_F(RegisterWindowTest, ARefusedRegistrationEmptiesTheAccountFieldsOnly) {
  fill({"张三", "pw", "pw", "12345", "020-1234", "广州"});
  window_->clearAccountFields();
  EXPECT_EQ(texts(), (QStringList{"", "", "", "12345", "020-1234", "广州"}));
}

TEST_F(RegisterWindowTest, CancelClosesTheWindow) {
  window_->show();
  QTest::mouseClick(qobject_cast<QPushButton*>(control("按钮2")), Qt::LeftButton);
  EXPECT_FALSE(window_->isVisible());
  EXPECT_TRUE(link_.sent.isEmpty());
}

TEST_F(RegisterWindowTest, Screenshot) {
  // The window made by SetUp() goes first, so the one in the picture is created after the skin
  // picture and options are set.
  window_.reset();
  // The skin picture and veiled controls as the main window sets them at start-up.
  UseProgramSkinImage();
  SetSkinOptions(true, 100);
  window_ = std::make_unique<RegisterWindow>(link_, boxes_);
  fill({"张三", "secret", "secret", "12345678", "020-8888 6666", "广州市天河区"});
  SaveScreen(WindowPicture(window_.get()), QStringLiteral("register_window"));
}

}  // namespace
}  // namespace tarvelo

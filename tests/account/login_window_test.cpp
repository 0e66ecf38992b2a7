/*
 * Drives a LoginWindow through its child widgets and checks layout, focus, remembered credentials,
 * messages sent and boxes shown. The fixture gives the window a credential file in a temporary
 * folder, a link that records messages and a presenter that records boxes, so no server is needed.
 * A test creates the window first, then types and clicks, then looks at the recorders. The folder
 * outlives the window, so a second open() in the same test acts like a new start of the program.
 */
#include "account/login_window.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "../skin/skin_test_support.h"
#include "../update/recording_presenter.h"
#include "account_window_support.h"
#include "base/settings.h"
#include "recording_account_link.h"

namespace tarvelo {
namespace {

// A login window over a program folder of its own, a recorded link and recorded boxes.
class LoginWindowTest : public SkinTest {
 protected:
  void SetUp() override {
    SkinTest::SetUp();
    ASSERT_TRUE(folder_.isValid());
  }
  void TearDown() override {
    // The window goes while the skin fixture is still set up.
    window_.reset();
    SkinTest::TearDown();
  }

  // Built anew at each call from the same folder and settings, so the tests and the window agree
  // on the file's path.
  CredentialFile credentialFile() const { return CredentialFile(folder_.path(), settings_); }

  // Called twice, it builds the new window before the old one is destroyed, so a test that needs
  // the old one gone resets window_ first.
  void open() { window_ = std::make_unique<LoginWindow>(credentialFile(), link_, boxes_); }

  // The search covers the whole tree below the window, so boxes inside the group are found by name
  // alone. An unknown name gives null.
  QLineEdit* edit(const char* name) const {
    return window_->findChild<QLineEdit*>(QString::fromUtf8(name));
  }
  QWidget* control(const char* name) const {
    return window_->findChild<QWidget*>(QString::fromUtf8(name));
  }

  // Sets the texts directly, without key events, so the focus stays where it was.
  void type(const QString& account, const QString& password) {
    edit("编辑框1")->setText(account);
    edit("编辑框2")->setText(password);
  }

  // The order matters: settings_ takes its path from folder_, and members are destroyed in
  // reverse, so the folder is removed last.
  QTemporaryDir folder_;
  Settings settings_{folder_.filePath(QStringLiteral("tarvelo.ini"))};
  RecordingAccountLink link_;
  RecordingPresenter boxes_;
  std::unique_ptr<LoginWindow> window_;
};

TEST_F(LoginWindowTest, LayoutAndSkinAsCreated) {
  open();
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("login"));
  EXPECT_EQ(window_->size(), QSize(227, 182));

  // Each row holds the control's name, its parent's name (empty for the window itself), its
  // rectangle and its text. Inside the group, positions count from the group's corner: an edit box
  // at 56 with width 136 ends at 192, within the group's 208.
  const ExpectedControl controls[] = {
      {"分组框1", "", {9, 32, 208, 96}, ""},
      {"透明标签1", "分组框1", {16, 26, 32, 16}, "帐号:"},
      {"编辑框1", "分组框1", {56, 24, 136, 24}, ""},
      {"透明标签2", "分组框1", {16, 61, 32, 16}, "密码:"},
      {"编辑框2", "分组框1", {56, 56, 136, 24}, ""},
      {"按钮1", "", {35, 144, 56, 24}, "登录"},
      {"按钮2", "", {131, 144, 56, 24}, "取消"},
  };
  ExpectControls(window_.get(), controls);
  EXPECT_EQ(edit("编辑框1")->echoMode(), QLineEdit::Normal);
  EXPECT_EQ(edit("编辑框2")->echoMode(), QLineEdit::Password);
  EXPECT_EQ(MaskCharacter(edit("编辑框2")), QLatin1Char('*'));

  const SkinWindowRecord* record = SkinRecordOf(window_.get());
  // An assertion, since the lines below dereference the record.
  ASSERT_NE(record, nullptr);
  EXPECT_FALSE(record->sizable);
  const ContainerSkinRecord* group =
      record->containers.at(ContainerIndexOf(*record, control("分组框1")));
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->outlineColour, RgbColour(255, 255, 255));
  EXPECT_EQ(group->alpha, 160);
  EXPECT_TRUE(group->active);
}

// The first window writes the file and the second one reads it. The password box then has the
// focus although it is filled, and shows one mask character for each letter: six for "secret".
TEST_F(LoginWindowTest, RememberedCredentialsFillTheNextWindowWithThePasswordFocused) {
  open();
  EXPECT_EQ(window_->account(), QString());
  EXPECT_EQ(window_->focusWidget(), edit("编辑框1")) << "no file: the account is typed first";
  type(QStringLiteral("张三"), QStringLiteral("secret"));
  ASSERT_TRUE(window_->rememberCredentials());
  window_.reset();

  // The program starts again and opens the login window.
  open();
  EXPECT_EQ(window_->account(), QStringLiteral("张三"));
  EXPECT_EQ(window_->password(), QStringLiteral("secret"));
  EXPECT_EQ(edit("编辑框2")->displayText(), QStringLiteral("******"));
  EXPECT_EQ(window_->focusWidget(), edit("编辑框2"));
  window_->show();
  // The window's own focusWidget() is known before it is shown, but the application has a focus
  // widget only once one of its windows is active, hence the wait.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  EXPECT_EQ(QApplication::focusWidget(), edit("编辑框2"));
}

// The failure comes back in the result of rememberCredentials(). Its text has to name the path and
// say that the login must be typed again next time.
TEST_F(LoginWindowTest, AProgramFolderThatCannotBeWrittenIsReportedOnce) {
  // A file where the program's folder should be: no one can write there, root included.
  const QString notAFolder = folder_.filePath(QStringLiteral("file"));
  {
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  window_ = std::make_unique<LoginWindow>(CredentialFile(notAFolder, settings_), link_, boxes_);
  type(QStringLiteral("demo"), QStringLiteral("secret"));
  const CredentialWrite written = window_->rememberCredentials();
  EXPECT_FALSE(written);
  EXPECT_TRUE(written.failure.contains(notAFolder)) << written.failure.toStdString();
  EXPECT_TRUE(written.failure.contains(QStringLiteral("下次登录时需要重新输入")))
      << written.failure.toStdString();
}

// The focus follows the presence of the file, not its contents: unusable bytes leave both boxes
// empty, yet the password box has the focus, where a missing file puts it in the account box.
TEST_F(LoginWindowTest, AnUnusableFileLeavesTheBoxesEmptyButFocusesThePassword) {
  QFile file(credentialFile().path());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not enciphered");
  // Closing flushes QFile's buffer, so the window finds the bytes when it reads the file.
  file.close();
  open();
  EXPECT_EQ(window_->account(), QString());
  EXPECT_EQ(window_->password(), QString());
  EXPECT_EQ(window_->focusWidget(), edit("编辑框2"));
}

TEST_F(LoginWindowTest, EnterInThePasswordBoxOrTheButtonSendsOneVerification) {
  open();
  // Shown and active, as a dialog whose buttons could take Enter for themselves.
  window_->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  type(QStringLiteral("demo"), QStringLiteral("pw"));
  const QStringList expected{QStringLiteral("yanzheng"), QStringLiteral("demo"),
                             QStringLiteral("pw")};

  QTest::keyClick(edit("编辑框1"), Qt::Key_Return);
  EXPECT_TRUE(link_.sent.isEmpty()) << "Enter in the account box does nothing";

  // Exactly one message is expected: if Return also pressed a default button, there would be two.
  QTest::keyClick(edit("编辑框2"), Qt::Key_Return);
  ASSERT_EQ(link_.sent.size(), 1);
  EXPECT_EQ(link_.sent[0], expected);

  QTest::mouseClick(qobject_cast<QPushButton*>(control("按钮1")), Qt::LeftButton);
  ASSERT_EQ(link_.sent.size(), 2);
  EXPECT_EQ(link_.sent[1], expected);
  EXPECT_TRUE(boxes_.shown().isEmpty());
}

TEST_F(LoginWindowTest, AnEmptyBoxStopsTheLoginWithABox) {
  open();
  struct Case {
    const char* account;
    const char* password;
  };
  // One window serves all three cases, so the boxes add up. Comparing with the count before the
  // key press shows that each attempt adds a single box, also when both texts are empty.
  for (const Case& c : {Case{"", "pw"}, Case{"demo", ""}, Case{"", ""}}) {
    SCOPED_TRACE(std::string(c.account) + "/" + c.password);
    type(QString::fromUtf8(c.account), QString::fromUtf8(c.password));
    const qsizetype before = boxes_.shown().size();
    QTest::keyClick(edit("编辑框2"), Qt::Key_Return);
    ASSERT_EQ(boxes_.shown().size(), before + 1);
    const MessageBoxRequest box = boxes_.shown().last();
    EXPECT_EQ(box.text, QStringLiteral("帐号或密码不能为空!"));
    EXPECT_EQ(box.shownTitle(), QStringLiteral("Tarvelo"));
    EXPECT_EQ(box.icon, MessageIcon::Information);
  }
  EXPECT_TRUE(link_.sent.isEmpty());
}

TEST_F(LoginWindowTest, AFailedConnectionOrSendIsReportedAndTheWindowKeepsItsContents) {
  open();
  window_->show();
  link_.succeeds = false;
  type(QStringLiteral("demo"), QStringLiteral("pw"));
  QTest::mouseClick(qobject_cast<QPushButton*>(control("按钮1")), Qt::LeftButton);

  // The recording link stores the message before it reports the failure, so the attempt counts as
  // sent.
  EXPECT_EQ(link_.sent.size(), 1);
  ASSERT_EQ(boxes_.shown().size(), 1);
  EXPECT_EQ(boxes_.shown()[0].text, QStringLiteral("服务器连接失败,请重试！"));
  EXPECT_EQ(boxes_.shown()[0].shownTitle(), QStringLiteral("Tarvelo"));
  EXPECT_EQ(boxes_.shown()[0].icon, MessageIcon::Information);
  EXPECT_TRUE(window_->isVisible());
  // Both texts stay, so the user can try again without typing.
  EXPECT_EQ(window_->account(), QStringLiteral("demo"));
  EXPECT_EQ(window_->password(), QStringLiteral("pw"));
}

TEST_F(LoginWindowTest, ARefusedLoginEmptiesOnlyThePassword) {
  open();
  type(QStringLiteral("demo"), QStringLiteral("pw"));
  window_->clearPassword();
  EXPECT_EQ(window_->account(), QStringLiteral("demo"));
  EXPECT_EQ(window_->password(), QString());
}

TEST_F(LoginWindowTest, CancelClosesTheWindow) {
  open();
  window_->show();
  QTest::mouseClick(qobject_cast<QPushButton*>(control("按钮2")), Qt::LeftButton);
  EXPECT_FALSE(window_->isVisible());
  EXPECT_TRUE(link_.sent.isEmpty());
}

TEST_F(LoginWindowTest, Screenshot) {
  // The skin picture and veiled controls as the main window sets them at start-up.
  UseProgramSkinImage();
  SetSkinOptions(true, 100);
  open();
  type(QStringLiteral("张三"), QStringLiteral("secret"));
  SaveScreen(WindowPicture(window_.get()), QStringLiteral("login_window"));
}

}  // namespace
}  // namespace tarvelo

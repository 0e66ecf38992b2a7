/*
 * Checks the input dialog in its two modes, free text and number: which texts it accepts, what
 * Enter, Escape and the buttons do, and what the caller gets back. Some tests set the text
 * directly or show the dialog without blocking. Others run it modal, and since that call returns
 * only when the dialog closes, they queue the user's answer on a timer first.
 */
#include "dialogs/input_dialog.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "../skin/skin_test_support.h"

namespace tarvelo {
namespace {

// Without a NumberInput the dialog takes free text.
const InputRequest kNameRequest{QStringLiteral("保存方案"), QStringLiteral("方案名称："),
                                QStringLiteral("方案1"), std::nullopt};
// The number may run from 0 to 1e9 with at most two decimals; the cases below test these limits.
const InputRequest kPriceRequest{
    QStringLiteral("降价提醒"),
    QStringLiteral("联想 Y480\n当前价格：5199元\n价格不高于此值时提醒："), QStringLiteral("5199"),
    NumberInput{0, 1e9, 2}};

using InputDialogTest = SkinTest;

TEST_F(InputDialogTest, QualifiesTextsAsItsModeAsks) {
  struct Case {
    const InputRequest& request;
    const char* typed;
    bool acceptable;
  };
  // A name needs one character that is not a space, though spaces around it are allowed. For the
  // price, 0 is still in range, while 4999.555 has a decimal too many, 2000000000 exceeds 1e9 and
  // 1e3 is refused for its notation.
  const Case cases[] = {
      {kNameRequest, "办公机", true},
      {kNameRequest, "  游戏 ", true},
      {kNameRequest, "", false},
      {kNameRequest, "   ", false},
      {kPriceRequest, "5100", true},
      {kPriceRequest, "4999.5", true},
      {kPriceRequest, "0", true},
      {kPriceRequest, "", false},
      {kPriceRequest, "-1", false},
      {kPriceRequest, "4999.555", false},
      {kPriceRequest, "五千", false},
      {kPriceRequest, "1e3", false},
      {kPriceRequest, "2000000000", false},
  };
  for (const Case& c : cases) {
    InputDialog dialog(c.request);
    dialog.controls().编辑框_输入->setText(QString::fromUtf8(c.typed));
    EXPECT_EQ(dialog.acceptable(), c.acceptable) << c.typed;
    EXPECT_EQ(dialog.controls().按钮_确定->isEnabled(), c.acceptable) << c.typed;
  }
}

TEST_F(InputDialogTest, StartsWithTheTextSelectedSoThatTypingReplacesIt) {
  InputDialog dialog(kPriceRequest);
  dialog.show();
  QLineEdit* edit = dialog.controls().编辑框_输入;
  EXPECT_EQ(edit->selectedText(), QStringLiteral("5199"));
  // Without the selection the keys would be added to 5199 instead of replacing it.
  QTest::keyClicks(edit, QStringLiteral("4899.9"));
  EXPECT_EQ(dialog.number(), 4899.9);
  SaveScreen(RenderedWindow(&dialog), QStringLiteral("input_dialog_price"));
}

// Runs `dialog` modal while `answer` types into it, as the user would; its result.
int RunAnswered(InputDialog& dialog, const std::function<void(QLineEdit*)>& answer) {
  // The timer fires once exec() runs its event loop. The answer must close the dialog in the end,
  // or exec() does not return.
  QTimer::singleShot(0, &dialog, [&] { answer(dialog.controls().编辑框_输入); });
  return dialog.exec();
}

TEST_F(InputDialogTest, EnterConfirmsATextThatQualifiesAndEscapeCancels) {
  InputDialog named(kNameRequest);
  EXPECT_EQ(RunAnswered(named,
                        [](QLineEdit* edit) {
                          // QTest types ASCII only; the name replaces the selection.
                          edit->insert(QStringLiteral("办公机"));
                          QTest::keyClick(edit, Qt::Key_Return);
                        }),
            QDialog::Accepted);
  EXPECT_EQ(named.text(), QStringLiteral("办公机"));

  InputDialog cancelled(kNameRequest);
  EXPECT_EQ(RunAnswered(cancelled, [](QLineEdit* edit) { QTest::keyClick(edit, Qt::Key_Escape); }),
            QDialog::Rejected);

  // Enter on a blank name leaves the dialog open; 取消 then closes it.
  InputDialog blank(kNameRequest);
  bool stayedOpen = false;
  EXPECT_EQ(RunAnswered(blank,
                        [&](QLineEdit* edit) {
                          edit->clear();
                          QTest::keyClick(edit, Qt::Key_Return);
                          // Read while the dialog is still running, because it is closed either
                          // way once exec() has returned.
                          stayedOpen = blank.isVisible();
                          blank.controls().按钮_取消->click();
                        }),
            QDialog::Rejected);
  EXPECT_TRUE(stayedOpen);
}

TEST_F(InputDialogTest, AsksForANumberAndGivesNothingWhenCancelled) {
  const auto answer = [](const char* keys) {
    QTimer::singleShot(0, [keys] {
      // AskNumber creates its dialog itself, so the answer has to look it up as the active modal
      // widget. Null keys stand for cancelling.
      auto* dialog = qobject_cast<InputDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      if (keys == nullptr) {
        dialog->controls().按钮_取消->click();
        return;
      }
      QTest::keyClicks(dialog->controls().编辑框_输入, QString::fromUtf8(keys));
      dialog->controls().按钮_确定->click();
    });
  };
  // Must come before AskNumber, which blocks until the dialog is answered.
  answer("5100");
  EXPECT_EQ(AskNumber(nullptr, kPriceRequest), 5100);
  answer(nullptr);
  EXPECT_EQ(AskNumber(nullptr, kPriceRequest), std::nullopt);
}

}  // namespace
}  // namespace tarvelo

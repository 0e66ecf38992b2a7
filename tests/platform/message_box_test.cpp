/*
 * Checks message boxes at three levels: the title a request resolves to, the real box that
 * QtMessagePresenter shows from the UI thread or a worker, and the deferred box of
 * ShowBoxAfterHandler. Real boxes block their caller, so a timer set up beforehand reads and
 * answers them from within the event loop. The deferred ones go to a logging presenter, whose list
 * gives the order of events.
 */
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <thread>

#include "literal_text.h"
#include "pump_events.h"

namespace tarvelo {
namespace {

TEST(MessageBox, TitleRules) {
  // An empty title falls back to "信息：", while a title that was given is kept; ProgramBox supplies
  // the program's name.
  EXPECT_EQ(ProgramBox("x", MessageIcon::Information).shownTitle(), "Tarvelo");
  EXPECT_EQ((MessageBoxRequest{"x", {}, MessageIcon::None, MessageButtons::Ok}).shownTitle(),
            "信息：");
  EXPECT_EQ((MessageBoxRequest{"x", "Other", MessageIcon::None, MessageButtons::Ok}).shownTitle(),
            "Other");
}

// What the user saw in the box that a timer answered.
struct SeenBox {
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
  bool literal = false;  // the text shown as it stands
  std::string why = {};
};

// Presses `button` in the first message box that opens, remembering what it showed.
void AnswerNextBox(QMessageBox::StandardButton button, SeenBox& seen) {
  // Owned by the application, as it must outlive this function; it polls until a visible box turns
  // up, so `seen` has to live until then.
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, [timer, button, &seen] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      if (!box || !box->isVisible()) continue;
      seen = {box->windowTitle(), box->text(), box->icon(),
              static_cast<int>(box->buttons().size())};
      // Measured before the click, which closes the box.
      const ::testing::AssertionResult literal =
          testing::ShowsLiterally(box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")));
      seen.literal = literal;
      seen.why = literal.message();
      box->button(button)->click();
      // Deleted later, because this code runs inside the timer's own signal.
      timer->deleteLater();
      return;
    }
  });
  timer->start(10);
}

TEST(MessageBox, AWorkerThreadWaitsForTheBoxTheUiThreadShows) {
  QtMessagePresenter presenter;
  SeenBox seen;
  AnswerNextBox(QMessageBox::Yes, seen);
  // -1 marks that no answer has come yet; atomic because the worker writes it while this thread
  // polls.
  std::atomic<int> answer = -1;
  std::thread worker([&] {
    answer = static_cast<int>(presenter.show(ProgramBox(
        "发现新版本,您是否需要立即更新？", MessageIcon::Question, MessageButtons::YesNo)));
  });
  // The worker is blocked until this thread shows the box, so events are pumped before join();
  // joining first would leave both waiting.
  const bool answered = PumpEventsUntil([&] { return answer != -1; }, 15000);
  // Joined before the assertion, which may leave the test early: destroying a thread that is still
  // joinable ends the program.
  worker.join();
  ASSERT_TRUE(answered);
  EXPECT_EQ(answer, static_cast<int>(MessageAnswer::Yes));
  EXPECT_EQ(seen.title, "Tarvelo");
  EXPECT_EQ(seen.text, "发现新版本,您是否需要立即更新？");
  EXPECT_EQ(seen.icon, QMessageBox::Question);
  EXPECT_EQ(seen.buttons, 2);
}

TEST(MessageBox, AnUntitledBoxOnTheUiThread) {
  QtMessagePresenter presenter;
  SeenBox seen;
  // Armed first, since show() does not return until the box is answered.
  AnswerNextBox(QMessageBox::Ok, seen);
  EXPECT_EQ(presenter.show({"Internet连接错误!", {}, MessageIcon::None, MessageButtons::Ok}),
            MessageAnswer::Ok);
  EXPECT_EQ(seen.title, "信息：");
  EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
  EXPECT_EQ(seen.buttons, 1);
}

// Records the boxes and what happened while each was open.
class LoggingPresenter : public MessagePresenter {
 public:
  explicit LoggingPresenter(QStringList& log, std::function<void()> whileOpen = {})
      : log_(log), whileOpen_(std::move(whileOpen)) {}
  MessageAnswer show(const MessageBoxRequest& request) override {
    log_.append(QStringLiteral("box ") + request.text);
    // Runs before show() returns, which is the time during which a real box would be open.
    if (whileOpen_) whileOpen_();
    return MessageAnswer::Ok;
  }

 private:
  QStringList& log_;
  std::function<void()> whileOpen_;
};

TEST(MessageBox, AHandlersBoxWaitsUntilTheHandlerHasReturned) {
  QStringList log;
  LoggingPresenter boxes(log);
  QObject context;
  ShowBoxAfterHandler(&context, boxes, ProgramBox("一", MessageIcon::Information),
                      [&] { log.append("then"); });
  // Logged ahead of the box, which proves that the call above only queued it.
  log.append("handler returns");
  ASSERT_TRUE(PumpEventsUntil([&] { return log.size() == 3; }));
  EXPECT_EQ(log, (QStringList{"handler returns", "box 一", "then"}));
}

TEST(MessageBox, AHandlersBoxAndWhatFollowsItGoWithTheirContext) {
  QStringList log;
  {
    LoggingPresenter boxes(log);
    auto* gone = new QObject;
    ShowBoxAfterHandler(gone, boxes, ProgramBox("不再显示", MessageIcon::Information));
    // Gone before the event loop turns, so its box must never open.
    delete gone;
    auto* closing = new QObject;
    // The context goes while its box is open: what was to follow the box is dropped.
    LoggingPresenter closingBoxes(log, [closing] { delete closing; });
    ShowBoxAfterHandler(closing, closingBoxes, ProgramBox("关闭中", MessageIcon::Information),
                        [&] { log.append("then"); });
    ASSERT_TRUE(PumpEventsUntil([&] { return !log.isEmpty(); }));
    // Another turn of the loop, in which a wrongly kept "then" could still reach the log.
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(log, QStringList{"box 关闭中"});
}

TEST(MessageBox, OutsideTextIsShownAsItStands) {
  QtMessagePresenter presenter;
  const testing::OutsideTexts texts;
  for (const testing::OutsideText& text : texts.cases()) {
    SCOPED_TRACE(text.what);
    SeenBox seen;
    AnswerNextBox(QMessageBox::Ok, seen);
    // Returns only after the timer has pressed Ok, so `seen` is filled when it is checked.
    presenter.show(ProgramBox(text.text, MessageIcon::Information));
    EXPECT_EQ(seen.text, text.text);
    EXPECT_TRUE(seen.literal) << seen.why;
  }
}

}  // namespace
}  // namespace tarvelo

/*
 * Checks that a background transfer reports through its finished signal while the event loop keeps
 * turning, and that a newer fetch, a cancel or the end of the object silences a pending one. The
 * loopback server answers from its own side, so its "/held" route can block at the gate while the
 * test pumps events. Bodies are collected in order of arrival, which lets a test see a stale
 * answer as an extra entry.
 */
#include "platform/background_fetch.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <memory>

#include "loopback_http_server.h"
#include "pump_events.h"
#include "route_gate.h"

namespace tarvelo {
namespace {

class BackgroundFetchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Gives no answer until a test opens the gate, which keeps the transfer pending for as long as
    // the test needs.
    server_.get("/held", [this](const httplib::Request&, httplib::Response& response) {
      gate_.wait();
      response.set_content("held", "text/plain");
    });
    server_.get("/quick", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("quick", "text/plain");
    });
    server_.start();
    QObject::connect(&fetch_, &BackgroundFetch::finished,
                     [this](const HttpGetResult& result) { answers_.append(result.body); });
  }

  // A transfer that waits longer than any test runs: only a cancel can end it early.
  static HttpGetOptions Patient() { return {600000, 1024}; }

  LoopbackHttpServer server_;
  RouteGate gate_;
  BackgroundFetch fetch_;
  QList<QByteArray> answers_;
};

TEST_F(BackgroundFetchTest, TheEventLoopTurnsWhileTheAnswerIsPending) {
  int ticks = 0;
  // Starts at -1, so an answer that never came cannot satisfy the check for at least one tick.
  int ticksAtAnswer = -1;
  QObject::connect(&fetch_, &BackgroundFetch::finished, [&] { ticksAtAnswer = ticks; });
  QTimer ticker;
  // The answer is held until the loop has ticked, so it cannot come first.
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    if (++ticks == 1) gate_.open();
  });
  ticker.start(10);

  fetch_.get(server_.url("/held"), Patient());
  // Still busy on return, so get() has not waited for the answer.
  EXPECT_TRUE(fetch_.isBusy());
  ASSERT_TRUE(PumpEventsUntil([&] { return !answers_.isEmpty(); }));
  EXPECT_EQ(answers_, QList<QByteArray>{"held"});
  // Had get() blocked the loop, the ticker could not have fired and the gate would have stayed
  // shut.
  EXPECT_GE(ticksAtAnswer, 1);
  EXPECT_FALSE(fetch_.isBusy());
}

TEST_F(BackgroundFetchTest, ALaterFetchSupersedesAnEarlierOne) {
  fetch_.get(server_.url("/held"), Patient());
  fetch_.get(server_.url("/quick"));
  ASSERT_TRUE(PumpEventsUntil([&] { return !answers_.isEmpty(); }));
  // The first transfer's answer, were it not cancelled, could come now.
  gate_.open();
  // One more round trip gives a stray "held" time to arrive, where it would spoil the expected
  // list.
  fetch_.get(server_.url("/quick"));
  ASSERT_TRUE(PumpEventsUntil([&] { return answers_.size() == 2; }));
  EXPECT_EQ(answers_, QList<QByteArray>({"quick", "quick"}));
}

TEST_F(BackgroundFetchTest, CancelAndTheEndOfTheObjectStopATransferAtOnceWithoutAnAnswer) {
  // Neither call may wait for the held answer: the gate opens only after both returned.
  fetch_.get(server_.url("/held"), Patient());
  fetch_.cancel();
  EXPECT_FALSE(fetch_.isBusy());
  auto doomed = std::make_unique<BackgroundFetch>();
  bool answered = false;
  QObject::connect(doomed.get(), &BackgroundFetch::finished, [&] { answered = true; });
  doomed->get(server_.url("/held"), Patient());
  // Destroyed in mid-transfer; `answered` outlives it, so a late signal would be noticed.
  doomed.reset();

  gate_.open();
  fetch_.get(server_.url("/quick"));
  ASSERT_TRUE(PumpEventsUntil([&] { return !answers_.isEmpty(); }));
  EXPECT_EQ(answers_, QList<QByteArray>{"quick"});
  EXPECT_FALSE(answered);
}

TEST(HttpGetCancel, ACancelledTransferFailsWithoutAnyBody) {
  LoopbackHttpServer server;
  server.get("/x", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("x", "text/plain");
  });
  server.start();
  HttpCancel cancel;
  // Cancelled before the transfer begins: HttpGet must heed a flag that is already set, although
  // the route would answer.
  cancel.cancel();
  const HttpGetResult result = HttpGet(server.url("/x"), {}, &cancel);
  EXPECT_FALSE(result.ok());
  EXPECT_TRUE(result.body.isEmpty());
}

}  // namespace
}  // namespace tarvelo

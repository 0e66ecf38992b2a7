/*
 * Checks that LookUpIPv4 hands its answer to a callback from the event loop, as dotted IPv4 text
 * or an empty string, and that the callback depends on its context object being alive.
 */
#include "platform/host_lookup.h"

#include <gtest/gtest.h>

#include <QObject>

#include <memory>
#include <optional>

#include "pump_events.h"

namespace tarvelo {
namespace {

TEST(LookUpIPv4, AnswersLaterWithDottedIPv4TextOrNothing) {
  const struct {
    const char* hostName;
    const char* address;
  } cases[] = {
      {"127.0.0.1", "127.0.0.1"},
      {"localhost", "127.0.0.1"},
      {"::1", ""},  // an IPv6 address is no server address
      {"", ""},
  };
  for (const auto& c : cases) {
    QObject context;
    std::optional<QString> answered;
    LookUpIPv4(QString::fromUtf8(c.hostName), &context,
               [&](const QString& address) { answered = address; });
    // Holds for the empty name too: even a failure must not call back from inside the call.
    EXPECT_FALSE(answered) << c.hostName << ": the caller goes on before the answer";
    ASSERT_TRUE(PumpEventsUntil([&] { return answered.has_value(); })) << c.hostName;
    EXPECT_EQ(*answered, QString::fromUtf8(c.address)) << c.hostName;
  }
}

TEST(LookUpIPv4, AnswersNothingOnceTheContextIsGone) {
  auto context = std::make_unique<QObject>();
  bool answered = false;
  LookUpIPv4(QStringLiteral("localhost"), context.get(), [&](const QString&) { answered = true; });
  LookUpIPv4(QString(), context.get(), [&](const QString&) { answered = true; });
  context.reset();
  // The condition is never true, so events are pumped for the full 300 ms, time for a late answer
  // to show up.
  PumpEventsUntil([] { return false; }, 300);
  EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace tarvelo

#include "platform/host_lookup.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

TEST(ResolveIPv4, GivesDottedIPv4TextOrNothing) {
  EXPECT_EQ(ResolveIPv4("127.0.0.1"), "127.0.0.1");
  EXPECT_EQ(ResolveIPv4("localhost"), "127.0.0.1");
  EXPECT_EQ(ResolveIPv4("::1"), "") << "an IPv6 address is no ServerAddress";
  EXPECT_EQ(ResolveIPv4(""), "");
}

}  // namespace
}  // namespace tarvelo

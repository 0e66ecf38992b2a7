/*
 * Checks the chat's plain rules without a window or a server: how a time and a message block are
 * written, how a room list text becomes rows, where a long line is cut and how long a cooldown
 * lasts. The tests compare results for fixed inputs. The cooldown test alone depends on call
 * order, since its object carries state from one run to the next.
 */
#include <gtest/gtest.h>

#include "chat/message_block.h"
#include "chat/room_list.h"
#include "chat/send_cooldown.h"
#include "chat/transcript_limits.h"
#include "net/message.h"

namespace tarvelo {
namespace {

TEST(ChatLogicTest, TheTimeGoesDownToItsLastPartThatIsNotZero) {
  struct Case {
    QTime time;
    const char* text;
  };
  // A zero part is dropped just when no later part is set: 14:00:09 keeps its 0分, 0:05 keeps its
  // 0时, and midnight leaves the bare date.
  const Case cases[] = {
      {{14, 5, 9}, "2026年3月5日14时5分9秒"}, {{14, 0, 9}, "2026年3月5日14时0分9秒"},
      {{14, 5, 0}, "2026年3月5日14时5分"},    {{0, 5, 0}, "2026年3月5日0时5分"},
      {{14, 0, 0}, "2026年3月5日14时"},       {{0, 0, 0}, "2026年3月5日"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ChatDateTimeText(QDateTime(QDate(2026, 3, 5), c.time)), QString::fromUtf8(c.text));
  }
  EXPECT_EQ(ChatMessageBlock(QStringLiteral("demo"), QDateTime(QDate(2026, 12, 14), QTime(9, 30)),
                             QStringLiteral("有i5吗")),
            QStringLiteral("demo (2026年12月14日9时30分)\r\n   有i5吗"));
}

TEST(ChatLogicTest, RoomEntriesWithoutACountAreSkippedAndTheNumbersStayConsecutive) {
  const QString separator = QString::fromLatin1(kListSeparator);
  // The middle entry has no %%%% and yields no row, yet 笔记本 gets number 2, not 3, because the
  // numbers count the rows kept.
  const QList<RoomRow> rows =
      RoomRows(QStringLiteral("广场%%%%3") + separator + QStringLiteral("坏条目") + separator +
               QStringLiteral("笔记本%%%%0%%%%多余"));
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0].number, QStringLiteral("1"));
  EXPECT_EQ(rows[0].name, QStringLiteral("广场"));
  EXPECT_EQ(rows[0].headCount, QStringLiteral("3"));
  EXPECT_EQ(rows[1].number, QStringLiteral("2"));
  EXPECT_EQ(rows[1].name, QStringLiteral("笔记本"));
  EXPECT_TRUE(RoomRows(QString()).isEmpty());
  EXPECT_TRUE(RoomRows(QStringLiteral("坏条目")).isEmpty());
}

// An entry whose head count is empty ends in the entry separator: that empty piece is no piece.
TEST(ChatLogicTest, AnEntryWithAnEmptyHeadCountIsSkipped) {
  const QString separator = QString::fromLatin1(kListSeparator);
  const QList<RoomRow> rows =
      RoomRows(QStringLiteral("空人数%%%%") + separator + QStringLiteral("广场%%%%3") + separator);
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0].number, QStringLiteral("1"));
  EXPECT_EQ(rows[0].name, QStringLiteral("广场"));
}

TEST(ChatLogicTest, ALineLongerThanTheLimitIsCutAtACharacter) {
  const QString mark = QStringLiteral("……（消息过长，以下省略）");
  const QString emoji = QStringLiteral("😀");  // two code units
  struct Case {
    const char* name;
    QString line;
    QString shown;
  };
  // The limit counts UTF-16 code units, and the mark comes on top of it. After 4095 characters a
  // cut at 4096 would halve the emoji's pair, so the emoji goes; after 4094 the pair ends exactly
  // at 4096 and stays.
  const Case cases[] = {
      {"short", QStringLiteral("你好"), QStringLiteral("你好")},
      {"at the limit", QString(4096, u'长'), QString(4096, u'长')},
      {"one over", QString(4097, u'长'), QString(4096, u'长') + mark},
      {"a pair across the limit", QString(4095, u'长') + emoji + QStringLiteral("尾"),
       QString(4095, u'长') + mark},
      {"a pair that fits", QString(4094, u'长') + emoji + QStringLiteral("尾"),
       QString(4094, u'长') + emoji + mark},
  };
  for (const Case& c : cases) EXPECT_EQ(ShownChatLine(c.line), c.shown) << c.name;
}

TEST(ChatLogicTest, TheFirstCooldownLastsFourTicksAndEveryLaterOneThree) {
  SendCooldown cooldown;
  const auto ticksUntilEnd = [&cooldown] {
    cooldown.active = true;
    // Starts at 1 so that the tick that ends the cooldown is counted too.
    int ticks = 1;
    while (!cooldown.tick()) ++ticks;
    EXPECT_FALSE(cooldown.active);
    return ticks;
  };
  EXPECT_EQ(ticksUntilEnd(), 4);
  EXPECT_EQ(ticksUntilEnd(), 3);
  EXPECT_EQ(ticksUntilEnd(), 3);
}

}  // namespace
}  // namespace tarvelo

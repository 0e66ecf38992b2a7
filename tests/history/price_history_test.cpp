/*
 * Puts three recordings through one history and checks what its two signals report. The first two
 * rounds each write a fresh database to the same path; the third reuses the last one. Every round
 * then asks for a recording and pumps events until the ended count has grown by one. Only after
 * that is the changed count read, since the recording finishes later than the call that starts it.
 */
#include "history/price_history.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <variant>

#include "../platform/pump_events.h"
#include "catalogue/price_db_connection.h"
#include "jet/writer/jet_writer.h"

namespace tarvelo {
namespace {

// A price database of two CPUs and the version table, opened as the program opens its own copy
// (converted, the copy kept beside the file).
void PlaceAndOpen(const QString& path, const char* version, const char* i3, const char* i5) {
  const jet::JetTextTable versionTable{
      QStringLiteral("vemtudat"), {{QStringLiteral("数据库")}}, {{QString::fromUtf8(version)}}};
  const jet::JetTextTable cpus{QStringLiteral("CPU表"),
                               {{QStringLiteral("型号")}, {QStringLiteral("单价")}},
                               {{QStringLiteral("i3 2120"), QString::fromUtf8(i3)},
                                {QStringLiteral("i5 2320"), QString::fromUtf8(i5)}}};
  const auto file = jet::WriteJetDatabase({versionTable, cpus}, QStringLiteral("pw"),
                                          QDateTime(QDate(2024, 5, 1), QTime(9, 0)));
  // A failed ASSERT returns from this helper alone, so the calling test would still go on to its
  // next line.
  ASSERT_TRUE(std::holds_alternative<QByteArray>(file));
  QFile out(path);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
  out.write(std::get<QByteArray>(file));
  // Closing writes out what QFile still buffers, so the connection opened next finds the whole
  // file.
  out.close();
  PriceDbConnection connection(PriceDbOpenOptions{{}, true});
  ASSERT_TRUE(connection.OpenConnection(path, QStringLiteral("pw")));
}

TEST(PriceHistory, RecordsEachNewVersionOffTheUiThreadAndTellsWhatChanged) {
  const QTemporaryDir folder;
  const QString jetPath = folder.filePath(QStringLiteral("vemtukolvex.mdb"));
  PriceHistory history(folder.filePath(QStringLiteral("data/price_history.sqlite")));
  // Both spies are attached before the first recording, as a spy counts only signals sent after it
  // was made.
  QSignalSpy changed(&history, &PriceHistory::changed);
  QSignalSpy ended(&history, &PriceHistory::recordingEnded);

  // The first version has nothing to compare with.
  PlaceAndOpen(jetPath, "1306", "699", "1049");
  history.recordOpened(jetPath, QStringLiteral("1306"));
  ASSERT_TRUE(PumpEventsUntil([&] { return ended.count() == 1; }));
  EXPECT_EQ(changed.count(), 0);

  // Only the i3 moves, from 699 to 649, while the i5 stays at 1049, so exactly one change is
  // expected.
  PlaceAndOpen(jetPath, "1307", "649", "1049");
  history.recordOpened(jetPath, QStringLiteral("1307"));
  ASSERT_TRUE(PumpEventsUntil([&] { return ended.count() == 2; }));
  ASSERT_EQ(changed.count(), 1);
  const auto update = changed.at(0).at(0).value<PriceHistoryUpdate>();
  EXPECT_EQ(update.version, QStringLiteral("1307"));
  EXPECT_EQ(update.previousVersion, QStringLiteral("1306"));
  ASSERT_EQ(update.changes.size(), 1u);
  EXPECT_EQ(update.changes[0].key.model, QStringLiteral("i3 2120"));
  EXPECT_EQ(update.changes[0].newPrice, QStringLiteral("649"));

  // The same version opened again (the next start) tells nothing.
  history.recordOpened(jetPath, QStringLiteral("1307"));
  ASSERT_TRUE(PumpEventsUntil([&] { return ended.count() == 3; }));
  EXPECT_EQ(changed.count(), 1);
}

}  // namespace
}  // namespace tarvelo

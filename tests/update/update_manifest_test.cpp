/*
 * Checks how a manifest body becomes an offer of a newer build. The body is GBK text with pieces
 * separated by #分割#; ParseUpdateManifest takes the first four as fields, and OffersNewerBuild
 * compares the first of them with a build number. Most cases feed bytes straight to the parser,
 * while the last two tests fetch them from a loopback server through UpdateManifestReader.
 */
#include "update/update_manifest.h"

#include <gtest/gtest.h>

#include <optional>

#include "../platform/loopback_http_server.h"
#include "../platform/pump_events.h"
#include "base/gbk.h"
#include "base/version.h"

namespace tarvelo {
namespace {

QByteArray Gbk(const QString& text) {
  return EncodeGbk(text).bytes;
}

// The manifest as the reader hands it over; empty fields when it never did.
UpdateManifest ReadAndWait(const QString& webHost) {
  UpdateManifestReader reader;
  // Stays unset until the signal arrives, so a manifest with empty fields can be told from no
  // answer at all.
  std::optional<UpdateManifest> manifest;
  QObject::connect(&reader, &UpdateManifestReader::read,
                   [&](const UpdateManifest& read) { manifest = read; });
  reader.start(webHost);
  // ASSERT_TRUE works only in functions returning void, so a timeout is recorded here and empty
  // fields are returned.
  EXPECT_TRUE(PumpEventsUntil([&] { return manifest.has_value(); }));
  return manifest.value_or(UpdateManifest{});
}

TEST(UpdateManifest, PiecesAndVersionCheck) {
  const QString build = QString::number(kBuildNumber);
  const QString next = QString::number(kBuildNumber + 1);
  struct Case {
    const char* name;
    QString body;
    UpdateManifest expected;
    bool offers;
  };
  // Fewer than four pieces leave every field empty. An empty piece at the very end does not count
  // as the fourth, but one followed by a fifth does, and the build is then offered with an empty
  // programUrl. The build number is read from the leading digits: next + "abc" counts as next,
  // while "new" and an empty piece offer nothing.
  const Case cases[] = {
      {"same build",
       build + "#分割#http://h/db.mdb#分割#3.5#分割#http://h/Tarvelo.exe",
       {build, "http://h/db.mdb", "3.5", "http://h/Tarvelo.exe"},
       false},
      {"one build newer", next + "#分割#d#分割#v#分割#p", {next, "d", "v", "p"}, true},
      {"older build", "100#分割#d#分割#v#分割#p", {"100", "d", "v", "p"}, false},
      {"exactly three pieces", next + "#分割#d#分割#v", {}, false},
      {"three pieces and a trailing separator", next + "#分割#d#分割#v#分割#", {}, false},
      {"empty fourth piece before a fifth",
       next + "#分割#d#分割#v#分割##分割#extra",
       {next, "d", "v", ""},
       true},
      {"pieces after the fourth are ignored",
       next + "#分割#d#分割#v#分割#p#分割#q#分割#r",
       {next, "d", "v", "p"},
       true},
      {"not a number", "new#分割#d#分割#v#分割#p", {"new", "d", "v", "p"}, false},
      {"leading number is read",
       next + "abc#分割#d#分割#v#分割#p",
       {next + "abc", "d", "v", "p"},
       true},
      {"empty latestBuild", "#分割#d#分割#v#分割#p", {"", "d", "v", "p"}, false},
      {"empty body", "", {}, false},
      {"Chinese texts come through",
       next + "#分割#d#分割#二〇一三版#分割#p",
       {next, "d", "二〇一三版", "p"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const UpdateManifest manifest = ParseUpdateManifest(Gbk(c.body));
    EXPECT_EQ(manifest.latestBuild, c.expected.latestBuild);
    EXPECT_EQ(manifest.dbUrl, c.expected.dbUrl);
    EXPECT_EQ(manifest.latestDbVersion, c.expected.latestDbVersion);
    EXPECT_EQ(manifest.programUrl, c.expected.programUrl);
    EXPECT_EQ(OffersNewerBuild(manifest, kBuildNumber), c.offers);
  }
}

// A GBK lead byte followed by '#' must not start a separator match.
TEST(UpdateManifest, SeparatorMatchesOnlyAtCharacterBoundaries) {
  // Five pieces, because one separator gets lost and four must remain. The parser sees 1, the pair
  // 0x81 '#', then 分割#d, so the first separator it finds is the one before v; the fields become
  // that whole run, v, p and q.
  QByteArray body = Gbk("1#分割#d#分割#v#分割#p#分割#q");
  body.insert(1, "\x81");  // "1", then a character whose second byte is '#'
  const UpdateManifest manifest = ParseUpdateManifest(body);
  EXPECT_TRUE(manifest.latestBuild.startsWith('1'));
  EXPECT_NE(manifest.latestBuild, "1");
  EXPECT_EQ(manifest.dbUrl, "v");  // the first separator was swallowed by the character
}

TEST(UpdateManifest, ReadFromTheWebHostPastAnyCache) {
  LoopbackHttpServer server;
  const QByteArray body = Gbk(QString::number(kBuildNumber + 1) + "#分割#d#分割#v#分割#p");
  server.get(kManifestPath, [&](const httplib::Request&, httplib::Response& response) {
    response.set_content(body.toStdString(), "text/plain");
  });
  server.start();
  // The host ends in a slash, so the reader has to join it to kManifestPath in a way that still
  // hits the registered path.
  const QString host = QStringLiteral("http://127.0.0.1:%1/").arg(server.port());
  const UpdateManifest manifest = ReadAndWait(host);
  EXPECT_EQ(manifest.programUrl, "p");
  EXPECT_TRUE(OffersNewerBuild(manifest, kBuildNumber));
  const httplib::Headers headers = server.lastHeaders();
  // Stops the test when the header is absent, since find would then return end(), which must not
  // be dereferenced.
  ASSERT_EQ(headers.count("Cache-Control"), 1u);
  EXPECT_EQ(headers.find("Cache-Control")->second, "no-cache");
}

// The reader has to emit read after a failure as well; otherwise ReadAndWait would time out and
// fail the test.
TEST(UpdateManifest, AFailedRequestOffersNothing) {
  LoopbackHttpServer server;  // knows no manifest: every path is 404
  server.start();
  const UpdateManifest manifest =
      ReadAndWait(QStringLiteral("http://127.0.0.1:%1").arg(server.port()));
  EXPECT_TRUE(manifest.latestBuild.isEmpty());
  EXPECT_TRUE(manifest.programUrl.isEmpty());
  EXPECT_FALSE(OffersNewerBuild(manifest, kBuildNumber));
}

}  // namespace
}  // namespace tarvelo

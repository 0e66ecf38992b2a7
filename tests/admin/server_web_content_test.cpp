/*
 * Checks a web content object against a temporary folder: what it serves from memory and from
 * disk, which paths it refuses, and what an export writes. The fixture rebuilds the folder for
 * each test, with one resource added in memory beside the files on disk. A separate test formats
 * an update manifest, splits it into raw GBK pieces and parses it back, so that both the bytes and
 * the reader's view of them are held fixed.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "admin/server/web_content.h"
#include "base/gbk.h"
#include "base/text_split.h"
#include "update/update_manifest_format.h"

namespace tarvelo::admin::server {
namespace {

// Makes the parent folders first, because opening a file for writing does not create them. A
// failed open returns from this helper alone; SetUp goes on, and gtest then skips the test body.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// web/ holds the served files; secret.txt beside it must never be reachable.
class WebContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    web_ = dir_.filePath("web");
    WriteFile(web_ + "/pcdiy/pingtaijieshao.txt", "intro");
    WriteFile(web_ + "/testpic/a b.png", "png");
    WriteFile(dir_.filePath("secret.txt"), "secret");
    // The link has a servable name inside the folder but leads out of it, so a check on the path
    // text alone would let it through.
    QFile::link(dir_.filePath("secret.txt"), web_ + "/testpic/link.png");
    content_.setFolder(web_);
    content_.add("/vemtusj.txt", {"manifest", "text/plain; charset=GBK"});
  }
  QTemporaryDir dir_;
  QString web_;
  WebContent content_;
};

TEST_F(WebContentTest, ServesMadeResourcesAndFolderFiles) {
  EXPECT_EQ(content_.find("/vemtusj.txt")->body, "manifest");
  EXPECT_EQ(content_.find("/pcdiy/pingtaijieshao.txt")->body, "intro");
  EXPECT_EQ(content_.find("/pcdiy/pingtaijieshao.txt")->contentType, "text/plain; charset=GBK");
  EXPECT_EQ(content_.find("/testpic/a b.png")->contentType, "image/png");
}

TEST_F(WebContentTest, NothingOutsideTheFolder) {
  // Two of these, "/./pcdiy/..." and "//pcdiy/...", would resolve to a file that exists inside the
  // folder; they are refused for their form.
  for (const char* path :
       {"/../secret.txt", "/pcdiy/../../secret.txt", "/pcdiy/../pingtaijieshao.txt",
        "/./pcdiy/pingtaijieshao.txt", "//pcdiy/pingtaijieshao.txt", "/pcdiy\\..\\..\\secret.txt",
        "pcdiy/pingtaijieshao.txt", "/testpic/link.png", "/pcdiy", "/", "/missing.txt"}) {
    EXPECT_FALSE(content_.find(path)) << path;
  }
  const QString absolute = dir_.filePath("secret.txt");
  EXPECT_FALSE(content_.find(absolute)) << "an absolute file path read as a URL path";
}

TEST_F(WebContentTest, ExportWritesWhatIsServedAndNothingElse) {
  const QString out = dir_.filePath("publication");
  QString error;
  ASSERT_TRUE(content_.exportTo(out, error)) << error.toStdString();
  QStringList written;
  QDirIterator it(out, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) written.append(QDir(out).relativeFilePath(it.next()));
  // Directory iteration has no fixed order. The link, which find() refuses, must be missing here
  // too.
  written.sort();
  EXPECT_EQ(written, (QStringList{"pcdiy/pingtaijieshao.txt", "testpic/a b.png", "vemtusj.txt"}));
  QFile manifest(out + "/vemtusj.txt");
  ASSERT_TRUE(manifest.open(QIODevice::ReadOnly));
  EXPECT_EQ(manifest.readAll(), "manifest");
}

TEST(ManifestTest, FourGbkPiecesEvenWithoutAVersion) {
  const QByteArray text =
      FormatUpdateManifest({"1305301500", "http://h/db.mdb", "", "http://h/p.exe"});
  // The separator has to be in GBK like the text, or it would match nothing. The empty third field
  // puts two separators side by side and must still count as a piece.
  const QList<QByteArray> pieces = SplitText(text, EncodeGbk(u"#分割#").bytes);
  ASSERT_EQ(pieces.size(), 4);
  EXPECT_EQ(pieces[0], "1305301500");
  EXPECT_EQ(pieces[2], "");
  EXPECT_EQ(pieces[3], "http://h/p.exe");
  // What the client reads back.
  const UpdateManifest read = ParseUpdateManifest(text);
  EXPECT_EQ(read.latestBuild, "1305301500");
  EXPECT_EQ(read.dbUrl, "http://h/db.mdb");
  EXPECT_EQ(read.latestDbVersion, "");
  EXPECT_EQ(read.programUrl, "http://h/p.exe");
}

}  // namespace
}  // namespace tarvelo::admin::server

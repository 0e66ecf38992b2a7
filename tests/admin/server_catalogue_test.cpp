/*
 * Follows the product catalogue from CSV text to published tables and drawn pictures. The parser's
 * handling of quotes and empty cells comes first, since preparing a catalogue relies on it; then a
 * folder of tables is prepared, with picture addresses moved to the serving host, and republished
 * after a table is dropped. The last test draws pictures and decodes them again.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "admin/pricedb_build_csv.h"
#include "admin/server/catalogue_source.h"
#include "admin/server/picture_generator.h"
#include "server_test_support.h"

namespace tarvelo::admin::server {
namespace {

using Row = std::vector<std::optional<QString>>;

TEST(CsvTableTest, ParsesQuotingAndRoundTrips) {
  // Covers a comma, doubled quotes and a line break inside quoted cells, and both kinds of line
  // ending.
  const QByteArray text = "名称,说明\n\"a,b\",\"say \"\"hi\"\"\"\n\"two\nlines\",\r\nplain,\"\"\n";
  const auto parsed = ParseCsv(text);
  ASSERT_TRUE(std::holds_alternative<CsvTable>(parsed));
  const CsvTable& table = std::get<CsvTable>(parsed);
  EXPECT_EQ(table.header, (QStringList{"名称", "说明"}));
  ASSERT_EQ(table.rows.size(), 3u);
  EXPECT_EQ(table.rows[0], (Row{"a,b", "say \"hi\""}));
  // A bare empty cell is null, while the quoted "" in the next row is an empty string. FormatCsv
  // has to keep them apart for the round trip below to match.
  EXPECT_EQ(table.rows[1], (Row{"two\nlines", std::nullopt}));
  EXPECT_EQ(table.rows[2], (Row{"plain", QString("")}));
  const auto reparsed = ParseCsv(FormatCsv(table));
  ASSERT_TRUE(std::holds_alternative<CsvTable>(reparsed));
  EXPECT_EQ(std::get<CsvTable>(reparsed).header, table.header);
  EXPECT_EQ(std::get<CsvTable>(reparsed).rows, table.rows);
}

// In order: a row short of a cell, a quote never closed, a quote opening inside a cell, bytes that
// are not UTF-8, and an empty file.
TEST(CsvTableTest, RefusesBrokenFiles) {
  for (const QByteArray& text :
       {QByteArray("a,b\n1\n"), QByteArray("a\n\"open\n"), QByteArray("a\nx\"y\"\n"),
        QByteArray("a\n\xC3\x28\n"), QByteArray()}) {
    EXPECT_TRUE(std::holds_alternative<QString>(ParseCsv(text))) << text.toStdString();
  }
}

TEST(CatalogueSourceTest, RewritesPictureOriginAndReadsTheVersion) {
  QTemporaryDir dir;
  QDir().mkpath(dir.filePath("in"));
  const auto write = [&](const QString& name, const QByteArray& text) {
    QFile file(dir.filePath("in/" + name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  };
  write("vemtudat.csv", "数据库\n1306\n");
  write("显卡表.csv",
        "品牌,型号,单价,图片地址\n"
        "七彩虹,iGame650,899,http://localhost:8080/pcdiy/pic/a.jpg\n"
        "铭瑄,GT630,349,http://elsewhere.example/b.jpg\n"
        "影驰,GTX660,,\n");
  const CatalogueResult result = PrepareCatalogue(dir.filePath("in"), "http://localhost:8080",
                                                  "http://127.0.0.1:5555", dir.filePath("out"));
  ASSERT_TRUE(result.catalogue) << result.error.toStdString();
  EXPECT_EQ(result.catalogue->version, "1306");
  // Only the address under the given origin is a picture to serve. The one on another host stays
  // as written, and the empty one yields nothing.
  ASSERT_EQ(result.catalogue->pictures.size(), 1);
  EXPECT_EQ(result.catalogue->pictures[0].path, "/pcdiy/pic/a.jpg");
  EXPECT_EQ(result.catalogue->pictures[0].model, "iGame650");
  EXPECT_EQ(result.catalogue->pictures[0].table, "显卡表");

  QFile published(dir.filePath("out/显卡表.csv"));
  ASSERT_TRUE(published.open(QIODevice::ReadOnly));
  const CsvTable table = std::get<CsvTable>(ParseCsv(published.readAll()));
  EXPECT_EQ(table.rows[0][3], "http://127.0.0.1:5555/pcdiy/pic/a.jpg");
  EXPECT_EQ(table.rows[1][3], "http://elsewhere.example/b.jpg");
  EXPECT_EQ(table.rows[2][2], std::nullopt) << "an empty price stays Null";

  QFile::remove(dir.filePath("in/显卡表.csv"));
  // Publishes into the same folder again, where the table from the first run still lies.
  ASSERT_TRUE(PrepareCatalogue(dir.filePath("in"), "", "", dir.filePath("out")).catalogue);
  EXPECT_FALSE(QFile::exists(dir.filePath("out/显卡表.csv"))) << "a dropped table lingers";

  // One short row refuses the whole catalogue, not just its table.
  write("坏表.csv", "a,b\n1\n");
  EXPECT_FALSE(PrepareCatalogue(dir.filePath("in"), "", "", dir.filePath("out2")).catalogue);
}

TEST(PictureGeneratorTest, DrawsDecodablePicturesInTheAskedFormat) {
  testing::EnsureApplication();
  // The ending of the path chooses the format, checked below by the first bytes of each file.
  const QByteArray jpeg = DrawProductPicture({"/pcdiy/pic/x.jpg", "显卡表", "七彩虹", "iGame650"});
  const QByteArray png = DrawProductPicture({"/phone/pic/x.png", "未知表", "", "X"});
  EXPECT_TRUE(jpeg.startsWith("\xFF\xD8"));
  EXPECT_TRUE(png.startsWith("\x89PNG"));
  EXPECT_EQ(QImage::fromData(jpeg).size(), QSize(320, 240));
  const QImage banner = QImage::fromData(DrawBanner("/testpic/w.png", "新品", "到货"));
  EXPECT_EQ(banner.size(), QSize(200, 120));
}

}  // namespace
}  // namespace tarvelo::admin::server

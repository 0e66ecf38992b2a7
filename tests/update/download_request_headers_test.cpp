/*
 * Compares the whole header text built by DownloadRequestHeaders with a literal, so order, letter
 * case and line ends count as much as the values.
 */
#include "update/download_request_headers.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

const QString kAddress = QStringLiteral("http://web.example/db.mdb");
// The Referer line repeats kAddress, so the two must change together.
const QString kTable = QStringLiteral(
    "Content-Type: application/x-www-form-urlencoded\r\n"
    "User-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)\r\n"
    "Connection: Keep-Alive\r\n"
    "Cache-Control: no-cache\r\n"
    "Accept: */*\r\n"
    "Accept-Language: zh-cn\r\n"
    "Referer: http://web.example/db.mdb\r\n");

TEST(DownloadRequestHeaders, TableOrderAndCaseInsensitiveSkip) {
  struct Case {
    const char* name;
    QString extra;
    std::optional<qint64> resume;
    QString cookies;
    QString expected;
  };
  // An extra header goes first and drops the table's line of the same name, whatever its case. A
  // resume offset of 0 still asks for a range, "bytes=0-"; only nullopt leaves the Range line out,
  // which is why the field is optional.
  const Case cases[] = {
      {"plain", {}, std::nullopt, {}, kTable},
      {"resume adds Range", {}, 1234, {}, kTable + "Range: bytes=1234-\r\n"},
      {"cookies come last", {}, 0, "a=1; b=2", kTable + "Range: bytes=0-\r\nCookie: a=1; b=2\r\n"},
      {"a lower-case accept is kept alone",
       "accept: text/plain\r\n",
       std::nullopt,
       {},
       "accept: text/plain\r\n" + QString(kTable).remove("Accept: */*\r\n")},
      // "Accept-Language:" does not hold "Accept:", so Accept is still added.
      {"accept-language does not hide Accept",
       "ACCEPT-LANGUAGE: en\r\n",
       std::nullopt,
       {},
       "ACCEPT-LANGUAGE: en\r\n" + QString(kTable).remove("Accept-Language: zh-cn\r\n")},
      {"an extra header of another name hides nothing",
       "X-Trace: 1\r\n",
       std::nullopt,
       {},
       "X-Trace: 1\r\n" + kTable},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DownloadRequestHeaders(c.extra, kAddress, c.resume, c.cookies), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace tarvelo

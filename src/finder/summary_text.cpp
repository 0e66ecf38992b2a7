/*
 * Joins a row's three texts with fixed labels in list column order; the second and third labels
 * carry their own leading CR LF, so the first line starts without a break.
 */
#include "finder/summary_text.h"

namespace tarvelo {

namespace {

constexpr char kSourceLine[] = "\r\n\r\n·本信息来自[Tarvelo]·";

QString Summary(const char* first, const char* second, const char* third, const ResultRow& row) {
  return QString::fromUtf8(first) + row[0] + QString::fromUtf8(second) + row[1] +
         QString::fromUtf8(third) + row[2] + QString::fromUtf8(kSourceLine);
}

}  // namespace

QString NotebookSummary(const ResultRow& row) {
  return Summary("品牌：", "\r\n型号：", "\r\n价格：", row);
}

QString PhoneSummary(const ResultRow& row) {
  return Summary("型号：", "\r\n系统：", "\r\n价格：", row);
}

}  // namespace tarvelo

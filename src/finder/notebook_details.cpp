/*
 * Reads the further columns of one notebook and combines them with its list row into label texts.
 * Model and price come from the row, so the pane shows the same price as the list.
 */
#include "finder/notebook_details.h"

#include "catalogue/price_db_record_set.h"
#include "finder/notebook_filters.h"

namespace tarvelo {

namespace {

QString Read(const PriceDbRecordSet& records, const char* column) {
  QString text;
  records.ReadText(QString::fromUtf8(column), text);
  return text;
}

QString Labelled(const char* label, const QString& value) {
  return QString::fromUtf8(label) + value;
}

}  // namespace

std::optional<NotebookDetails> ReadNotebookDetails(PriceDbRecordSet& records,
                                                   const QString& model) {
  if (!records.OpenTable(QString::fromUtf8(kNotebookTable))) return std::nullopt;
  records.FindFirst(QStringLiteral("型号"), model);
  // The values are positional: their order must follow the fields of NotebookDetails, since
  // swapped strings would still compile.
  NotebookDetails details{Read(records, "cpu"),     Read(records, "显卡"), Read(records, "尺寸"),
                          Read(records, "显存"),    Read(records, "重量"), Read(records, "类硬盘"),
                          Read(records, "图片地址")};
  if (details.cpu.isEmpty()) return std::nullopt;
  return details;
}

NotebookDetailTexts NotebookDetailTextsFor(const ResultRow& row, const NotebookDetails& details) {
  // Positional as well, in the order of NotebookDetailTexts. row[1] is the model and row[2] the
  // price, as the window's listReading orders them.
  return {Labelled("型 号:", row[1]),
          Labelled("￥", row[2]),
          Labelled("处 理 器:", details.cpu),
          Labelled("硬盘容量:", details.disk),
          Labelled("显卡芯片:", details.graphics),
          Labelled("电脑尺寸:", details.size),
          Labelled("显卡容量:", details.videoMemory),
          Labelled("电脑重量:", details.weight)};
}

}  // namespace tarvelo

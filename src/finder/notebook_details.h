#pragma once

#include <QString>

#include <optional>

#include "finder/result_rows.h"

namespace tarvelo {

class PriceDbRecordSet;

// The columns of a notebook's database row that its details show.
struct NotebookDetails {
  QString cpu;
  QString graphics;
  QString size;
  QString videoMemory;
  QString weight;
  QString disk;
  QString pictureAddress;
};

// Reopens the record set on the whole 笔记本表 and reads the first row whose "型号" is `model`.
// Nothing when no row matches or the row has no "cpu": the pane keeps what it shows.
std::optional<NotebookDetails> ReadNotebookDetails(PriceDbRecordSet& records, const QString& model);

// The texts of the detail pane's labels, named as the labels are.
struct NotebookDetailTexts {
  QString 型号;
  QString 价格;
  QString 处理器;
  QString 硬盘容量;
  QString 显卡芯片;
  QString 屏幕尺寸;
  QString 显存容量;
  QString 电脑重量;
};

// The pane for a selected list row with its details.
NotebookDetailTexts NotebookDetailTextsFor(const ResultRow& row, const NotebookDetails& details);

}  // namespace tarvelo

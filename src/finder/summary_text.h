#pragma once

#include <QString>

#include "finder/result_rows.h"

namespace tarvelo {

// The summaries a double click copies: three labelled lines of the list row, an empty line and
// the source line, separated by CR LF, without a final break.
QString NotebookSummary(const ResultRow& row);
QString PhoneSummary(const ResultRow& row);

// The texts of the boxes that confirm the copy, followed by the copied text.
inline constexpr char kNotebookCopiedText[] = "恭喜您，笔记本详情已成功复制至剪辑板\r\n\r\n";
inline constexpr char kPhoneCopiedText[] = "恭喜您，手机详情已成功复制至剪辑板\r\n\r\n";

}  // namespace tarvelo

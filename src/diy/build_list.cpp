/*
 * Assembles the build list as one Unicode string, a title, a block for each entry and a footer
 * with the total, and encodes it to GBK in one step at the end.
 */
#include "diy/build_list.h"

#include "base/gbk.h"

namespace tarvelo {

namespace {
constexpr char kTitle[] = "             Tarvelo配置列表单\r\n\r\n\r\n";
constexpr char kModelCaption[] = "   型  号:";
constexpr char kSubtotalCaption[] = "   总  计:";
constexpr char kEntryEnd[] = "\r\n\r\n";
constexpr char kFooterStart[] = "\r\n\r\n\r\n    总计:";
constexpr char kFooterEnd[] = "元，购买时请传本文件到客服";
}  // namespace

QByteArray BuildListBytes(const QList<BuildListEntry>& entries, const QString& total) {
  QString text = QString::fromUtf8(kTitle);
  for (const BuildListEntry& entry : entries) {
    text += entry.label;
    // The model caption separates brand and model, so an entry without a brand runs from its label
    // straight to the model.
    if (entry.brand) text += *entry.brand + QString::fromUtf8(kModelCaption);
    text += entry.model + QString::fromUtf8(kSubtotalCaption) + entry.subtotal +
            QString::fromUtf8(kEntryEnd);
  }
  text += QString::fromUtf8(kFooterStart) + total + QString::fromUtf8(kFooterEnd);
  return EncodeGbk(text).bytes;
}

}  // namespace tarvelo

/*
 * Builds the Chinese messages for a failed open, a query without a connection and a refused query.
 * A fixed sentence is picked from the failure kind or from the start of SQLite's message, and
 * WithDetail appends the technical text if there is any.
 */
#include "catalogue/price_db_error_text.h"

namespace tarvelo {
namespace {

QString WithDetail(const char* cause, const QString& detail) {
  QString text = QString::fromUtf8(cause);
  if (!detail.isEmpty()) text += QStringLiteral("\n详细信息：") + detail;
  return text;
}

const char* OpenFailureCause(PriceDbOpenFailure failure) {
  switch (failure) {
    case PriceDbOpenFailure::kNone:
      return "";
    case PriceDbOpenFailure::kMissing:
      return "价格数据库文件不存在";
    case PriceDbOpenFailure::kUnreadable:
      return "价格数据库文件已损坏，或不是Access数据库文件";
    case PriceDbOpenFailure::kWrongPassword:
      return "价格数据库的密码不对";
    case PriceDbOpenFailure::kConverterMissing:
      return "程序目录中缺少价格数据库转换程序，或它无法启动";
    case PriceDbOpenFailure::kCopyNotWritten:
      return "无法写入价格数据库的转换副本（磁盘已满，或文件夹不可写）";
  }
  // Reached only by a value outside the listed enumerators; the switch has no default, so
  // compilers can warn when a new one is left out.
  return "";
}

}  // namespace

QString PriceDbOpenFailureText(const PriceDbOpenResult& result) {
  if (result) return {};
  return WithDetail(OpenFailureCause(result.failure), result.message);
}

QString PriceDbNotOpenText(const PriceDbOpenResult& openFailure) {
  const QString notOpen = QStringLiteral("价格数据库没有打开");
  // No recorded failure means there is no cause to add, as after a plain CloseConnection.
  if (openFailure) return notOpen;
  return notOpen + QStringLiteral("：") + PriceDbOpenFailureText(openFailure);
}

QString PriceDbQueryFailureText(const QString& detail) {
  // SQLite tells these apart only by its message.
  if (detail.startsWith(QLatin1String("no such table"))) {
    return WithDetail("价格数据库中缺少要查询的数据表", detail);
  }
  if (detail.startsWith(QLatin1String("no such column"))) {
    return WithDetail("价格数据库的数据表中缺少要查询的列", detail);
  }
  return WithDetail("价格数据库查询失败", detail);
}

}  // namespace tarvelo

/*
 * Chooses the quick search's status line from its state or the size of its last answer, keeping
 * nothing between calls.
 */
#include "search/search_status_text.h"

namespace tarvelo {

QString SearchStateText(QuickSearch::State state) {
  switch (state) {
    case QuickSearch::State::kNoIndex:
      return QStringLiteral("登录并打开价格数据库后即可搜索");
    case QuickSearch::State::kPreparing:
      return QStringLiteral("正在建立搜索索引，请稍候……");
    case QuickSearch::State::kFailed:
      return QStringLiteral("搜索索引无法建立，请重新启动程序后再试");
    case QuickSearch::State::kReady:
      // Nothing needs explaining here, so the typing hint is shown.
      break;
  }
  return SearchEmptyTextHint();
}

QString SearchEmptyTextHint() {
  return QStringLiteral("输入品牌或型号的任意部分，多个词用空格分开");
}

QString SearchFoundText(int count, bool more) {
  // Tested first, so a cut list's count never reads as the total.
  if (more) {
    return QStringLiteral("只列出前 %1 个产品，请多输入几个字缩小范围").arg(count);
  }
  if (count == 0) return QStringLiteral("没有找到匹配的产品");
  return QStringLiteral("找到 %1 个产品　回车打开，Ctrl+C 复制").arg(count);
}

}  // namespace tarvelo

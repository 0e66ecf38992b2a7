/*
 * Picks the update channel from one question, whether the program folder is the user's own, and
 * words it for display; the text follows the same decision.
 */
#include "update/update_channel.h"

#include "platform/program_location.h"

namespace tarvelo {

UpdateChannel UpdateChannelOf(const QString& programFolder) {
  return IsUsersProgramFolder(programFolder) ? UpdateChannel::kSelfUpdate
                                             : UpdateChannel::kPackageManager;
}

QString UpdateChannelText(const QString& programFolder) {
  return UpdateChannelOf(programFolder) == UpdateChannel::kPackageManager
             ? QStringLiteral("由软件包管理器更新")
             : QStringLiteral("自动更新");
}

}  // namespace tarvelo

#include "update/update_channel.h"

#include <QFileInfo>

namespace tarvelo {

UpdateChannel UpdateChannelOf(const QString& programFolder) {
  return QFileInfo(programFolder).isWritable() ? UpdateChannel::kSelfUpdate
                                               : UpdateChannel::kPackageManager;
}

QString UpdateChannelText(const QString& programFolder) {
  return UpdateChannelOf(programFolder) == UpdateChannel::kPackageManager
             ? QStringLiteral("由软件包管理器更新")
             : QStringLiteral("自动更新");
}

}  // namespace tarvelo

#pragma once

#include <QString>

namespace tarvelo {

// Who replaces the program file. The client updates itself only in a folder its user can write
// (the per-user install); a folder it cannot write is a system install, which the package manager
// that made it keeps up to date.
enum class UpdateChannel { kSelfUpdate, kPackageManager };

UpdateChannel UpdateChannelOf(const QString& programFolder);

// The channel in a few words, for --version: "自动更新" or "由软件包管理器更新".
QString UpdateChannelText(const QString& programFolder);

}  // namespace tarvelo

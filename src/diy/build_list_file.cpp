#include "diy/build_list_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

namespace tarvelo {
namespace {

constexpr char kFailureText[] = "配置单没有保存到“%1”：%2。\n%3";
constexpr char kDiskFullText[] = "磁盘空间不足";
constexpr char kNotWritableText[] = "无法在这里写入文件，文件夹或文件可能是只读的";
constexpr char kWriteFailedText[] = "写入失败";

QString Cause(const QSaveFile& file, qsizetype size) {
  switch (file.error()) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
      return QString::fromUtf8(kNotWritableText);
    case QFileDevice::ResourceError:
      return QString::fromUtf8(kDiskFullText);
    default: {
      // An existing file that may not be written is refused before anything is written.
      const QFileInfo existing(file.fileName());
      if (existing.exists() && !existing.isWritable()) return QString::fromUtf8(kNotWritableText);
      // A write cut short by a full disk may come back as a plain write error.
      const QStorageInfo storage(existing.absolutePath());
      const bool full = storage.isValid() && storage.bytesAvailable() < size;
      return QString::fromUtf8(full ? kDiskFullText : kWriteFailedText);
    }
  }
}

}  // namespace

std::optional<QString> SaveBuildListFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  // The bytes wait in a buffer, and commit() puts the file in place even when writing them out
  // stopped short (a full disk): flush first and commit only a file that was written whole.
  const bool written =
      file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
  if (written && file.commit()) return std::nullopt;
  // The system's own words follow the cause, for whoever helps the user.
  return QString::fromUtf8(kFailureText)
      .arg(QDir::toNativeSeparators(path), Cause(file, bytes.size()), file.errorString());
}

}  // namespace tarvelo

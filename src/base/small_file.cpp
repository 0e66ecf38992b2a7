#include "base/small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

namespace tarvelo {

bool IsSmallRegularFile(const QString& path, qint64 maxBytes) {
  const QFileInfo info(path);
  return info.isFile() && info.size() <= maxBytes;
}

std::optional<QByteArray> ReadSmallRegularFile(const QString& path, qint64 maxBytes) {
  // Not blocking: opening a pipe that nobody writes would wait for a writer.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > maxBytes) {
    ::close(fd);
    return std::nullopt;
  }
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return std::nullopt;
  }
  // A file that grew since the check is cut off at the limit and refused.
  QByteArray bytes = file.read(maxBytes + 1);
  if (bytes.size() > maxBytes) return std::nullopt;
  return bytes;
}

}  // namespace tarvelo

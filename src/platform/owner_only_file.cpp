#include "platform/owner_only_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace tarvelo {
namespace {

bool Fail(const QString& path, QString& error) {
  error = QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
  return false;
}

bool WriteAll(int fd, QByteArrayView bytes) {
  for (qsizetype written = 0; written < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += n;
  }
  return true;
}

// Writes, flushes to the disk and closes; the file is removed when any of it fails.
bool FinishFile(int fd, const QByteArray& path, QByteArrayView bytes) {
  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  const int saved = errno;
  if (::close(fd) == 0 && written) return true;
  ::unlink(path.constData());
  if (!written) errno = saved;
  return false;
}

}  // namespace

bool CreateOwnerOnlyFile(const QString& path, QByteArrayView bytes, QString& error) {
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0 || !FinishFile(fd, name, bytes)) return Fail(path, error);
  return true;
}

bool ReplaceWithOwnerOnlyFile(const QString& path, QByteArrayView bytes, QString& error) {
  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(folder)) {
    error = QStringLiteral("%1: cannot create the folder").arg(folder);
    return false;
  }
  // mkostemp makes the file with mode 0600, under a name of its own in the same folder, so that
  // the rename below replaces the old file in one step.
  QByteArray temporary = QFile::encodeName(path) + ".XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0 || !FinishFile(fd, temporary, bytes)) return Fail(path, error);
  if (::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
    const int saved = errno;
    ::unlink(temporary.constData());
    errno = saved;
    return Fail(path, error);
  }
  return true;
}

}  // namespace tarvelo

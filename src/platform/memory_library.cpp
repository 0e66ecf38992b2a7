#include "platform/memory_library.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tarvelo {
namespace {

bool WriteAll(int fd, const QByteArray& bytes) {
  const char* next = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, next, static_cast<size_t>(left));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    next += written;
    left -= written;
  }
  return true;
}

}  // namespace

bool MemoryLibrary::load(const QByteArray& image, const char* name) {
  if (image.isEmpty()) {
    error_ = QStringLiteral("no image to load");
    return false;
  }
  // An anonymous in-memory file: nothing on disk can be swapped in between writing and loading.
  const int fd = ::memfd_create(name, MFD_CLOEXEC);
  if (fd < 0) {
    error_ = QString::fromLocal8Bit(std::strerror(errno));
    return false;
  }
  if (!WriteAll(fd, image)) {
    error_ = QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    return false;
  }
  // Named through this process's id rather than /proc/self, so that a symbolizer started for a
  // crash report can read it too; the descriptor stays open for that reason.
  const QByteArray path =
      "/proc/" + QByteArray::number(::getpid()) + "/fd/" + QByteArray::number(fd);
  handle_ = ::dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    error_ = QString::fromLocal8Bit(::dlerror());
    ::close(fd);
    return false;
  }
  return true;
}

void* MemoryLibrary::resolve(const char* symbol) const {
  return handle_ != nullptr ? ::dlsym(handle_, symbol) : nullptr;
}

}  // namespace tarvelo

#pragma once

#include <QByteArray>
#include <QString>

namespace tarvelo {

// A shared object loaded from bytes held in memory rather than from a file of its own, with every
// symbol resolved at once. It stays loaded for the program's life: what it made may run its code
// until the end.
class MemoryLibrary {
 public:
  // `name` labels the loaded object for the loader and debuggers.
  bool load(const QByteArray& image, const char* name);
  void* resolve(const char* symbol) const;
  // Why the last load failed.
  QString errorString() const { return error_; }

 private:
  void* handle_ = nullptr;
  QString error_;
};

}  // namespace tarvelo

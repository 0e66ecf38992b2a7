#pragma once

#include <QByteArrayView>
#include <QString>

namespace tarvelo {

// Files that hold secrets. They are created readable and writable by their owner alone (mode
// 0600, less what the umask takes), so that at no moment can another user read them.

// Creates `path` with the bytes; refuses a path that exists, so that nothing is overwritten.
bool CreateOwnerOnlyFile(const QString& path, QByteArrayView bytes, QString& error);

// Creates or replaces `path`: the bytes go to a new owner-only file beside it, which then takes its
// name, whatever the mode of the file it replaces. A missing folder is created.
bool ReplaceWithOwnerOnlyFile(const QString& path, QByteArrayView bytes, QString& error);

}  // namespace tarvelo

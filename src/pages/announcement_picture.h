#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

namespace tarvelo {

// The address of a picture announcement's file on the message server's host: http, `port`, and
// the file name as one path segment under /testpic/. Empty when the name cannot name a file in
// that folder (empty, "." or "..").
QString AnnouncementPictureAddress(const QString& serverAddress, quint16 port,
                                   const QString& fileName);

// Fetches the picture off the UI thread and hands its bytes to `show` on the thread of `owner`:
// empty when the address is empty, the fetch failed or the picture is too large to read, and the
// picture box then shows nothing. The fetch ends with `owner`, and `show` then never runs.
void FetchAnnouncementPicture(const QString& address, QObject* owner,
                              std::function<void(const QByteArray& bytes)> show);

}  // namespace tarvelo

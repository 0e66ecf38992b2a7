#pragma once

#include <QByteArray>
#include <QString>

namespace tarvelo {

// The address of a picture announcement's file on the message server's host: http, `port`, and
// the file name as one path segment under /testpic/. Empty when the name cannot name a file in
// that folder (empty, "." or "..").
QString AnnouncementPictureAddress(const QString& serverAddress, quint16 port,
                                   const QString& fileName);

// The picture's bytes, fetched with a blocking GET; empty when the address is empty or the fetch
// fails, and the picture box then shows nothing.
QByteArray FetchAnnouncementPicture(const QString& address);

}  // namespace tarvelo

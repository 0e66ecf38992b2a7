#include "pages/announcement_picture.h"

#include "platform/http_get.h"

#include <QUrl>

namespace tarvelo {

QString AnnouncementPictureAddress(const QString& serverAddress, quint16 port,
                                   const QString& fileName) {
  // The name comes from the server's text: encoded whole, "/", "?" and "#" stay inside the one
  // segment. Only the dot segments would still climb out of the folder.
  if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String("..")) {
    return {};
  }
  QUrl url;
  url.setScheme(QStringLiteral("http"));
  url.setHost(serverAddress);
  url.setPort(port);
  // Tolerant: the path is given encoded already and must stay so.
  url.setPath(QStringLiteral("/testpic/") + QString::fromLatin1(QUrl::toPercentEncoding(fileName)),
              QUrl::TolerantMode);
  return url.toString(QUrl::FullyEncoded);
}

QByteArray FetchAnnouncementPicture(const QString& address) {
  if (address.isEmpty()) return {};
  return HttpGet(address).body;
}

}  // namespace tarvelo

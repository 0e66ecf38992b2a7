#include "pages/announcement_picture.h"

#include "platform/background_fetch.h"
#include "platform/bounded_picture.h"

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

void FetchAnnouncementPicture(const QString& address, QObject* owner,
                              std::function<void(const QByteArray& bytes)> show) {
  if (address.isEmpty()) {
    show({});
    return;
  }
  auto* fetch = new BackgroundFetch(owner);
  QObject::connect(fetch, &BackgroundFetch::finished, owner,
                   [fetch, show = std::move(show)](const HttpGetResult& result) {
                     show(WithinPictureLimits(result.body) ? result.body : QByteArray());
                     fetch->deleteLater();
                   });
  HttpGetOptions options;
  options.maxBytes = kMaxPictureBytes;
  fetch->get(address, options);
}

}  // namespace tarvelo

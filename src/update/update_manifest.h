#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include "platform/background_fetch.h"
#include "update/update_manifest_format.h"

namespace tarvelo {

// The manifest's address on a web host given as "http://host[:port]" (a trailing '/' is fine).
QString ManifestUrl(const QString& webHost);

// Reads the manifest from the web host, past any cache, off this thread; `read` hands it over.
// A failed request gives empty fields. A new start or the reader's end drops a read under way.
class UpdateManifestReader : public QObject {
  Q_OBJECT

 public:
  explicit UpdateManifestReader(QObject* parent = nullptr);
  void start(const QString& webHost);

 signals:
  void read(const UpdateManifest& manifest);

 private:
  BackgroundFetch fetch_;
};

// True when the manifest announces a build newer than `buildNumber`: then the window asks the
// user whether to update. A latestBuild that is not a number reads as 0.
bool OffersNewerBuild(const UpdateManifest& manifest, long long buildNumber);

}  // namespace tarvelo

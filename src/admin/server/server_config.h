#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvelo::admin::server {

// An announcement of the server link: a "text" message or a "pic" file under /testpic/, each
// with the link the news popup opens.
struct Announcement {
  QString kind;
  QString content;
  QString link;
  QStringList fields() const;  // the gonggao message
};

struct MemberLevel {
  QString name;
  QStringList markups;  // twelve, in the order of the huoqu reply
};

// An announcement picture that the server draws itself, served at `path` (under /testpic/).
struct BannerConfig {
  QString path;
  QString headline;
  QString text;
};

struct RoomConfig {
  QString name;
  QString announcement;
};

// The operator's configuration of the message server (server.json in the data folder).
struct ServerConfig {
  static constexpr int kMarkupCount = 12;

  QList<MemberLevel> levels;
  QString registrationLevel;  // the level a newly registered account receives
  QList<RoomConfig> rooms;    // in the order of the room list
  std::optional<Announcement> loginAnnouncement;
  // A chat name must have been verified on the server link from the same address first.
  bool chatRequiresVerifiedLogin = true;
  // Catalogue picture addresses that begin with this origin are served by this web host.
  QString pictureOrigin;
  // URL folders in which the server draws a picture for each address; addresses elsewhere stay
  // missing on purpose (the client shows its placeholder).
  QStringList pictureFolders;
  QList<BannerConfig> banners;

  const MemberLevel* level(const QString& name) const;
};

struct ConfigResult {
  std::optional<ServerConfig> config;
  QString error;
};

ConfigResult ParseServerConfig(const QByteArray& json);
ConfigResult LoadServerConfig(const QString& path);

}  // namespace tarvelo::admin::server

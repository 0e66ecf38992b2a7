/*
 * Turns the JSON text of server.json into a checked ServerConfig, or into a single reason why it
 * was refused. LoadServerConfig reads the file and puts its path before the reason;
 * ParseServerConfig works on bytes alone and stops at the first fault. Qt reads missing or wrongly
 * typed values as empty ones, so only the explicit checks reject anything. Levels are read first
 * because registrationLevel is looked up among them.
 */
#include "admin/server/server_config.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "net/message.h"

namespace tarvelo::admin::server {
namespace {

QString MarkupText(const QJsonValue& value) {
  // Numbers are written with up to 13 significant digits and no trailing zeros: 1.10 becomes
  // "1.1", while the string "1.10" keeps its form. A value of another type becomes empty text and
  // still counts as one of the twelve.
  if (value.isDouble()) return QString::number(value.toDouble(), 'g', 13);
  return value.toString();
}

std::optional<Announcement> ReadAnnouncement(const QJsonValue& value, QString& error) {
  // An absent or null entry means no announcement and is no error.
  if (value.isUndefined() || value.isNull()) return std::nullopt;
  const QJsonObject object = value.toObject();
  Announcement announcement{object.value("kind").toString(), object.value("content").toString(),
                            object.value("link").toString()};
  // A bad kind sets `error` but the announcement is still returned, so the caller must test
  // `error` and not the optional.
  if (announcement.kind != "text" && announcement.kind != "pic") {
    error = QStringLiteral("loginAnnouncement.kind must be \"text\" or \"pic\"");
  }
  return announcement;
}

}  // namespace

QStringList Announcement::fields() const {
  return {QStringLiteral("gonggao"), kind, content, link};
}

// Matches the exact name, and the first of two equal names wins. The pointer leads into `levels`,
// so it is valid only while that list is unchanged; null means that no level has the name.
const MemberLevel* ServerConfig::level(const QString& name) const {
  for (const MemberLevel& candidate : levels) {
    if (candidate.name == name) return &candidate;
  }
  return nullptr;
}

ConfigResult ParseServerConfig(const QByteArray& json) {
  QJsonParseError parseError;
  const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
  // One test covers both broken JSON and valid JSON whose root is something else, such as an
  // array.
  if (!document.isObject()) {
    return {std::nullopt, QStringLiteral("not a JSON object: %1").arg(parseError.errorString())};
  }
  const QJsonObject root = document.object();
  ServerConfig config;
  for (const QJsonValue& entry : root.value("levels").toArray()) {
    const QJsonObject object = entry.toObject();
    MemberLevel level{object.value("name").toString(), {}};
    for (const QJsonValue& markup : object.value("markups").toArray()) {
      level.markups.append(MarkupText(markup));
    }
    if (level.name.isEmpty() || level.markups.size() != ServerConfig::kMarkupCount) {
      return {std::nullopt, QStringLiteral("every level needs a name and exactly 12 markups")};
    }
    config.levels.append(level);
  }
  config.registrationLevel = root.value("registrationLevel").toString();
  // Also refuses a file without levels, so an accepted configuration has at least one. An empty
  // registrationLevel fails too, since no level may have an empty name.
  if (!config.level(config.registrationLevel)) {
    return {std::nullopt, QStringLiteral("registrationLevel must name one of the levels")};
  }
  for (const QJsonValue& entry : root.value("rooms").toArray()) {
    const QJsonObject object = entry.toObject();
    RoomConfig room{object.value("name").toString(), object.value("announcement").toString()};
    if (room.name.isEmpty()) return {std::nullopt, QStringLiteral("a room has no name")};
    // A separator inside a name would break the room list for every client.
    for (const char* separator : {kFieldSeparator, kListSeparator, kRoomEntrySeparator}) {
      if (room.name.contains(QLatin1String(separator))) {
        return {std::nullopt, QStringLiteral("room name %1 contains a separator").arg(room.name)};
      }
    }
    config.rooms.append(room);
  }
  QString error;
  config.loginAnnouncement = ReadAnnouncement(root.value("loginAnnouncement"), error);
  if (!error.isEmpty()) return {std::nullopt, error};
  // Only a JSON false turns this off; a missing value or the string "false" leaves it on.
  config.chatRequiresVerifiedLogin = root.value("chatRequiresVerifiedLogin").toBool(true);
  config.pictureOrigin = root.value("pictureOrigin").toString();
  for (const QJsonValue& folder : root.value("pictureFolders").toArray()) {
    config.pictureFolders.append(folder.toString());
  }
  for (const QJsonValue& entry : root.value("banners").toArray()) {
    const QJsonObject object = entry.toObject();
    BannerConfig banner{object.value("path").toString(), object.value("headline").toString(),
                        object.value("text").toString()};
    if (!banner.path.startsWith(QLatin1String("/testpic/"))) {
      return {std::nullopt, QStringLiteral("a banner path must begin with /testpic/")};
    }
    config.banners.append(banner);
  }
  return {config, {}};
}

ConfigResult LoadServerConfig(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return {std::nullopt, QStringLiteral("%1: %2").arg(path, file.errorString())};
  }
  ConfigResult result = ParseServerConfig(file.readAll());
  if (!result.config) result.error = QStringLiteral("%1: %2").arg(path, result.error);
  return result;
}

}  // namespace tarvelo::admin::server

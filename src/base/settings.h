#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>

namespace tarvelo {

// One configurable value: its INI key and the value used when the file does not set it.
struct SettingKey {
  const char* name;
  const char* defaultValue;
};

namespace setting {
// Message server and web host.
inline constexpr SettingKey ServerHost{"server/Host", "localhost"};
inline constexpr SettingKey ServerLinkPort{"server/ServerLinkPort", "19750"};
inline constexpr SettingKey ChatLinkPort{"server/ChatLinkPort", "19730"};
inline constexpr SettingKey WebHost{"server/WebHost", "http://localhost:8080"};
// The HTTP port of the message server's host, where announcement pictures are fetched.
inline constexpr SettingKey PicturePort{"server/PicturePort", "80"};
// Secrets shared with the server; never logged or shown.
inline constexpr SettingKey CipherKey{"security/CipherKey", "HOLMBRIDGEX7315"};
inline constexpr SettingKey PriceDbPassword{"security/PriceDbPassword", "438260195qbtwx"};
// Hex Ed25519 public key that program updates must be signed with; empty accepts no update.
inline constexpr SettingKey UpdatePublicKey{"security/UpdatePublicKey", ""};
// Shop, customer service and contact details.
inline constexpr SettingKey CustomerServiceUrl{"contact/CustomerServiceUrl",
                                               "https://im.example.com/chat?uin=800012345"};
inline constexpr SettingKey ShopUrl{"contact/ShopUrl", "https://shop.example.com/"};
inline constexpr SettingKey ParcelTrackingUrl{"contact/ParcelTrackingUrl",
                                              "https://track.example.com/"};
inline constexpr SettingKey Telephone{"contact/Telephone", "020-8888 6666"};
inline constexpr SettingKey Mobile{"contact/Mobile", "138 0000 6666"};
inline constexpr SettingKey ServiceTelephone{"contact/ServiceTelephone", "020-8888 6688"};
inline constexpr SettingKey StreetAddress{"contact/StreetAddress",
                                          "广州市天河区石牌西路 88 号 电脑城 3 楼 312 室"};
inline constexpr SettingKey Directions{"contact/Directions", "岗顶站B出口向西步行二百米"};
inline constexpr SettingKey ManagerImNumber{"contact/ManagerImNumber", "800012345"};
inline constexpr SettingKey ManagerImUrl{"contact/ManagerImUrl",
                                         "https://im.example.com/chat?uin=800012345"};
inline constexpr SettingKey SalesImNumber{"contact/SalesImNumber", "800067890"};
inline constexpr SettingKey SalesImUrl{"contact/SalesImUrl",
                                       "https://im.example.com/chat?uin=800067890"};
inline constexpr SettingKey ShopMessengerUrl{"contact/ShopMessengerUrl",
                                             "https://shop.example.com/messenger"};
inline constexpr SettingKey ShopAccountName{"contact/ShopAccountName", "塔维罗数码"};
inline constexpr SettingKey MicroblogCaption{"contact/MicroblogCaption", "官方微博"};
inline constexpr SettingKey MicroblogUrl{"contact/MicroblogUrl",
                                         "https://blog.example.com/tarvelo"};
inline constexpr SettingKey CompanySiteName{"contact/CompanySiteName", "tarvelo.example.com"};
inline constexpr SettingKey CompanySiteUrl{"contact/CompanySiteUrl",
                                           "https://tarvelo.example.com/"};
inline constexpr SettingKey OfficialSiteName{"contact/OfficialSiteName", "www.example.com"};
inline constexpr SettingKey OfficialSiteUrl{"contact/OfficialSiteUrl", "https://www.example.com/"};

inline constexpr SettingKey kAll[] = {
    ServerHost,       ServerLinkPort,   ChatLinkPort,       WebHost,         CipherKey,
    PriceDbPassword,  UpdatePublicKey,  CustomerServiceUrl, ShopUrl,         ParcelTrackingUrl,
    Telephone,        Mobile,           ServiceTelephone,   StreetAddress,   Directions,
    ManagerImNumber,  ManagerImUrl,     SalesImNumber,      SalesImUrl,      ShopMessengerUrl,
    ShopAccountName,  MicroblogCaption, MicroblogUrl,       CompanySiteName, CompanySiteUrl,
    OfficialSiteName, OfficialSiteUrl,  PicturePort,
};
}  // namespace setting

// The INI settings file of a program run. A file that is no regular file or larger than
// kMaxSettingsBytes is refused: the run keeps to the defaults and never writes it.
class Settings {
 public:
  static constexpr qint64 kMaxSettingsBytes = 1024 * 1024;

  // An empty path selects the per-user default file.
  explicit Settings(const QString& path = {});

  // $XDG_CONFIG_HOME/tarvelo/tarvelo.ini (or the platform's equivalent).
  static QString defaultPath();
  // The FILE of "--config FILE" or "--config=FILE" in a command line, else empty.
  static QString pathFromArguments(const QStringList& arguments);

  QString path() const { return path_; }
  // What the user is told when the file was refused; empty when it was read.
  QString refusalText() const;
  QString text(const SettingKey& key) const;
  // A port setting; falls back to the default when the file holds no valid port.
  quint16 port(const SettingKey& key) const;
  void setText(const SettingKey& key, const QString& value);
  // Writes pending changes; false when the file cannot be written.
  bool save();

 private:
  QString path_;
  bool refused_ = false;
  std::unique_ptr<QSettings> settings_;
};

}  // namespace tarvelo

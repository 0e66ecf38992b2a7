#pragma once

#include "base/setting_defaults.h"

#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>

namespace tarvelo {

// One configurable value: its INI key and the value used when the file does not set it, the
// retailer's default chosen at build time (cmake/SettingDefaults.cmake).
struct SettingKey {
  const char* name;
  const char* defaultValue;
};

namespace setting {
// Message server and web host.
inline constexpr SettingKey ServerHost{"server/Host", setting_default::kServerHost};
inline constexpr SettingKey ServerLinkPort{"server/ServerLinkPort",
                                           setting_default::kServerLinkPort};
inline constexpr SettingKey ChatLinkPort{"server/ChatLinkPort", setting_default::kChatLinkPort};
inline constexpr SettingKey WebHost{"server/WebHost", setting_default::kWebHost};
// The HTTP port of the message server's host, where announcement pictures are fetched.
inline constexpr SettingKey PicturePort{"server/PicturePort", setting_default::kPicturePort};
// Secrets shared with the server; never logged or shown.
inline constexpr SettingKey CipherKey{"security/CipherKey", setting_default::kCipherKey};
inline constexpr SettingKey PriceDbPassword{"security/PriceDbPassword",
                                            setting_default::kPriceDbPassword};
// Hex Ed25519 public key that program updates must be signed with; empty accepts no update.
inline constexpr SettingKey UpdatePublicKey{"security/UpdatePublicKey", ""};
// Shop, customer service and contact details.
inline constexpr SettingKey CustomerServiceUrl{"contact/CustomerServiceUrl",
                                               setting_default::kCustomerServiceUrl};
inline constexpr SettingKey ShopUrl{"contact/ShopUrl", setting_default::kShopUrl};
inline constexpr SettingKey ParcelTrackingUrl{"contact/ParcelTrackingUrl",
                                              setting_default::kParcelTrackingUrl};
inline constexpr SettingKey Telephone{"contact/Telephone", setting_default::kTelephone};
inline constexpr SettingKey Mobile{"contact/Mobile", setting_default::kMobile};
inline constexpr SettingKey ServiceTelephone{"contact/ServiceTelephone",
                                             setting_default::kServiceTelephone};
inline constexpr SettingKey StreetAddress{"contact/StreetAddress", setting_default::kStreetAddress};
inline constexpr SettingKey Directions{"contact/Directions", setting_default::kDirections};
inline constexpr SettingKey ManagerImNumber{"contact/ManagerImNumber",
                                            setting_default::kManagerImNumber};
inline constexpr SettingKey ManagerImUrl{"contact/ManagerImUrl", setting_default::kManagerImUrl};
inline constexpr SettingKey SalesImNumber{"contact/SalesImNumber", setting_default::kSalesImNumber};
inline constexpr SettingKey SalesImUrl{"contact/SalesImUrl", setting_default::kSalesImUrl};
inline constexpr SettingKey ShopMessengerUrl{"contact/ShopMessengerUrl",
                                             setting_default::kShopMessengerUrl};
inline constexpr SettingKey ShopAccountName{"contact/ShopAccountName",
                                            setting_default::kShopAccountName};
inline constexpr SettingKey MicroblogCaption{"contact/MicroblogCaption",
                                             setting_default::kMicroblogCaption};
inline constexpr SettingKey MicroblogUrl{"contact/MicroblogUrl", setting_default::kMicroblogUrl};
inline constexpr SettingKey CompanySiteName{"contact/CompanySiteName",
                                            setting_default::kCompanySiteName};
inline constexpr SettingKey CompanySiteUrl{"contact/CompanySiteUrl",
                                           setting_default::kCompanySiteUrl};
inline constexpr SettingKey OfficialSiteName{"contact/OfficialSiteName",
                                             setting_default::kOfficialSiteName};
inline constexpr SettingKey OfficialSiteUrl{"contact/OfficialSiteUrl",
                                            setting_default::kOfficialSiteUrl};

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

# The retailer's defaults of the client's settings, chosen at build time: one cache entry per
# setting (cmake -DTARVELO_DEFAULT_SERVER_HOST=shop.example.com ...). The user's settings file
# overrides each of them. They are built in through the generated header base/setting_defaults.h.
# The update key's default is TARVELO_UPDATE_PUBLIC_KEY (src/update/CMakeLists.txt).

set(tarvelo_setting_default_lines "")

# tarvelo_setting_default(CONSTANT ENTRY VALUE DOC): the cache entry ENTRY (default VALUE) as the
# C++ constant CONSTANT of the generated header.
function(tarvelo_setting_default constant entry value doc)
  set(${entry} "${value}" CACHE STRING "${doc}")
  set(text "${${entry}}")
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  set(tarvelo_setting_default_lines
      "${tarvelo_setting_default_lines}inline constexpr char ${constant}[] = \"${text}\";\n"
      PARENT_SCOPE)
endfunction()

# tarvelo_port_default(CONSTANT ENTRY VALUE DOC): the same for a TCP port, checked here because
# the client falls back to this default when the file holds no valid port.
function(tarvelo_port_default constant entry value doc)
  tarvelo_setting_default(${constant} ${entry} "${value}" "${doc}")
  if(NOT ${entry} MATCHES "^[0-9]+$" OR ${entry} LESS 1 OR ${entry} GREATER 65535)
    message(FATAL_ERROR "${entry} must be a port number from 1 to 65535")
  endif()
  set(tarvelo_setting_default_lines "${tarvelo_setting_default_lines}" PARENT_SCOPE)
endfunction()

# Message server and web host.
tarvelo_setting_default(kServerHost TARVELO_DEFAULT_SERVER_HOST "localhost"
  "server/Host: the message server's host name or address")
tarvelo_port_default(kServerLinkPort TARVELO_DEFAULT_SERVER_LINK_PORT "19750"
  "server/ServerLinkPort: the message server's ServerLink port")
tarvelo_port_default(kChatLinkPort TARVELO_DEFAULT_CHAT_LINK_PORT "19730"
  "server/ChatLinkPort: the message server's ChatLink port")
tarvelo_setting_default(kWebHost TARVELO_DEFAULT_WEB_HOST "http://localhost:8080"
  "server/WebHost: the web host's address (manifest, price database, pages)")
tarvelo_port_default(kPicturePort TARVELO_DEFAULT_PICTURE_PORT "80"
  "server/PicturePort: the HTTP port of the message server's host that serves announcement pictures")
# Secrets shared with the server.
tarvelo_setting_default(kCipherKey TARVELO_DEFAULT_CIPHER_KEY "HOLMBRIDGEX7315"
  "security/CipherKey: the ServerLink and ChatLink cipher key shared with the server")
tarvelo_setting_default(kPriceDbPassword TARVELO_DEFAULT_PRICE_DB_PASSWORD "438260195qbtwx"
  "security/PriceDbPassword: the price database's password")
# Shop, customer service and contact details.
tarvelo_setting_default(kCustomerServiceUrl TARVELO_DEFAULT_CUSTOMER_SERVICE_URL
  "https://im.example.com/chat?uin=800012345" "contact/CustomerServiceUrl")
tarvelo_setting_default(kShopUrl TARVELO_DEFAULT_SHOP_URL "https://shop.example.com/"
  "contact/ShopUrl")
tarvelo_setting_default(kParcelTrackingUrl TARVELO_DEFAULT_PARCEL_TRACKING_URL
  "https://track.example.com/" "contact/ParcelTrackingUrl")
tarvelo_setting_default(kTelephone TARVELO_DEFAULT_TELEPHONE "020-8888 6666" "contact/Telephone")
tarvelo_setting_default(kMobile TARVELO_DEFAULT_MOBILE "138 0000 6666" "contact/Mobile")
tarvelo_setting_default(kServiceTelephone TARVELO_DEFAULT_SERVICE_TELEPHONE "020-8888 6688"
  "contact/ServiceTelephone")
tarvelo_setting_default(kStreetAddress TARVELO_DEFAULT_STREET_ADDRESS
  "广州市天河区石牌西路 88 号 电脑城 3 楼 312 室" "contact/StreetAddress")
tarvelo_setting_default(kDirections TARVELO_DEFAULT_DIRECTIONS "岗顶站B出口向西步行二百米"
  "contact/Directions")
tarvelo_setting_default(kManagerImNumber TARVELO_DEFAULT_MANAGER_IM_NUMBER "800012345"
  "contact/ManagerImNumber")
tarvelo_setting_default(kManagerImUrl TARVELO_DEFAULT_MANAGER_IM_URL
  "https://im.example.com/chat?uin=800012345" "contact/ManagerImUrl")
tarvelo_setting_default(kSalesImNumber TARVELO_DEFAULT_SALES_IM_NUMBER "800067890"
  "contact/SalesImNumber")
tarvelo_setting_default(kSalesImUrl TARVELO_DEFAULT_SALES_IM_URL
  "https://im.example.com/chat?uin=800067890" "contact/SalesImUrl")
tarvelo_setting_default(kShopMessengerUrl TARVELO_DEFAULT_SHOP_MESSENGER_URL
  "https://shop.example.com/messenger" "contact/ShopMessengerUrl")
tarvelo_setting_default(kShopAccountName TARVELO_DEFAULT_SHOP_ACCOUNT_NAME "塔维罗数码"
  "contact/ShopAccountName")
tarvelo_setting_default(kMicroblogCaption TARVELO_DEFAULT_MICROBLOG_CAPTION "官方微博"
  "contact/MicroblogCaption")
tarvelo_setting_default(kMicroblogUrl TARVELO_DEFAULT_MICROBLOG_URL
  "https://blog.example.com/tarvelo" "contact/MicroblogUrl")
tarvelo_setting_default(kCompanySiteName TARVELO_DEFAULT_COMPANY_SITE_NAME "tarvelo.example.com"
  "contact/CompanySiteName")
tarvelo_setting_default(kCompanySiteUrl TARVELO_DEFAULT_COMPANY_SITE_URL
  "https://tarvelo.example.com/" "contact/CompanySiteUrl")
tarvelo_setting_default(kOfficialSiteName TARVELO_DEFAULT_OFFICIAL_SITE_NAME "www.example.com"
  "contact/OfficialSiteName")
tarvelo_setting_default(kOfficialSiteUrl TARVELO_DEFAULT_OFFICIAL_SITE_URL
  "https://www.example.com/" "contact/OfficialSiteUrl")

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/src/generated/base/setting_defaults.h
  CONTENT "#pragma once

// Generated by cmake/SettingDefaults.cmake from the TARVELO_DEFAULT_* cache entries.
namespace tarvelo::setting_default {
@tarvelo_setting_default_lines@}  // namespace tarvelo::setting_default
" @ONLY)

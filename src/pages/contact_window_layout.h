/*
 * Holds the contact window as data: one table creates the controls, and the others attach texts,
 * click addresses and pictures to them. The tables are tied together only by control name, so
 * renaming a control means changing each table that mentions it, as well as the names written out
 * in the window's code. In the control table a parent's row stands before the rows of its
 * children. Text and addresses that belong to the shop come from settings, while captions,
 * pictures and geometry are fixed here.
 */
#pragma once

#include "base/settings.h"
#include "pages/page_pictures.h"
#include "pages/page_window.h"
#include "platform/control_table.h"

namespace tarvelo {

inline constexpr char kContactWindowTitle[] = "联系我们";
// Shared by all four group boxes, so that they change together.
inline constexpr int kContactGroupAlpha = 150;
// Reaches its label, 透明标签45, through the control table, so it needs no row in kContactTexts.
inline constexpr char kThanksText[] =
    "在这里感谢QQ软件管理，360软件管家，360开放平台，QQ开放平台等各大网络平台的支持厚爱！";

// The two-line service labels are 40 pixels high so that their second line (the number) shows.
// clang-format off
inline constexpr ControlSpec kContactWindowControls[] = {
    // name         kind                           parent      place and size       text                hidden hand
    {"分组框1",     ControlKind::GroupBox,         nullptr,    {8, 32, 866, 512}},
    {"透明标签45",  ControlKind::TransparentLabel, "分组框1",  {16, 24, 560, 24},   kThanksText},
    {"透明标签47",  ControlKind::TransparentLabel, "分组框1",  {72, 66, 32, 214}},
    {"图片框5",     ControlKind::PictureBox,       "分组框1",  {108, 48, 750, 254}},
    {"图片框6",     ControlKind::PictureBox,       "图片框5",  {400, 93, 32, 32}},
    {"分组框23",    ControlKind::GroupBox,         "分组框1",  {8, 300, 848, 96},   "客服"},
    {"QQ在线1",     ControlKind::PictureBox,       "分组框23", {15, 24, 77, 22},    "",                 false, true},
    {"透明标签32",  ControlKind::TransparentLabel, "分组框23", {12, 57, 80, 40}},
    {"QQ在线3",     ControlKind::PictureBox,       "分组框23", {134, 24, 77, 22},   "",                 false, true},
    {"透明标签39",  ControlKind::TransparentLabel, "分组框23", {129, 56, 88, 40}},
    {"淘宝在线1",   ControlKind::PictureBox,       "分组框23", {255, 32, 77, 19},   "",                 false, true},
    {"透明标签43",  ControlKind::TransparentLabel, "分组框23", {263, 56, 72, 16}},
    {"超级链接框3", ControlKind::HyperlinkBox,     "分组框23", {384, 32, 128, 30},  "",                 false, true},
    {"超级链接框6", ControlKind::HyperlinkBox,     "分组框23", {528, 40, 96, 16},   "淘宝店",           false, true},
    {"超级链接框1", ControlKind::HyperlinkBox,     "分组框23", {632, 22, 192, 16},  "",                 false, true},
    {"超级链接框2", ControlKind::HyperlinkBox,     "分组框23", {632, 56, 192, 16},  "",                 false, true},
    {"分组框21",    ControlKind::GroupBox,         "分组框1",  {12, 400, 356, 96},  "联系电话"},
    {"透明标签31",  ControlKind::TransparentLabel, "分组框21", {40, 16, 150, 24}},
    {"透明标签34",  ControlKind::TransparentLabel, "分组框21", {40, 64, 150, 24}},
    {"透明标签35",  ControlKind::TransparentLabel, "分组框21", {194, 16, 150, 24}},
    {"分组框22",    ControlKind::GroupBox,         "分组框1",  {384, 402, 464, 94}, "联系地址"},
    {"透明标签36",  ControlKind::TransparentLabel, "分组框22", {16, 24, 416, 48}},
};
// clang-format on

inline constexpr PageGroupBox kContactGroupBoxes[] = {
    {"分组框1", kContactGroupAlpha},
    {"分组框21", kContactGroupAlpha},
    {"分组框22", kContactGroupAlpha},
    {"分组框23", kContactGroupAlpha},
};

// A label's text: a fixed caption before a setting's value.
struct ContactText {
  // Must equal a name in kContactWindowControls; the compiler does not check the match.
  const char* control;
  // UTF-8, and put directly before the value, so any space or line break between the two belongs
  // at its end. Empty when the value stands alone.
  const char* caption;
  SettingKey value;
};

// With the value "123", the row of 透明标签31 shows "电话：123". 超级链接框6 has no row because its text is
// fixed in the control table, and 透明标签47 has none because its text is set upright in code.
inline constexpr ContactText kContactTexts[] = {
    {"透明标签32", "   部门经理\n", setting::ManagerImNumber},
    {"透明标签39", "   销售客服\n", setting::SalesImNumber},
    {"透明标签43", "", setting::ShopAccountName},
    {"超级链接框3", "", setting::MicroblogCaption},
    {"超级链接框1", "公司网站 ", setting::CompanySiteName},
    {"超级链接框2", "官方网站 ", setting::OfficialSiteName},
    {"透明标签31", "电话：", setting::Telephone},
    {"透明标签34", "手机：", setting::Mobile},
    {"透明标签35", "客服：", setting::ServiceTelephone},
    {"透明标签36", "", setting::StreetAddress},
};

// A picture or hyperlink that opens a setting's address when clicked.
struct ContactLink {
  const char* control;
  // The setting's text is turned into a URL once, when the window is built.
  SettingKey address;
};

// These seven controls are the ones with the hand flag set in kContactWindowControls; a new link
// needs an entry in both tables.
inline constexpr ContactLink kContactLinks[] = {
    {"QQ在线1", setting::ManagerImUrl},        {"QQ在线3", setting::SalesImUrl},
    {"淘宝在线1", setting::ShopMessengerUrl},  {"超级链接框3", setting::MicroblogUrl},
    {"超级链接框6", setting::ShopUrl},         {"超级链接框1", setting::CompanySiteUrl},
    {"超级链接框2", setting::OfficialSiteUrl},
};

// Gives a control its fixed picture. A control may also have a row in kContactLinks, as 淘宝在线1
// does, and then its picture can be clicked.
struct ContactPicture {
  const char* control;
  PagePicture picture;
};

// Both QQ在线 controls share one picture, so replacing kImOnline changes the two together.
inline constexpr ContactPicture kContactPictures[] = {
    {"图片框5", PagePicture::kRouteMap},     {"图片框6", PagePicture::kMapMarker},
    {"QQ在线1", PagePicture::kImOnline},     {"QQ在线3", PagePicture::kImOnline},
    {"淘宝在线1", PagePicture::kShopOnline},
};

}  // namespace tarvelo

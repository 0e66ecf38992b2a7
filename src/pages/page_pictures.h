#pragma once

#include <QPixmap>

#include <array>

namespace tarvelo {

// The pictures the information pages carry inside the program, painted by our own tool at build
// time (tools/page-pictures).
enum class PagePicture {
  kRouteMap,    // the way from the landmark to the shop
  kMapMarker,   // the shop's place on the map
  kImOnline,    // the instant-messaging "online" button
  kShopOnline,  // the online shop's messenger button
  kFreight,     // freight by truck
  kCourier,     // courier delivery
};

struct PagePictureInfo {
  PagePicture id;
  const char* fileName;  // also the resource name under ":/pages/"
  int width;
  int height;
};

inline constexpr std::array<PagePictureInfo, 6> kPagePictures = {{
    {PagePicture::kRouteMap, "route_map.png", 750, 254},
    {PagePicture::kMapMarker, "map_marker.png", 32, 32},
    {PagePicture::kImOnline, "im_online.png", 77, 22},
    {PagePicture::kShopOnline, "shop_online.png", 77, 19},
    {PagePicture::kFreight, "freight.png", 300, 216},
    {PagePicture::kCourier, "courier.png", 280, 232},
}};

constexpr const PagePictureInfo& InfoOf(PagePicture picture) {
  return kPagePictures[static_cast<std::size_t>(picture)];
}

// The picture as a pixmap; needs a QGuiApplication.
QPixmap PagePicturePixmap(PagePicture picture);

}  // namespace tarvelo

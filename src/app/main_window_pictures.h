#pragma once

#include <QIcon>
#include <QPixmap>

namespace tarvelo {

// The online customer-service button of the bar, 77 x 22.
QPixmap ContactButtonPicture();
// The notification-area icon of the minimised bar.
QIcon TrayIconPicture();

}  // namespace tarvelo

#pragma once

#include <QByteArray>
#include <QImage>
#include <QLabel>
#include <QString>

#include <functional>

namespace tarvelo {

// Fetches a product picture's bytes; empty when the fetch fails.
using PictureFetch = std::function<QByteArray(const QString& address)>;

// A blocking HTTP GET of the address; an empty address fetches nothing.
QByteArray FetchPictureOverHttp(const QString& address);

// The picture in `bytes`, or NoPicturePlaceholder when they hold none (a failed fetch, an empty
// address, bytes that are no picture).
QImage ProductPicture(const QByteArray& bytes);

// Shows the picture in a picture box, scaled to fit it.
void ShowProductPicture(QLabel* pictureBox, const QImage& picture);

}  // namespace tarvelo

#pragma once

#include <QByteArray>
#include <QImage>
#include <QLabel>
#include <QObject>
#include <QString>

#include <functional>

#include "platform/background_fetch.h"

namespace tarvelo {

// Fetches a product picture's bytes; empty when the fetch fails. Runs on a worker thread; an HTTP
// fetch ends early when `cancel` fires.
using PictureFetch = std::function<QByteArray(const QString& address, HttpCancel& cancel)>;

// An HTTP GET of the address, refused past the largest picture the program reads; an empty
// address fetches nothing.
QByteArray FetchPictureOverHttp(const QString& address, HttpCancel& cancel);

// The picture in `bytes`, or NoPicturePlaceholder when they hold none (a failed fetch, an empty
// address, bytes that are no picture or a picture too large to read).
QImage ProductPicture(const QByteArray& bytes);

// Shows the picture in a picture box, scaled to fit it.
void ShowProductPicture(QLabel* pictureBox, const QImage& picture);

// A finder's picture box: show() fetches off the UI thread, and the picture or the placeholder
// appears when the answer comes. A later show() supersedes an earlier one; the box's end drops
// the fetch under way.
class ProductPictureBox : public QObject {
  Q_OBJECT

 public:
  // A child of `pictureBox`, so that it goes with the box's window.
  ProductPictureBox(QLabel* pictureBox, PictureFetch fetch);

  void show(const QString& address);
  bool isFetching() const { return fetch_.isBusy(); }

 private:
  QLabel* const pictureBox_;
  const PictureFetch fetchBytes_;
  BackgroundFetch fetch_;
};

}  // namespace tarvelo

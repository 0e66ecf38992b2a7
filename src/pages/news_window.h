#pragma once

#include "pages/news_window_layout.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <memory>

namespace tarvelo {

class UrlOpener;

// The announcement popup: a text or a picture at the bottom right of the screen; a click on
// either opens the announcement's link when it is a web address. It opens empty and is filled
// by the announcement that opened it; later announcements refill it, and it holds at most the
// picture of the newest one.
class NewsWindow : public QWidget {
  Q_OBJECT

 public:
  explicit NewsWindow(std::shared_ptr<UrlOpener> urlOpener, QWidget* parent = nullptr);

  // A "text" announcement: the text in the label, the picture box hidden.
  void showTextAnnouncement(const QString& text, const QString& link);
  // A "pic" announcement: the picture box shown with the bytes' picture; bytes that are empty or
  // no image leave it empty.
  void showPictureAnnouncement(const QByteArray& picture, const QString& link);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void openNewsLink();

  const std::shared_ptr<UrlOpener> urlOpener_;
  NewsWindowControls controls_;
  QString newsLink_;
};

}  // namespace tarvelo

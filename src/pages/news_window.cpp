#include "pages/news_window.h"

#include "pages/news_link.h"
#include "platform/bounded_picture.h"
#include "platform/url_opener.h"
#include "skin/skin_engine.h"

#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>

namespace tarvelo {

namespace {
constexpr Colour kFrameOutlineColour = 0xFFFFFF;
}  // namespace

NewsWindow::NewsWindow(std::shared_ptr<UrlOpener> urlOpener, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), urlOpener_(std::move(urlOpener)) {
  setWindowTitle(QString::fromUtf8(kNewsWindowTitle));
  resize(kNewsWindowWidth, kNewsWindowHeight);
  controls_ = CreateNewsWindowControls(this);
  controls_.图片框1->installEventFilter(this);
  controls_.透明标签1->installEventFilter(this);

  SkinOptions options;
  options.sizable = false;
  InstallSkin(this, options);
  SkinContainer(controls_.分组框1, true, kFrameOutlineColour, kNewsFrameAlpha);

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(NewsWindowPlace(screen->geometry()));
  }
}

void NewsWindow::showTextAnnouncement(const QString& text, const QString& link) {
  controls_.透明标签1->setText(text);
  newsLink_ = link;
  // A hidden picture would only hold memory: the next picture announcement brings its own.
  controls_.图片框1->clear();
  controls_.图片框1->hide();
}

void NewsWindow::showPictureAnnouncement(const QByteArray& picture, const QString& link) {
  // The earlier picture goes before the new one is decoded: never two at a time.
  controls_.图片框1->clear();
  // Decoded within the same bounds as every other picture from a peer, also for a format whose
  // header tells no size.
  controls_.图片框1->setPixmap(QPixmap::fromImage(ReadBoundedPicture(picture)));
  newsLink_ = link;
  controls_.图片框1->show();
}

bool NewsWindow::eventFilter(QObject* watched, QEvent* event) {
  const bool clickable = watched == controls_.图片框1 || watched == controls_.透明标签1;
  if (clickable && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    openNewsLink();
  }
  return QWidget::eventFilter(watched, event);
}

void NewsWindow::openNewsLink() {
  if (const auto url = NewsLinkToOpen(newsLink_)) urlOpener_->open(*url);
}

}  // namespace tarvelo

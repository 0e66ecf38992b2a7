#include "app/main_window.h"
#include "base/settings.h"
#include "pages/announcement_picture.h"
#include "pages/news_window.h"

namespace tarvelo {

namespace {
constexpr char kTextKind[] = "text";
constexpr char kPictureKind[] = "pic";
}  // namespace

void MainWindow::showAnnouncement(const std::optional<ServerLinkHandlers::Announcement>& message) {
  // Every announcement opens a popup of its own, also one too short to fill it.
  auto* news = new NewsWindow(urlOpener_, this);
  news->setAttribute(Qt::WA_DeleteOnClose);
  news->show();
  if (!message) return;
  if (message->kind == QLatin1String(kTextKind)) {
    news->showTextAnnouncement(message->content, message->link);
  } else if (message->kind == QLatin1String(kPictureKind)) {
    const QString address = AnnouncementPictureAddress(
        serverAddress_, settings_.port(setting::PicturePort), message->content);
    // The popup shows at once; the picture fills in when it arrives.
    FetchAnnouncementPicture(address, news, [news, link = message->link](const QByteArray& bytes) {
      news->showPictureAnnouncement(bytes, link);
    });
  }
}

}  // namespace tarvelo

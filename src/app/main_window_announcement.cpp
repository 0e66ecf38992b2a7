#include "app/main_window.h"
#include "base/settings.h"
#include "pages/announcement_picture.h"
#include "pages/news_window.h"

namespace tarvelo {

namespace {
constexpr char kTextKind[] = "text";
constexpr char kPictureKind[] = "pic";

// The popup exists at most once: an announcement while it is open refills it. A closed popup is
// on its way out and is not reused.
NewsWindow* OpenNewsWindow(QWidget* owner, const std::shared_ptr<UrlOpener>& urlOpener) {
  for (NewsWindow* open : owner->findChildren<NewsWindow*>(Qt::FindDirectChildrenOnly)) {
    if (open->isVisible()) return open;
  }
  auto* news = new NewsWindow(urlOpener, owner);
  news->setAttribute(Qt::WA_DeleteOnClose);
  return news;
}
}  // namespace

void MainWindow::showAnnouncement(const std::optional<ServerLinkHandlers::Announcement>& message) {
  // Every announcement shows the popup, also one too short to fill it.
  NewsWindow* news = OpenNewsWindow(this, urlOpener_);
  news->show();
  news->raise();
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

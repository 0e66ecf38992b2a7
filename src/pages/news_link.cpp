#include "pages/news_link.h"

namespace tarvelo {

std::optional<QUrl> NewsLinkToOpen(const QString& newsLink) {
  // Schemes are case-insensitive, so "HTTPS://" is a web address too.
  if (!newsLink.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) &&
      !newsLink.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
    return std::nullopt;
  }
  // A bare "http://" or a text that does not parse names no page.
  const QUrl url(newsLink);
  if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
  return url;
}

}  // namespace tarvelo

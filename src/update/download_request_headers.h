#pragma once

#include <QString>

#include <optional>

namespace tarvelo {

// The request header text of a download: the extra headers, then Content-Type, User-Agent,
// Connection, Cache-Control, Accept, Accept-Language, Referer (the address), Range (only when
// resuming) and Cookie (only when there are cookies), each "Name: value\r\n". A header is left
// out when the text already holds its name followed by ':', in any letter case.
QString DownloadRequestHeaders(const QString& extraHeaders, const QString& address,
                               std::optional<qint64> resumeOffset, const QString& cookies);

}  // namespace tarvelo

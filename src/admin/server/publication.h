#pragma once

#include "admin/server/serve_options.h"
#include "admin/server/server_config.h"
#include "admin/server/web_content.h"
#include "update/update_signature.h"

#include <QString>

#include <optional>

namespace tarvelo::admin::server {

inline constexpr char kPriceDbPath[] = "/pcdiy/data/vemtukolvex.mdb";
inline constexpr char kProgramPath[] = "/download/Tarvelo.exe";

// Fills the web content that is made at start: the price database and the pictures of its
// catalogue, the announcement banners, the offered program and the manifest that announces them,
// with addresses under `baseUrl`. The files of the data folder's web/ are served beside them.
// With a signing key, an offered build that carries no signature is served signed with it.
bool Publish(const ServeOptions& options, const ServerConfig& config, const QString& baseUrl,
             const std::optional<KeyPair>& signingKey, WebContent& content, QString& error);

}  // namespace tarvelo::admin::server

#pragma once

#include "admin/server/catalogue_source.h"

#include <QByteArray>
#include <QString>

namespace tarvelo::admin::server {

// Product pictures drawn by the server itself: a pictogram of the product kind with the brand and
// the model name, encoded as the path's extension asks (PNG for .png, else JPEG). Needs a
// QGuiApplication (text rendering).
QByteArray DrawProductPicture(const CataloguePicture& picture);

// A 200 x 120 announcement banner with a headline and a line of text, as PNG or JPEG by `path`.
QByteArray DrawBanner(const QString& path, const QString& headline, const QString& text);

}  // namespace tarvelo::admin::server

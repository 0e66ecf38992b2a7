#pragma once

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include "skin/core/skin_properties.h"
#include "skin/core/skin_state.h"
#include "skin/core/widget_class.h"
#include "skin/images/embedded_images.h"
#include "skin/skin_engine.h"

namespace tarvelo {

// One QApplication for the whole test executable; the engine is started afresh per test.
inline void EnsureApplication() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "tarvelo_skin_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

class SkinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    InitSkinEngine();
  }
  void TearDown() override {
    // Every window a test skins is destroyed by the end of the test, and leaves the engine.
    EXPECT_EQ(SkinState().skinWindowTable.size(), 0);
  }
};

// An opaque image in one colour.
inline QImage SolidImage(int width, int height, QRgb colour) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(colour);
  return image;
}

inline QByteArray EncodedImage(const QImage& image, const char* format = "PNG") {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// Saves a picture a person should look at under <build>/screens/.
// The skin picture as the main window sets it at start-up: the program's background, stretched.
inline void UseProgramSkinImage() {
  SetSkinImage(QString(), EmbeddedImageBytes(EmbeddedImage::kSkinBackground), std::nullopt,
               std::nullopt, kPlaceStretched);
}

// The window as the screen shows it: children included, cut to its rounded outline.
inline QImage RenderedWindow(QWidget* window) {
  QImage image(window->size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  window->render(&image, QPoint(), window->mask());
  return image;
}

inline void SaveScreen(const QImage& image, const QString& name) {
  const QString folder = QStringLiteral(TARVELO_BINARY_DIR "/screens");
  QDir().mkpath(folder);
  EXPECT_TRUE(image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

}  // namespace tarvelo

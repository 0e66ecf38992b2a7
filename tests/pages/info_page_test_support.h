#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebEngineView>

#include "../admin/server_test_support.h"
#include "../platform/pump_events.h"
#include "../skin/skin_test_support.h"

namespace tarvelo {

// The demo reference server for a whole suite, its web host logging every request it answers.
class InfoPageTest : public SkinTest {
 protected:
  static void SetUpTestSuite() {
    EnsureApplication();
    logFolder_ = new QTemporaryDir();
    server_ = new admin::server::testing::ServerProcess({QStringLiteral("--web-log"), LogPath()});
  }
  static void TearDownTestSuite() {
    delete server_;
    delete logFolder_;
    server_ = nullptr;
    logFolder_ = nullptr;
  }
  void SetUp() override {
    SkinTest::SetUp();
    UseProgramSkinImage();
    ASSERT_TRUE(server_->started()) << server_->startError().toStdString();
  }

  static QString WebHost() { return server_->webUrl(); }
  static QString LogPath() { return logFolder_->filePath(QStringLiteral("web.log")); }
  // Whether the web host has answered a GET for the path with 200.
  static bool Served(const char* path) {
    QFile log(LogPath());
    return log.open(QIODevice::ReadOnly) &&
           log.readAll().contains(QByteArray("GET ") + path + " 200\n");
  }

  // Waits for the browser's current load to end; true when it succeeded.
  static bool Loaded(QWebEngineView* browser) {
    QSignalSpy finished(browser, &QWebEngineView::loadFinished);
    if (!finished.wait(30000)) return false;
    return finished.first().first().toBool();
  }

  // Whether the browser shows a page: a page has many colours, an empty browser area one. The
  // picture follows the load a moment later.
  static bool ShowsAPage(QWebEngineView* browser) {
    return PumpEventsUntil([browser] { return ColoursIn(browser->grab().toImage()) > 20; }, 15000);
  }
  // Waits for the browser's picture to differ from `before`: a new page shows a moment after it
  // has loaded.
  static bool PictureChanges(QWebEngineView* browser, const QImage& before) {
    return PumpEventsUntil([&] { return browser->grab().toImage() != before; }, 15000);
  }
  static int ColoursIn(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4) {
      for (int x = 0; x < image.width(); x += 4) colours.insert(image.pixel(x, y));
    }
    return static_cast<int>(colours.size());
  }

  static inline admin::server::testing::ServerProcess* server_ = nullptr;
  static inline QTemporaryDir* logFolder_ = nullptr;
};

}  // namespace tarvelo

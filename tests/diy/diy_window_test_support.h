#pragma once

#include <QComboBox>
#include <QImage>
#include <QPainter>

#include <memory>

#include "../platform/loopback_http_server.h"
#include "../platform/pump_events.h"
#include "../platform/recording_url_opener.h"
#include "../platform/route_gate.h"
#include "../skin/skin_test_support.h"
#include "base/gbk.h"
#include "catalogue/price_markup.h"
#include "diy/diy_window.h"
#include "diy_fixture_tables.h"
#include "diy_test_catalogue.h"

namespace tarvelo {

inline constexpr char kIntroduction[] = "平台介绍：测试平台";

// A picture with something to recognise in a screenshot.
inline QByteArray LabelledPicture(int width, int height, QRgb colour, const char* text) {
  QImage image = SolidImage(width, height, colour);
  QPainter painter(&image);
  painter.setPen(Qt::white);
  painter.drawText(image.rect(), Qt::AlignCenter, QString::fromUtf8(text));
  painter.end();
  return EncodedImage(image);
}

// The configurator on a price database built for the test, with a web host of its own that
// serves the introduction and the pictures, and the demo member's markups.
class DiyWindowTest : public SkinTest {
 protected:
  void SetUp() override {
    SkinTest::SetUp();
    UseProgramSkinImage();
    serve("/pcdiy/pingtaijieshao.txt", EncodeGbk(QString::fromUtf8(kIntroduction)).bytes,
          &introductionGate_);
    serve("/m1.png", LabelledPicture(400, 300, qRgb(0x20, 0x60, 0xC0), "主板 M1"), &m1Gate_);
    serve("/c1.png", LabelledPicture(200, 150, qRgb(0xC0, 0x30, 0x20), "显卡 C1"));
    serve("/broken.png", QByteArray("not a picture"));
    web_.start();
    markups_[MarkupCategory::kMainboard] = QStringLiteral("50");
    markups_[MarkupCategory::kCpu] = QStringLiteral("30");
  }
  void TearDown() override {
    window_.reset();
    SkinTest::TearDown();
  }

  // Opens the window on the fixture tables, or on the demo price list alone.
  void openWindow(bool fixtureTables = true) {
    catalogue_ = std::make_unique<DiyTestCatalogue>(fixtureTables ? DiyFixtureTables(web_.url(""))
                                                                  : std::map<QString, QString>{});
    openWindowOn(web_.url(""));
  }
  // Opens the window and, unless told otherwise, waits for the introduction's answer.
  void openWindowOn(const QString& webHost, bool waitForIntroduction = true) {
    DiySetup setup{webHost,  QUrl(QStringLiteral("https://shop.example.com/diy")),
                   urls_,    [this](QWidget*) { return savePath_; },
                   history_, addControls_};
    window_ = std::make_unique<DiyWindow>(catalogue_->records(), markups_, std::move(setup));
    window_->show();
    QCoreApplication::processEvents();
    if (waitForIntroduction) waitForFetches();
  }

  QString webHost() const { return web_.url(""); }

  void waitForFetches() {
    ASSERT_TRUE(PumpEventsUntil([this] { return !window_->isFetching(); }));
  }

  const DiyWindowControls& controls() const { return window_->controls(); }
  const DiyRowControls& row(DiyRowId id) const {
    return controls().rows[static_cast<std::size_t>(id)];
  }

  // A choice from a combo's list, as the user makes it.
  static void choose(QComboBox* combo, const char* text) {
    const int index = combo->findText(QString::fromUtf8(text));
    ASSERT_GE(index, 0) << text;
    combo->setCurrentIndex(index);
    emit combo->activated(index);
  }

  QImage picture() const { return RenderedWindow(window_.get()); }

  std::optional<QString> savePath_;
  PriceMarkups markups_;
  PriceHistory* history_ = nullptr;  // the window's price plot, when a test gives one
  // What a test adds to the window before it is skinned.
  std::function<void(DiyWindow&)> addControls_;
  std::shared_ptr<RecordingUrlOpener> urls_ = std::make_shared<RecordingUrlOpener>();
  std::unique_ptr<DiyTestCatalogue> catalogue_;
  std::unique_ptr<DiyWindow> window_;

 private:
  void serve(const char* path, const QByteArray& body, RouteGate* gate = nullptr) {
    web_.get(path, [body, gate](const httplib::Request&, httplib::Response& response) {
      if (gate) gate->wait();
      response.set_content(body.toStdString(), "application/octet-stream");
    });
  }

  LoopbackHttpServer web_;

 protected:
  // Open unless a test holds the introduction or the mainboard M1's picture back.
  RouteGate introductionGate_{true};
  RouteGate m1Gate_{true};
};

}  // namespace tarvelo

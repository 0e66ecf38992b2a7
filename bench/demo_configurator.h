#pragma once

// The build configurator on the demo price list, with the first platform chosen so that its rows
// are filled, under control colours at the main window's veil: what the repaint benchmarks draw.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "admin/pricedb_build.h"
#include "catalogue/price_db_connection.h"
#include "catalogue/price_db_record_set.h"
#include "catalogue/price_markup.h"
#include "diy/diy_window.h"
#include "skin/skin_engine.h"

struct DemoConfigurator {
  QTemporaryDir folder;
  tarvelo::PriceDbConnection connection;
  tarvelo::PriceDbRecordSet records;
  tarvelo::PriceMarkups markups;
  std::unique_ptr<tarvelo::DiyWindow> window;

  DemoConfigurator() {
    const QString password = QStringLiteral("438260195qbtwx");
    const QString csvDir = folder.filePath(QStringLiteral("csv"));
    QDir().mkpath(csvDir);
    const QDir demo(QStringLiteral(TARVELO_SOURCE_DIR "/data/demo-catalogue"));
    for (const QString& name : demo.entryList({QStringLiteral("*.csv")}, QDir::Files))
      QFile::copy(demo.filePath(name), csvDir + u'/' + name);
    const QString path = folder.filePath(QStringLiteral("catalogue.mdb"));
    if (const auto failure = tarvelo::admin::BuildPriceDb(csvDir, path, password)) {
      std::fprintf(stderr, "the demo price list cannot be built: %s\n", qPrintable(*failure));
      std::exit(1);
    }
    connection.OpenConnection(path, password);
    records.AttachRecordSet(connection);
    tarvelo::SetSkinOptions(true, 100);
    window = std::make_unique<tarvelo::DiyWindow>(
        records, markups, tarvelo::DiySetup{QStringLiteral("http://127.0.0.1:1"), {}, {}, {}});
    window->show();
    QComboBox* platforms = window->controls().组合框1;
    if (platforms->count() > 0) {
      platforms->setCurrentIndex(0);
      emit platforms->activated(0);
    }
    QApplication::processEvents();
  }
};

// The one configurator of a benchmark run.
inline DemoConfigurator& Diy() {
  static DemoConfigurator configurator;
  return configurator;
}

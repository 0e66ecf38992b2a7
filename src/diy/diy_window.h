#pragma once

#include "diy/diy_build.h"
#include "diy/diy_catalogue.h"
#include "diy/diy_window_layout.h"
#include "platform/background_fetch.h"

#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tarvelo {

class PriceDbRecordSet;
class PriceHistory;
class PriceHistoryBadge;
struct PriceMarkups;
class UrlOpener;
class DiyWindow;

// What the configurator needs from the program around it.
struct DiySetup {
  QString webHost;  // the retailer's web server, which serves the platform introduction
  QUrl shopUrl;     // the online shop that the link at the bottom opens
  std::shared_ptr<UrlOpener> urlOpener;
  // Where to save the build list, or nothing to save none; empty: the save dialog asks.
  std::function<std::optional<QString>(QWidget* parent)> chooseBuildListPath;
  // The chosen model's price plot and 降价提醒, when given.
  PriceHistory* history = nullptr;
  // Features beside the configurator add their controls here, before the window is skinned.
  std::function<void(DiyWindow& window)> addControls = {};
};

// The PC build configurator: a platform, then brand and model per component row, each priced
// with the member's markup, with subtotals and a total; the build list saved as text and a
// picture preview of the chosen model. The controls hold all its state.
class DiyWindow : public QWidget {
  Q_OBJECT

 public:
  // `records` and `markups` belong to the main window, which outlives this window.
  DiyWindow(PriceDbRecordSet& records, const PriceMarkups& markups, DiySetup setup,
            QWidget* parent = nullptr);

  // While the introduction or a preview picture is still coming.
  bool isFetching() const { return introduction_.isBusy() || preview_.isBusy(); }
  const DiyWindowControls& controls() const { return controls_; }
  // Chooses a product as the user would: the platform first where the row's list depends on it,
  // then the brand and the model. False when the model is not listed.
  bool showProduct(DiyRowId row, const QString& brand, const QString& model);
  // Its questions to the price database, for measurements.
  const DiyCatalogue& catalogue() const { return catalogue_; }

  // The choices the rows show now, with the total.
  DiyBuild currentBuild() const;
  // Chooses the build's platform and every row's brand and model again from today's lists, with
  // its quantities. Returns the rows whose model (or brand, or platform) is no longer listed: they
  // are left without a model and say so in their warranty box.
  std::vector<DiyRowId> restoreBuild(const DiyBuild& build);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void connectControls();
  // The handlers, named as the behaviour names its events.
  void open();
  void choosePlatform();
  void chooseBrand(DiyRowId row);
  void chooseModel(DiyRowId row);
  void updateSubtotal(DiyRowId row);
  void updateTotal();
  void showPreview(DiyRowId row);
  void showPreviewAnswer(const HttpGetResult& result);
  void closePreview();
  void saveBuildList();

  // The platform combo and every row's brand and model combo.
  QList<QComboBox*> filledCombos() const;
  void showIntroduction();
  DiyRowControls& rowControls(DiyRowId row);
  // Fills a combo with `items` and leaves it without a selection.
  static void fillUnselected(QComboBox* combo, DiyList items);
  // Fills a combo with `items` and selects the first, if any.
  static void fillAndSelectFirst(QComboBox* combo, DiyList items);
  static void selectFirst(QComboBox* combo);

  DiyCatalogue catalogue_;
  const PriceMarkups& markups_;
  const DiySetup setup_;
  DiyWindowControls controls_;
  // Off the UI thread; the window's end drops what is still coming.
  BackgroundFetch introduction_;
  BackgroundFetch preview_;
  PriceHistoryBadge* priceHistory_ = nullptr;  // the last chosen model's, under the rows
};

}  // namespace tarvelo

#pragma once

#include "diy/builds/saved_build_store.h"
#include "diy/builds/saved_builds_window.h"
#include "diy/diy_catalogue.h"

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tarvelo {

class DiyWindow;
class MessagePresenter;
class PriceDbRecordSet;
struct PriceMarkups;

// What the saved builds need from the program around them.
struct SavedBuildsSetup {
  QString path;  // the store's file
  // The price database and the member's markups that price the builds today; the main window's.
  PriceDbRecordSet& records;
  const PriceMarkups& markups;
  MessagePresenter& boxes;
  // Asks for the name to save under, starting from `suggested`; nothing when the user cancels.
  // Empty: the skinned input dialog asks.
  std::function<std::optional<QString>(QWidget* parent, const QString& suggested)> askName;
};

// Saved builds in the configurator: "保存方案" keeps the window's build under a name, "打开方案"
// lists the kept ones with their totals then and today, restores one into the window or deletes
// it. The store is opened at the first use, so a damaged file is reported when it matters.
class SavedBuilds : public QObject {
  Q_OBJECT

 public:
  // Adds the buttons and the result line to `window`, which owns this object; call before the
  // window is skinned (DiySetup::addControls).
  SavedBuilds(DiyWindow& window, SavedBuildsSetup setup);

  // "保存方案".
  void saveBuild();
  // "打开方案": shows the list, refreshed.
  void openBuilds();
  void restore(const QString& name);
  // Asks first.
  void remove(const QString& name);

  // The list window, once opened.
  SavedBuildsWindow* buildsWindow() const { return buildsWindow_; }
  // What the result line says.
  QString resultText() const { return result_->text(); }

 private:
  // The store, opened at the first call; nothing, after the user was told why, when it cannot be
  // used.
  SavedBuildStore* store();
  // A name no saved build has yet: 方案1, 方案2, ...
  QString suggestedName();
  void refreshList(const QString& selected = {});
  void warn(const QString& text);

  DiyWindow& window_;
  SavedBuildsSetup setup_;
  DiyCatalogue catalogue_;
  std::unique_ptr<SavedBuildStore> store_;
  QLabel* result_ = nullptr;
  QPointer<SavedBuildsWindow> buildsWindow_;
};

}  // namespace tarvelo

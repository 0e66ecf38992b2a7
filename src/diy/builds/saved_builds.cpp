/*
 * Carries a named build between the configurator window, the SQLite store and the list window.
 * Both buttons and both signals of the list window end in a method here that needs store() to
 * succeed before it touches store_. Saving takes the window's current build, restoring puts a
 * stored one back, and the outcome goes to the result line, while failures go to a warning box.
 * The list window is created once and refilled from the store, with each build priced anew.
 */
#include "diy/builds/saved_builds.h"

#include "dialogs/input_dialog.h"
#include "diy/builds/saved_build_lines.h"
#include "diy/builds/saved_build_pricing.h"
#include "diy/builds/saved_builds_layout.h"
#include "diy/diy_window.h"
#include "platform/message_box.h"

#include <QPushButton>

namespace tarvelo {

namespace {

constexpr char kNameLabel[] = "方案名称：";
constexpr char kSuggestedName[] = "方案%1";
constexpr char kReplaceQuestion[] = "已有名为“%1”的方案，要用当前配置替换它吗？";
constexpr char kRemoveQuestion[] = "要删除方案“%1”吗？";
constexpr char kSavedText[] = "方案“%1”已保存，总计 %2 元。";
constexpr char kRestoredText[] = "已恢复方案“%1”：当时 %2 元，今日 %3 元，差价 %4 元。";
constexpr char kGoneText[] = "已下架：%1。";
constexpr char kUnreadableText[] = "装机方案文件无法使用，文件保持原样。\n%1";
constexpr char kNotSavedText[] = "方案没有保存。\n%1";
constexpr char kNotRemovedText[] = "方案没有删除。\n%1";

std::optional<QString> AskNameInDialog(QWidget* parent, const QString& suggested) {
  return AskText(parent, {QString::fromUtf8(kSaveBuildCaption), QString::fromUtf8(kNameLabel),
                          suggested, std::nullopt});
}

}  // namespace

// catalogue_ is built from setup_.records, so setup_ must stay declared before it in the class.
SavedBuilds::SavedBuilds(DiyWindow& window, SavedBuildsSetup setup)
    : QObject(&window), window_(window), setup_(std::move(setup)), catalogue_(setup_.records) {
  if (!setup_.askName) setup_.askName = AskNameInDialog;
  // The controls must exist before the lookups by name below can find them.
  CreateControls(&window, kSavedBuildsControls);
  result_ = CreatedControl<QLabel>(&window, "透明标签_方案");
  connect(CreatedControl<QPushButton>(&window, "按钮_保存方案"), &QPushButton::clicked, this,
          &SavedBuilds::saveBuild);
  connect(CreatedControl<QPushButton>(&window, "按钮_打开方案"), &QPushButton::clicked, this,
          &SavedBuilds::openBuilds);
}

SavedBuildStore* SavedBuilds::store() {
  if (!store_) store_ = std::make_unique<SavedBuildStore>(setup_.path);
  if (store_->isOpen()) return store_.get();
  // The reason is read from the store before the reset destroys it.
  warn(QString::fromUtf8(kUnreadableText).arg(store_->error()));
  // Asked again next time: the user may have moved the file away meanwhile.
  store_.reset();
  return nullptr;
}

void SavedBuilds::warn(const QString& text) {
  setup_.boxes.show(ProgramBox(text, MessageIcon::Warning));
}

QString SavedBuilds::suggestedName() {
  SavedBuildStore* builds = store();
  // Takes the lowest free number: with 方案1 and 方案3 kept, it returns 方案2. Without a store, the
  // first pass returns 方案1.
  for (int n = 1;; ++n) {
    const QString name = QString::fromUtf8(kSuggestedName).arg(n);
    if (builds == nullptr || !builds->contains(name)) return name;
  }
}

void SavedBuilds::saveBuild() {
  if (store() == nullptr) return;
  const std::optional<QString> name = setup_.askName(&window_, suggestedName());
  // suggestedName() also goes through store(), which empties store_ when opening fails, so it is
  // checked again before store_ is used directly.
  if (!name || store() == nullptr) return;
  if (store_->contains(*name) &&
      setup_.boxes.show(ProgramBox(QString::fromUtf8(kReplaceQuestion).arg(*name),
                                   MessageIcon::Question, MessageButtons::YesNo)) !=
          MessageAnswer::Yes) {
    return;
  }
  // Cuts the time to a whole second: 10:15:30.742 is kept as 10:15:30.000.
  const QDateTime now = QDateTime::currentDateTimeUtc();
  const SavedBuild saved{*name, now.addMSecs(-now.time().msec()), window_.currentBuild()};
  if (!store_->save(saved)) {
    warn(QString::fromUtf8(kNotSavedText).arg(store_->error()));
    return;
  }
  // Both values go into one arg() call, so a name that itself contains "%2" is not filled in with
  // the total.
  result_->setText(QString::fromUtf8(kSavedText).arg(*name, saved.build.total));
  if (buildsWindow_) refreshList(*name);
}

void SavedBuilds::openBuilds() {
  if (store() == nullptr) return;
  if (!buildsWindow_) {
    buildsWindow_ = new SavedBuildsWindow(&window_);
    connect(buildsWindow_, &SavedBuildsWindow::restoreRequested, this, &SavedBuilds::restore);
    connect(buildsWindow_, &SavedBuildsWindow::removeRequested, this, &SavedBuilds::remove);
  }
  refreshList();
  buildsWindow_->show();
  buildsWindow_->raise();
  buildsWindow_->activateWindow();
}

// Needs an open store_ and an existing list window; callers check both. An empty `selected` leaves
// the choice to showLines(), which falls back to the first line.
void SavedBuilds::refreshList(const QString& selected) {
  std::vector<QStringList> lines;
  for (const SavedBuild& saved : store_->list()) {
    lines.push_back(SavedBuildLine(saved, PriceBuild(catalogue_, setup_.markups, saved.build)));
  }
  buildsWindow_->showLines(lines, selected);
}

void SavedBuilds::restore(const QString& name) {
  if (store() == nullptr) return;
  for (const SavedBuild& saved : store_->list()) {
    if (saved.name != name) continue;
    const std::vector<DiyRowId> gone = window_.restoreBuild(saved.build);
    // Read after restoreBuild(), so this is the total the window shows for the restored choices,
    // not the saved one.
    const QString now = window_.currentBuild().total;
    QString text = QString::fromUtf8(kRestoredText)
                       .arg(name, saved.build.total, now, TotalDifference(saved.build.total, now));
    if (!gone.empty()) text += QString::fromUtf8(kGoneText).arg(GoneModelsText(saved.build, gone));
    result_->setText(text);
    if (buildsWindow_) buildsWindow_->close();
    return;
  }
}

// The question comes first, so the store is opened only after a Yes.
void SavedBuilds::remove(const QString& name) {
  if (setup_.boxes.show(ProgramBox(QString::fromUtf8(kRemoveQuestion).arg(name),
                                   MessageIcon::Question, MessageButtons::YesNo)) !=
          MessageAnswer::Yes ||
      store() == nullptr) {
    return;
  }
  if (!store_->remove(name)) warn(QString::fromUtf8(kNotRemovedText).arg(store_->error()));
  // Refreshed after a failed removal too, so the list shows what the store still holds.
  if (buildsWindow_) refreshList();
}

}  // namespace tarvelo

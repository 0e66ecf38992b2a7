/*
 * Shows the lines it is given and turns clicks into requests that carry a build's name; it neither
 * reads nor changes the stored builds. The constructor creates the controls, sets up the columns,
 * applies the skin and connects the buttons. Copying reads the texts back from the list, so the
 * copy matches what is on screen.
 */
#include "diy/builds/saved_builds_window.h"

#include "diy/builds/saved_build_lines.h"
#include "skin/skin_engine.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tarvelo {

namespace {
constexpr Colour kFrameOutlineColour = 0xFFFFFF;
}  // namespace

// The names looked up here must match those in kSavedBuildsWindowControls, which CreateControls()
// has to process first.
SavedBuildsWindowControls CreateSavedBuildsWindowControls(QWidget* window) {
  CreateControls(window, kSavedBuildsWindowControls);
  SavedBuildsWindowControls controls;
  controls.分组框_方案 = CreatedControl<QGroupBox>(window, "分组框_方案");
  controls.超级列表框_方案 = CreatedControl<QTreeWidget>(window, "超级列表框_方案");
  controls.透明标签_说明 = CreatedControl<QLabel>(window, "透明标签_说明");
  controls.按钮_恢复 = CreatedControl<QPushButton>(window, "按钮_恢复");
  controls.按钮_删除 = CreatedControl<QPushButton>(window, "按钮_删除");
  controls.按钮_复制 = CreatedControl<QPushButton>(window, "按钮_复制");
  return controls;
}

SavedBuildsWindow::SavedBuildsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  setWindowTitle(QString::fromUtf8(kSavedBuildsWindowTitle));
  setFixedSize(kSavedBuildsWindowWidth, kSavedBuildsWindowHeight);
  controls_ = CreateSavedBuildsWindowControls(this);
  QTreeWidget* list = controls_.超级列表框_方案;
  SetReportColumns(list, kSavedBuildColumns, kSavedBuildColumnWidths);

  SkinOptions options;
  options.sizable = false;
  InstallSkin(this, options);
  SkinContainer(controls_.分组框_方案, true, kFrameOutlineColour, kSavedBuildsFrameAlpha);

  // Makes a slot that emits the given signal with the selected name, or does nothing without a
  // selection. It takes no arguments, so it also fits itemDoubleClicked, whose item and column Qt
  // drops. The name is a copy, so it outlives the item when a listener refills the list.
  const auto withSelected = [this](void (SavedBuildsWindow::*signal)(const QString&)) {
    return [this, signal] {
      if (const std::optional<QString> name = selectedName()) emit(this->*signal)(*name);
    };
  };
  connect(controls_.按钮_恢复, &QPushButton::clicked, this,
          withSelected(&SavedBuildsWindow::restoreRequested));
  connect(list, &QTreeWidget::itemDoubleClicked, this,
          withSelected(&SavedBuildsWindow::restoreRequested));
  connect(controls_.按钮_删除, &QPushButton::clicked, this,
          withSelected(&SavedBuildsWindow::removeRequested));
  connect(controls_.按钮_复制, &QPushButton::clicked, this, &SavedBuildsWindow::copyAsText);
}

void SavedBuildsWindow::showLines(const std::vector<QStringList>& lines, const QString& selected) {
  QTreeWidget* list = controls_.超级列表框_方案;
  // Deletes the old items and with them the current one, so the check after the loop sees only a
  // selection made here.
  list->clear();
  for (const QStringList& line : lines) {
    auto* item = new QTreeWidgetItem(list, line);
    if (line.value(0) == selected) list->setCurrentItem(item);
  }
  if (list->currentItem() == nullptr && list->topLevelItemCount() > 0) {
    list->setCurrentItem(list->topLevelItem(0));
  }
}

std::vector<QStringList> SavedBuildsWindow::listedLines() const {
  std::vector<QStringList> lines;
  const QTreeWidget* list = controls_.超级列表框_方案;
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    QStringList texts;
    // Reads a fixed number of columns, so a line that was given fewer texts comes back padded with
    // empty ones.
    for (int column = 0; column < kSavedBuildColumnCount; ++column) {
      texts << list->topLevelItem(i)->text(column);
    }
    lines.push_back(texts);
  }
  return lines;
}

std::optional<QString> SavedBuildsWindow::selectedName() const {
  const QTreeWidgetItem* item = controls_.超级列表框_方案->currentItem();
  if (item == nullptr) return std::nullopt;
  // Column 0 must hold the build's name: showLines() matches on it, and listeners look builds up
  // by it.
  return item->text(0);
}

void SavedBuildsWindow::copyAsText() {
  QGuiApplication::clipboard()->setText(SavedBuildsText(listedLines()));
}

}  // namespace tarvelo

#pragma once

#include "diy/builds/saved_builds_window_layout.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

namespace tarvelo {

// "装机方案": the saved builds, one line each (SavedBuildLine), newest first; a build is restored
// with 恢复方案 or a double click, deleted with 删除方案, and the list copied as text.
class SavedBuildsWindow : public QWidget {
  Q_OBJECT

 public:
  explicit SavedBuildsWindow(QWidget* parent = nullptr);

  // Replaces the list; the line of `selected` stays selected, else the first.
  void showLines(const std::vector<QStringList>& lines, const QString& selected = {});
  // The lines as the list shows them.
  std::vector<QStringList> listedLines() const;
  // The name of the selected build.
  std::optional<QString> selectedName() const;
  // "复制为文本": the list as SavedBuildsText.
  void copyAsText();
  const SavedBuildsWindowControls& controls() const { return controls_; }

 signals:
  void restoreRequested(const QString& name);
  void removeRequested(const QString& name);

 private:
  SavedBuildsWindowControls controls_;
};

}  // namespace tarvelo

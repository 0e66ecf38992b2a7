#pragma once

#include <QFileDialog>
#include <QString>

#include <optional>

namespace tarvelo {

inline constexpr char kMissingFolderText[] = "保存的位置不存在，请检查路径后重试。";

// The save dialog of the build list: "*.txt" files, the suffix added when left out, an existing
// file replaced only after the user agreed, and a folder that exists.
class BuildListDialog : public QFileDialog {
  Q_OBJECT

 public:
  explicit BuildListDialog(QWidget* parent = nullptr);

 public slots:
  // A name in a folder that does not exist is refused with a box; the dialog stays open.
  void accept() override;
};

// Asks where to save the build list; nothing when the user cancels.
std::optional<QString> AskBuildListPath(QWidget* parent);

}  // namespace tarvelo

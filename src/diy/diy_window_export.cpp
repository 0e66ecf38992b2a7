// The build list: the rows as they are shown, saved where the user chooses.
#include "diy/diy_window.h"

#include "diy/build_list.h"
#include "diy/build_list_dialog.h"
#include "diy/build_list_file.h"
#include "platform/message_box.h"

namespace tarvelo {

void DiyWindow::saveBuildList() {
  const std::optional<QString> path =
      setup_.chooseBuildListPath ? setup_.chooseBuildListPath(this) : AskBuildListPath(this);
  if (!path) return;

  QList<BuildListEntry> entries;
  for (const DiyRow& row : kDiyRows) {
    const DiyRowControls& controls = rowControls(row.id);
    std::optional<QString> brand;
    if (controls.brand) brand = controls.brand->currentText();
    entries.append({QString::fromUtf8(row.listLabel), brand, controls.model->currentText(),
                    controls.subtotal->text()});
  }
  const std::optional<QString> failure =
      SaveBuildListFile(*path, BuildListBytes(entries, controls_.编辑框_总计->text()));
  // A customer who sends a list that was never written would order blind: say so.
  if (failure) QtMessagePresenter(this).show(ProgramBox(*failure, MessageIcon::Warning));
}

}  // namespace tarvelo

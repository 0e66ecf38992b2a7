#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

#include "history/price_change_rows.h"
#include "history/price_changes_window_layout.h"

namespace tarvelo {

// "价格变动": the models whose price changed with the last new price database, sortable by any
// column (the figures by their value), copied to the clipboard as text.
class PriceChangesWindow : public QWidget {
  Q_OBJECT

 public:
  explicit PriceChangesWindow(QWidget* parent = nullptr);

  // `summary` heads the list, e.g. the versions and the counts.
  void showChanges(const QString& summary, const std::vector<PriceChangeRow>& rows);
  // The rows in the order the list shows them now, each as its column texts.
  std::vector<QStringList> listedRows() const;
  // "复制为文本": the list, in its order, as PriceChangesText.
  void copyAsText();

 private:
  PriceChangesWindowControls controls_;
};

}  // namespace tarvelo

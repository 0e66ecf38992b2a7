#pragma once

#include <QStringList>
#include <QWidget>

#include <vector>

#include "search/quick_search.h"
#include "search/quick_search_window_layout.h"

namespace tarvelo {

struct PriceMarkups;

// "快速搜索": a search box whose results follow the typing, from every table of the catalogue,
// with this member's prices. Enter or a double click asks to open the product where it lives;
// Ctrl+C and the list's menu copy the chosen rows as text.
class QuickSearchWindow : public QWidget {
  Q_OBJECT

 public:
  // `search` and `markups` belong to the main window, which outlives this window.
  QuickSearchWindow(QuickSearch& search, const PriceMarkups& markups, QWidget* parent = nullptr);

  // Brings the search box into focus with its text selected, ready for a new search.
  void focusSearchBox();
  // The rows as the list shows them, each as its column texts.
  std::vector<QStringList> listedRows() const;
  // The selected rows (the current one when none is selected) to the clipboard.
  void copySelection();
  // Asks to open the current row's product, if any.
  void openCurrent();

 signals:
  void productChosen(const SearchHit& hit);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void searchTyped();
  void showState(QuickSearch::State state);
  void showFound(const QString& text, const SearchHits& hits, bool more);
  void showMenu(const QPoint& place);
  // Moves the list's current row by `step` while the typing goes on in the box.
  void moveCurrent(int step);

  QuickSearch& search_;
  const PriceMarkups& markups_;
  QuickSearchWindowControls controls_;
  SearchHits hits_;  // the listed rows' products, in list order
};

}  // namespace tarvelo

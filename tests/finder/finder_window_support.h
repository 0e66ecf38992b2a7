#pragma once

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <QTreeView>

#include <map>
#include <memory>

#include "../platform/pump_events.h"
#include "../skin/skin_test_support.h"
#include "../update/recording_presenter.h"
#include "finder/product_picture.h"
#include "finder/result_list_model.h"
#include "finder/result_rows.h"
#include "finder_test_support.h"

namespace tarvelo::testing {

// A finder window on the demo catalogue, driven with the mouse. Pictures come from a table of
// the test instead of the network; every address asked for is recorded.
class FinderWindowTest : public SkinTest {
 protected:
  void SetUp() override {
    SkinTest::SetUp();
    UseProgramSkinImage();
    db_ = std::make_unique<OpenPriceDb>(DemoCatalogue(), QString::fromUtf8(kDemoPassword));
  }
  void TearDown() override {
    window_.reset();
    SkinTest::TearDown();
  }

  // Shows the window made by the test.
  void Open(std::unique_ptr<QWidget> window) {
    window_ = std::move(window);
    window_->show();
    QCoreApplication::processEvents();
  }

  // Runs on the picture box's worker thread; the test reads what it records after WaitForPicture.
  QByteArray FetchPicture(const QString& address) {
    fetched_.append(address);
    const auto found = pictures_.find(address);
    return found == pictures_.end() ? QByteArray() : found->second;
  }

  // Runs the event loop until the window's picture box shows what it fetched.
  void WaitForPicture() {
    ASSERT_TRUE(PumpEventsUntil([this] {
      for (const ProductPictureBox* box : window_->findChildren<ProductPictureBox*>()) {
        if (box->isFetching()) return false;
      }
      return true;
    }));
  }

  template <typename Widget = QWidget>
  Widget* Control(const char* name) {
    auto* control = window_->findChild<Widget*>(QString::fromUtf8(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  void Click(const char* name) {
    auto* button = Control<QAbstractButton>(name);
    ASSERT_TRUE(button->isVisible()) << name << " cannot be clicked while hidden";
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
  }

  bool Checked(const char* name) { return Control<QAbstractButton>(name)->isChecked(); }

  // Every row of the list, fetched or not, as the list shows it.
  std::vector<ResultRow> Rows(const char* list) {
    return AllRows(static_cast<const ResultListModel*>(Control<QTreeView>(list)->model())->rows());
  }

  // Clicks (or double-clicks) the list row whose column `column` holds `text`, the first of equal
  // rows after `skip` of them. The list fetches rows as they scroll into view: the row is
  // scrolled to as a user would scroll.
  void ClickRow(const char* list, int column, const QString& text, bool twice = false,
                int skip = 0) {
    auto* view = Control<QTreeView>(list);
    QAbstractItemModel* model = view->model();
    for (int i = 0; i < model->rowCount() || model->canFetchMore({}); ++i) {
      if (i == model->rowCount()) model->fetchMore({});
      const QModelIndex index = model->index(i, column);
      if (index.data().toString() != text || skip-- > 0) continue;
      view->scrollTo(index);
      const QPoint at = view->visualRect(index).center();
      QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
      // A double click as the platform delivers it: a click, then the second press as a double
      // click, then its release.
      if (twice) {
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
      }
      return;
    }
    ADD_FAILURE() << "no row " << text.toStdString();
  }

  // Clicks the header of a list's column.
  void ClickHeader(const char* list, int column) {
    QHeaderView* header = Control<QTreeView>(list)->header();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  }

  // A column's texts as the list shows them from the top, every row fetched.
  QStringList ShownColumn(const char* list, int column) {
    QAbstractItemModel* model = Control<QTreeView>(list)->model();
    while (model->canFetchMore({})) model->fetchMore({});
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row) {
      texts.append(model->index(row, column).data().toString());
    }
    return texts;
  }

  // The window as the screen shows it, children included.
  QImage Picture() const {
    QImage image(window_->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    window_->render(&image, QPoint(), window_->mask());
    return image;
  }

  // A picture box's picture, empty when it shows none.
  QImage Shown(const char* box) { return Control<QLabel>(box)->pixmap().toImage(); }

  std::unique_ptr<OpenPriceDb> db_;
  RecordingPresenter boxes_;
  std::map<QString, QByteArray> pictures_;
  QStringList fetched_;
  std::unique_ptr<QWidget> window_;
};

}  // namespace tarvelo::testing

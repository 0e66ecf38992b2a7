/*
 * Gives container tests a window and the steps to skin it. A test places its controls with add or
 * addGroupBox, calls skin, registers containers with SkinContainer, and then calls show; controls
 * added after skin are not picked up by it. The record and container helpers look the skin data up
 * afresh on each call.
 */
#pragma once

#include <QCoreApplication>
#include <QGroupBox>
#include <QTest>
#include <QWidget>

#include <memory>

#include "skin/core/skin_state.h"
#include "skin_test_support.h"

namespace tarvelo {

// A skinned 420 x 300 window under the program's skin picture and control colours, for the
// containers a test places on it.
class ContainersTest : public SkinTest {
 protected:
  void SetUp() override {
    SkinTest::SetUp();
    UseProgramSkinImage();
    SetSkinOptions(true, 100);
    window_ = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window_->resize(420, 300);
  }
  void TearDown() override {
    window_.reset();
    SkinTest::TearDown();
  }

  template <typename Widget>
  Widget* add(QWidget* parent, const QRect& geometry) {
    auto* widget = new Widget(parent);
    widget->setGeometry(geometry);
    return widget;
  }
  QGroupBox* addGroupBox(QWidget* parent, const QRect& geometry, const QString& title) {
    auto* box = add<QGroupBox>(parent, geometry);
    box->setTitle(title);
    return box;
  }

  void skin() {
    SkinOptions options;
    options.sizable = false;
    InstallSkin(window_.get(), options);
  }
  void show() {
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    // Exposure alone does not mean that the queued events have been handled, so a few rounds let
    // paints and layout settle.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  // Needs skin to have run, as the record is dereferenced unchecked.
  SkinWindowRecord& record() { return *SkinRecordOf(window_.get()); }
  ContainerSkinRecord& container(const QWidget* box) {
    return *record().containers.at(ContainerIndexOf(record(), box));
  }

  // Owns the widgets placed on it through Qt's parent links, so resetting it deletes them too.
  std::unique_ptr<QWidget> window_;
};

}  // namespace tarvelo

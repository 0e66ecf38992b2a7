#pragma once

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionFrame>
#include <QWidget>

#include <gtest/gtest.h>

#include <span>

#include "../skin/skin_test_support.h"

namespace tarvelo {

// The character a password box shows for each typed one.
inline QChar MaskCharacter(QLineEdit* edit) {
  QStyleOptionFrame option;
  option.initFrom(edit);
  return QChar(edit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, &option, edit));
}

// The window as the screen shows it: children included, cut to its rounded outline.
inline QImage WindowPicture(QWidget* window) {
  window->show();
  QCoreApplication::processEvents();
  return RenderedWindow(window);
}

// A control's parent as the layout names it: empty for the window itself.
inline QString ParentName(const QWidget* control, const QWidget* window) {
  const QWidget* parent = control->parentWidget();
  return parent == window ? QString() : parent->objectName();
}

// The text a control shows: a label's or button's text, a group box's caption, an edit box's
// content.
inline QString ControlText(QWidget* control) {
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
  if (auto* group = qobject_cast<QGroupBox*>(control)) return group->title();
  if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
  return QString();
}

// One control as a window's layout declares it.
struct ExpectedControl {
  const char* name;
  const char* parent;  // empty: the window itself
  QRect geometry;
  const char* text;
};

// Every control is there under its name, in its parent, at its place, with its text.
inline void ExpectControls(QWidget* window, std::span<const ExpectedControl> controls) {
  for (const ExpectedControl& expected : controls) {
    SCOPED_TRACE(expected.name);
    auto* widget = window->findChild<QWidget*>(QString::fromUtf8(expected.name));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(ParentName(widget, window), QString::fromUtf8(expected.parent));
    EXPECT_EQ(widget->geometry(), expected.geometry);
    EXPECT_EQ(ControlText(widget), QString::fromUtf8(expected.text));
  }
}

}  // namespace tarvelo

#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QTreeView>
#include <QTreeWidget>
#include <QWidget>

#include <span>

namespace tarvelo {

// The kinds of control the windows declare, each one Qt widget class.
enum class ControlKind {
  GroupBox,          // QGroupBox
  TransparentLabel,  // QLabel without a background of its own
  Label,             // the same; a plain label of the window
  EditBox,           // QLineEdit
  MaskedEditBox,     // QLineEdit showing "*" for each character
  Button,            // QPushButton that Enter does not click by itself
  ProgressBar,       // QProgressBar
  Canvas,            // QWidget, drawn on by its owner
  PictureBox,        // QLabel holding a picture
  ComboBox,          // QComboBox choosing from its list only
  HyperlinkBox,      // HyperlinkBox
  CheckBox,          // QCheckBox
  ReportListView,    // QTreeWidget without root decoration, with a header
  MultiLineEditBox,  // QPlainTextEdit
  ListBox,           // QListWidget
  WebBrowser,        // QWebEngineView; only the windows that show web pages link the web engine,
                     // so their own ControlFactory makes it
};

// One control of a window as data: its name, kind, place in the window (or in its parent
// control) and text, and how it starts. Declared in creation order: a parent before its children.
struct ControlSpec {
  const char* name;
  ControlKind kind;
  const char* parent;  // nullptr: the window itself
  QRect geometry;
  const char* text = "";
  bool hidden = false;
  bool handCursor = false;
};

// Makes a window's own widget for a spec, or returns nullptr for the standard one of its kind.
using ControlFactory = QWidget* (*)(const ControlSpec& spec, QWidget* parent);

// Creates every control of `controls` on `window`, named by its objectName, placed, with its
// cursor and visibility.
void CreateControls(QWidget* window, std::span<const ControlSpec> controls,
                    ControlFactory ownWidget = nullptr);

// Sets a tree view up as a report list: rows without root decoration, one row selected whole.
// The standard ReportListView is a QTreeWidget set up so; a window with a list over a model of
// its own makes its view with this.
void MakeReportList(QTreeView* list);

// Gives a report list its columns: one title and one width each.
void SetReportColumns(QTreeWidget* list, std::span<const char* const> titles,
                      std::span<const int> widths);

// A label that lets the window under it show through, as transparent labels do.
void MakeTransparentLabel(QWidget* label);

// The control's text in `colour`, whatever its style would choose.
void SetTextColour(QWidget* control, const QColor& colour);

// A control that CreateControls made, by its name.
template <typename Widget>
Widget* CreatedControl(const QWidget* window, const char* name) {
  auto* found = window->findChild<Widget*>(QString::fromUtf8(name));
  Q_ASSERT(found != nullptr);
  return found;
}

}  // namespace tarvelo

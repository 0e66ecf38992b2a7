#pragma once

// The platform's class and style tests of the edit, combo box and list skins, read from the Qt
// widget that stands for the control. One table, so that every test reads the same way:
//
// clang-format off
//   platform test                         Qt widget and property
//   "Edit"                                QLineEdit, QPlainTextEdit, QTextEdit
//   "ComboBox"                            QComboBox
//   "ListBox"                             QListView (QListWidget)
//   "SysListView32" / "SysTreeView32"     QTreeView without / with root decoration
//   "SysDateTimePick32"                   QDateTimeEdit
//   WS_VSCROLL, WS_HSCROLL (installed)    a scroll area whose bar's policy is not AlwaysOff
//   WS_VSCROLL, WS_HSCROLL (now)          that scroll bar is on screen (Qt shows it as needed)
//   WS_VISIBLE                            not hidden itself (isVisibleTo its parent)
//   BorderKind 1 (WS_BORDER)              a QFrame drawn as a plain box
//   BorderKind 2 (client edge)            a line edit or spin box with a frame, any other frame
//   BorderKind 0                          no frame
//   owner-draw (0x10, 0x20)               an item view drawing through a delegate of its own
//   CBS_DROPDOWN (bit 1)                  every combo box: Qt always drops its list down
//   CBS_DROPDOWNLIST (bits 0 and 1)       a combo box that is not editable
// clang-format on

#include <QScrollBar>
#include <QWidget>

namespace tarvelo {

enum BorderKindValue : int { kNoBorder = 0, kPlainBorder = 1, kEdgeBorder = 2 };
int BorderKind(const QWidget* control);

// The control's scroll bar of one direction, or nullptr when it is no scroll area.
QScrollBar* ScrollBarOf(const QWidget* control, Qt::Orientation orientation);
// The style bit as the control was made: it can show a scroll bar of this direction.
bool HasScrollStyle(const QWidget* control, Qt::Orientation orientation);
// The style bit now: the scroll bar of this direction is on screen.
bool ShowsScrollBar(const QWidget* control, Qt::Orientation orientation);
bool ShowsAnyScrollBar(const QWidget* control);
// WS_VISIBLE: the control itself is not hidden, whether or not its window is shown yet.
bool HasVisibleStyle(const QWidget* control);

bool IsOwnerDraw(const QWidget* control);

// Combo box style bits.
inline constexpr int kCbsSimpleBit = 0x1;
inline constexpr int kCbsDropDownBit = 0x2;
int ComboStyleBits(const QWidget* combo);

}  // namespace tarvelo

#pragma once

// What the skins need to know about a widget: the platform class it stands for and its font.

#include <QString>
#include <QWidget>

namespace tarvelo {

// The Windows class a widget stands for ("Button", "Edit", "ComboBox", "ListBox",
// "SysListView32", ...), or the Qt class name for widgets that stand for none.
QString ClassNameOf(const QWidget* window);
// Class names compare without regard to case, as the platform's window search does.
bool HasClassName(const QWidget* window, const char* className);

// Font of a control as the skins draw it: face ("宋体" when none), pixel size (12 when none) and
// style bits (bold 1, italic 2, underline 4, strike-out 8).
struct ControlFont {
  QString face;
  int size = 12;
  int style = 0;
};
ControlFont CaptureControlFont(const QWidget* control);
// The same, into a record's fontFace, fontSize and fontStyle fields.
template <typename Record>
void CaptureControlFontInto(Record& record, const QWidget* control) {
  const ControlFont font = CaptureControlFont(control);
  record.fontFace = font.face;
  record.fontSize = font.size;
  record.fontStyle = font.style;
}

}  // namespace tarvelo

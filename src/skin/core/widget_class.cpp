/*
 * Translates Qt widgets into the terms the skins work with: a Windows class name and a plain face,
 * size and style. ClassNameOf tests the widget's type with a chain of casts in which the first
 * match wins, and HasClassName compares against its answer. Neither keeps state, so both results
 * reflect the widget at the time of the call.
 */
#include "skin/core/widget_class.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeView>

namespace tarvelo {

QString ClassNameOf(const QWidget* window) {
  if (!window) return {};
  if (qobject_cast<const QPushButton*>(window) || qobject_cast<const QCheckBox*>(window) ||
      qobject_cast<const QRadioButton*>(window) || qobject_cast<const QGroupBox*>(window)) {
    return QStringLiteral("Button");
  }
  if (qobject_cast<const QLineEdit*>(window) || qobject_cast<const QPlainTextEdit*>(window) ||
      qobject_cast<const QTextEdit*>(window)) {
    return QStringLiteral("Edit");
  }
  if (qobject_cast<const QComboBox*>(window)) return QStringLiteral("ComboBox");
  if (qobject_cast<const QListView*>(window)) return QStringLiteral("ListBox");
  if (const auto* tree = qobject_cast<const QTreeView*>(window)) {
    // A report-style list view is a tree without root decoration.
    return tree->rootIsDecorated() ? QStringLiteral("SysTreeView32")
                                   : QStringLiteral("SysListView32");
  }
  if (qobject_cast<const QHeaderView*>(window)) return QStringLiteral("SysHeader32");
  if (qobject_cast<const QProgressBar*>(window)) return QStringLiteral("msctls_progress32");
  if (qobject_cast<const QSlider*>(window)) return QStringLiteral("msctls_trackbar32");
  // QDateTimeEdit derives from QAbstractSpinBox, so it must be tested before it; in the other
  // order every date field would be reported as msctls_updown32.
  if (qobject_cast<const QDateTimeEdit*>(window)) return QStringLiteral("SysDateTimePick32");
  if (qobject_cast<const QAbstractSpinBox*>(window)) return QStringLiteral("msctls_updown32");
  if (qobject_cast<const QToolBar*>(window)) return QStringLiteral("ToolbarWindow32");
  if (qobject_cast<const QTabWidget*>(window)) return QStringLiteral("SysTabControl32");
  if (qobject_cast<const QLabel*>(window)) return QStringLiteral("Static");
  // The meta-object names the widget's most derived class that declares Q_OBJECT, so a subclass
  // without that macro reports its base class.
  return QString::fromLatin1(window->metaObject()->className());
}

bool HasClassName(const QWidget* window, const char* className) {
  return ClassNameOf(window).compare(QLatin1String(className), Qt::CaseInsensitive) == 0;
}

ControlFont CaptureControlFont(const QWidget* control) {
  // These defaults stand for a null control, and each one also survives when the font gives no
  // usable value for it.
  ControlFont result{QStringLiteral("宋体"), 12, 0};
  if (!control) return result;
  const QFont font = control->font();
  if (!font.family().isEmpty()) result.face = font.family();
  // QFont::pixelSize() is -1 when the size was set in points; QFontInfo then supplies the pixel
  // size of the font actually matched.
  const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
  if (pixels > 0) result.size = pixels;
  // The bits add up: a bold, underlined font gives 1 | 4 = 5.
  result.style = (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) |
                 (font.strikeOut() ? 8 : 0);
  return result;
}

}  // namespace tarvelo

/*
 * Holds the single engine state and the lookups between widgets and their records. Indexes start
 * at 1, and 0 means not found, which is also what a missing index property reads as. WindowIndexOf
 * and OwningWindowIndex lead from a widget to an index, and SkinRecord from the index to the
 * record. The rest sets the engine's options and describes Qt widgets in Windows terms, by class
 * name and font.
 */
#include "skin/skin_engine.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFontInfo>
#include <QGroupBox>
#include <QGuiApplication>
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
#include <QVariant>

namespace tarvelo {

// The state is built on the first call and lives until the program ends, so references to it can
// be kept.
SkinEngineState& SkinState() {
  static SkinEngineState state;
  return state;
}

SkinWindowRecord* SkinRecord(int index) {
  // Null when the table has no slot for the index, so callers test the result before use.
  auto* slot = SkinState().skinWindowTable.at(index);
  return slot ? slot->get() : nullptr;
}

// Returns the record's own list, so changes through the reference reach the record. The switch has
// no default, which lets compilers warn when an enumerator is added without a case; a value
// outside the enumeration is undefined behaviour.
ControlFamilyList& SkinWindowRecord::family(ControlFamily which) {
  switch (which) {
    case ControlFamily::kButtons:
      return buttons;
    case ControlFamily::kEdits:
      return edits;
    case ControlFamily::kLists:
      return lists;
    case ControlFamily::kTrackbars:
      return trackbars;
    case ControlFamily::kProgressBars:
      return progressBars;
    case ControlFamily::kComboBoxes:
      return comboBoxes;
    case ControlFamily::kUpDowns:
      return upDowns;
    case ControlFamily::kHeaders:
      return headers;
    case ControlFamily::kToolbars:
      return toolbars;
  }
  Q_UNREACHABLE();
}

int IndexProperty(const QObject* object, const char* name) {
  return object ? object->property(name).toInt() : 0;
}

void SetIndexProperty(QObject* object, const char* name, int value) {
  object->setProperty(name, value);
}

QObject* ProcProperty(const QObject* object, const char* name) {
  return object ? object->property(name).value<QObject*>() : nullptr;
}

void SetProcProperty(QObject* object, QObject* filter, const char* name) {
  // An invalid QVariant removes a dynamic property, so passing a null filter clears the entry.
  object->setProperty(name, filter ? QVariant::fromValue(filter) : QVariant());
}

// Puts options and skin back to their defaults but does not touch the window table, so windows
// already registered stay registered.
void InitSkinEngine() {
  SkinEngineState& state = SkinState();
  state.skinImage.clear();
  state.skinColour = 0;
  state.imagePlacement = kPlaceTiledAcross;
  state.firstSizePending = true;
  state.skinChildControls = true;
  state.skinCtlColours = false;
  state.veilAlpha = kDefaultVeilAlpha;
  state.themeColour = kDefaultThemeColour;
  state.trackbarSwitch = 1;
  state.listFocusRing = true;
  state.borderWidth = 3;
  // The icon is taken once here, so a later change of the application's icon is not followed.
  state.windowIcon = QGuiApplication::windowIcon();
}

// Each call sets every one of these options: one left out returns to its default instead of
// keeping its last value. Passing a veil alpha also turns skinCtlColours on, even when it equals
// the default.
void SetSkinOptions(bool skinChildControls, std::optional<int> veilAlpha,
                    std::optional<int> trackbarSwitch) {
  SkinEngineState& state = SkinState();
  state.skinChildControls = skinChildControls;
  state.veilAlpha = veilAlpha.value_or(kDefaultVeilAlpha);
  state.skinCtlColours = veilAlpha.has_value();
  state.trackbarSwitch = trackbarSwitch.value_or(1);
}

int WindowIndexOf(const QObject* window) {
  if (!window) return 0;
  const auto& table = SkinState().skinWindowTable;
  for (int i = 1; i <= table.size(); ++i) {
    // Relies on each slot from 1 to size holding a record.
    if ((*table.at(i))->window == window) return i;
  }
  return 0;
}

int OwningWindowIndex(const QWidget* control) {
  // The walk begins with the control itself, so a skinned window finds its own index, and with
  // nested skinned windows the innermost one wins.
  for (const QWidget* w = control; w; w = w->parentWidget()) {
    if (const int index = WindowIndexOf(w)) return index;
  }
  return 0;
}

// Matches the control itself only; a child of a container gives 0.
int ContainerIndexOf(int recordIndex, const QWidget* control) {
  const SkinWindowRecord* record = SkinRecord(recordIndex);
  if (!record || !control) return 0;
  for (int k = 1; k <= record->containers.size(); ++k) {
    if (record->containers.at(k)->window == control) return k;
  }
  return 0;
}

QString ClassNameOf(const QWidget* window) {
  if (!window) return {};
  // qobject_cast also accepts subclasses, so an application's own push button class still counts
  // as "Button". The first match wins, which makes the order of the tests matter.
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
  // Must come before the spin box test, because QDateTimeEdit derives from QAbstractSpinBox.
  if (qobject_cast<const QDateTimeEdit*>(window)) return QStringLiteral("SysDateTimePick32");
  if (qobject_cast<const QAbstractSpinBox*>(window)) return QStringLiteral("msctls_updown32");
  if (qobject_cast<const QToolBar*>(window)) return QStringLiteral("ToolbarWindow32");
  if (qobject_cast<const QTabWidget*>(window)) return QStringLiteral("SysTabControl32");
  if (qobject_cast<const QLabel*>(window)) return QStringLiteral("Static");
  return QString::fromLatin1(window->metaObject()->className());
}

bool HasClassName(const QWidget* window, const char* className) {
  return ClassNameOf(window).compare(QLatin1String(className), Qt::CaseInsensitive) == 0;
}

ControlFont CaptureControlFont(const QWidget* control) {
  ControlFont result{QStringLiteral("宋体"), 12, 0};
  if (!control) return result;
  const QFont font = control->font();
  if (!font.family().isEmpty()) result.face = font.family();
  // pixelSize() is -1 for a font set in points; QFontInfo then gives the size in pixels.
  const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
  if (pixels > 0) result.size = pixels;
  // The same bits as kFontBold and its companions: bold and underlined gives 1 + 4 = 5.
  result.style = (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) |
                 (font.strikeOut() ? 8 : 0);
  return result;
}

}  // namespace tarvelo

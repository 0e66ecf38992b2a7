#include "skin/core/control_dispatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QTreeView>
#include <QWidgetAction>

#include <functional>

#include "skin/controls/edit_list_styles.h"
#include "skin/core/family_skins.h"
#include "skin/core/skin_properties.h"
#include "skin/core/skin_records.h"
#include "skin/core/skin_state.h"
#include "skin/core/widget_class.h"
#include "skin/skin_engine.h"

// The platform's window search maps onto a scan of a parent's direct child widgets in creation
// order; the class names are those of ClassNameOf, the style tests read the Qt widget's own state.

namespace tarvelo {
namespace {

QList<QWidget*> DirectChildren(QWidget* parent, const char* className) {
  QList<QWidget*> found;
  for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isWindow() && HasClassName(child, className)) found.append(child);
  }
  return found;
}

bool Listed(const ControlFamilyList& list, const QWidget* control) {
  for (const auto& record : list) {
    if (record->window == control) return true;
  }
  return false;
}

// Appends the control to a family list of the record and gives it its properties; a control
// already listed, or already skinned for another window, is left alone. Returns its index or 0.
int RegisterControl(SkinWindowRecord& record, ControlFamily family, QWidget* control) {
  const FamilyProperties names = PropertiesOf(family);
  ControlFamilyList& list = record.family(family);
  if (Listed(list, control) || IndexProperty(control, names.ownerIndex) > 0) return 0;
  const FamilySkin& skin = FamilySkinOf(family);
  std::unique_ptr<ControlSkinRecord> entry = skin.makeRecord(control);
  entry->window = control;
  const int index = list.append(std::move(entry));
  SetIndexProperty(control, names.listIndex, index);
  SetIndexProperty(control, names.ownerIndex, WindowIndexOf(record.window));
  if (skin.attach) {
    QObject* filter = skin.attach(control);
    (*list.at(index))->previousProc = filter;
    SetProcProperty(control, filter, names.proc);
  }
  return index;
}

// Push buttons; an owner-drawn one is a button already skinned (RegisterControl skips it).
void InstallPushButtons(SkinWindowRecord& record, QWidget* parent) {
  for (QWidget* child : DirectChildren(parent, "BUTTON")) {
    if (qobject_cast<QPushButton*>(child)) RegisterControl(record, ControlFamily::kButtons, child);
  }
}

// Two-state check boxes and automatic (auto-exclusive) radio buttons.
void InstallCheckButtons(SkinWindowRecord& record, QWidget* parent) {
  for (QWidget* child : DirectChildren(parent, "BUTTON")) {
    const auto* check = qobject_cast<QCheckBox*>(child);
    const auto* radio = qobject_cast<QRadioButton*>(child);
    if ((check && !check->isTristate()) || (radio && radio->autoExclusive())) {
      RegisterControl(record, ControlFamily::kButtons, child);
    }
  }
}

void RegisterEdit(SkinWindowRecord& record, QWidget* edit) {
  if (RegisterControl(record, ControlFamily::kEdits, edit)) edit->setProperty(prop::kKjZtys, 0);
}

void InstallEditsAndCombos(SkinWindowRecord& record, QWidget* parent) {
  for (QWidget* child : DirectChildren(parent, "Edit")) RegisterEdit(record, child);
  for (QWidget* child : DirectChildren(parent, "ComboBox")) {
    RegisterControl(record, ControlFamily::kComboBoxes, child);
    auto* combo = qobject_cast<QComboBox*>(child);
    if (combo && combo->lineEdit() && SkinState().skinCtlColours)
      RegisterEdit(record, combo->lineEdit());
  }
}

void InstallByClass(SkinWindowRecord& record, QWidget* parent, const char* className,
                    ControlFamily family) {
  for (QWidget* child : DirectChildren(parent, className)) RegisterControl(record, family, child);
}

// Qt's combo boxes all drop their list down in a pop-up window, which the platform's search does
// not find either, so no "ComboLBox" is registered; nothing stands for an IP-address control.
void InstallListFamily(SkinWindowRecord& record, QWidget* parent) {
  InstallByClass(record, parent, "ListBox", ControlFamily::kLists);
  // A report list that draws its own items is left to itself.
  for (QWidget* child : DirectChildren(parent, "SysListView32")) {
    if (!IsOwnerDraw(child)) RegisterControl(record, ControlFamily::kLists, child);
  }
  InstallByClass(record, parent, "SysTreeView32", ControlFamily::kLists);
  InstallByClass(record, parent, "SysDateTimePick32", ControlFamily::kLists);
}

void InstallHeaders(SkinWindowRecord& record, QWidget* parent) {
  InstallByClass(record, parent, "SysHeader32", ControlFamily::kHeaders);
  for (QWidget* child : DirectChildren(parent, "SysListView32")) {
    if (auto* view = qobject_cast<QTreeView*>(child)) {
      RegisterControl(record, ControlFamily::kHeaders, view->header());
    }
  }
}

// A toolbar is listed under its own Kj_ properties; one that holds controls of its own (widgets
// added to it) is a container as well.
void InstallToolbars(SkinWindowRecord& record, QWidget* parent) {
  for (QWidget* child : DirectChildren(parent, "ToolbarWindow32")) {
    if (!RegisterControl(record, ControlFamily::kToolbars, child)) continue;
    const QList<QAction*> actions = child->actions();
    const bool holdsControls = std::any_of(actions.begin(), actions.end(), [](QAction* action) {
      return qobject_cast<QWidgetAction*>(action) != nullptr;
    });
    if (holdsControls) SkinContainer(child, false, 0, 0);
  }
}

}  // namespace

void InstallChildControls(SkinWindowRecord& record, QWidget* parent) {
  if (!parent) return;
  if (SkinState().skinChildControls) {
    InstallPushButtons(record, parent);
    InstallCheckButtons(record, parent);
    InstallEditsAndCombos(record, parent);
    InstallByClass(record, parent, "msctls_trackbar32", ControlFamily::kTrackbars);
    InstallByClass(record, parent, "msctls_progress32", ControlFamily::kProgressBars);
    InstallListFamily(record, parent);
    InstallByClass(record, parent, "msctls_updown32", ControlFamily::kUpDowns);
    InstallHeaders(record, parent);
  }
  InstallToolbars(record, parent);
}

}  // namespace tarvelo

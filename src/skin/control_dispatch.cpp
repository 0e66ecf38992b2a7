#include "skin/control_dispatch.h"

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

#include "skin/family_skins.h"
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
int RegisterControl(int recordIndex, ControlFamily family, QWidget* control) {
  const FamilyProperties names = PropertiesOf(family);
  SkinWindowRecord* record = SkinRecord(recordIndex);
  ControlFamilyList& list = record->family(family);
  if (Listed(list, control) || IndexProperty(control, names.ownerIndex) > 0) return 0;
  const FamilySkin& skin = FamilySkinOf(family);
  std::unique_ptr<ControlSkinRecord> entry = skin.makeRecord(control);
  entry->window = control;
  const int index = list.append(std::move(entry));
  SetIndexProperty(control, names.listIndex, index);
  SetIndexProperty(control, names.ownerIndex, recordIndex);
  if (skin.attach) {
    QObject* filter = skin.attach(control);
    (*list.at(index))->previousProc = filter;
    SetProcProperty(control, filter, names.proc);
  }
  return index;
}

// Push buttons; an owner-drawn one is a button already skinned (RegisterControl skips it).
void InstallPushButtons(int n, QWidget* parent) {
  for (QWidget* child : DirectChildren(parent, "BUTTON")) {
    if (qobject_cast<QPushButton*>(child)) RegisterControl(n, ControlFamily::kButtons, child);
  }
}

// Two-state check boxes and automatic (auto-exclusive) radio buttons.
void InstallCheckButtons(int n, QWidget* parent) {
  for (QWidget* child : DirectChildren(parent, "BUTTON")) {
    const auto* check = qobject_cast<QCheckBox*>(child);
    const auto* radio = qobject_cast<QRadioButton*>(child);
    if ((check && !check->isTristate()) || (radio && radio->autoExclusive())) {
      RegisterControl(n, ControlFamily::kButtons, child);
    }
  }
}

void RegisterEdit(int n, QWidget* edit) {
  if (RegisterControl(n, ControlFamily::kEdits, edit)) edit->setProperty(prop::kKjZtys, 0);
}

void InstallEditsAndCombos(int n, QWidget* parent) {
  for (QWidget* child : DirectChildren(parent, "Edit")) RegisterEdit(n, child);
  for (QWidget* child : DirectChildren(parent, "ComboBox")) {
    RegisterControl(n, ControlFamily::kComboBoxes, child);
    auto* combo = qobject_cast<QComboBox*>(child);
    if (combo && combo->lineEdit() && SkinState().skinCtlColours)
      RegisterEdit(n, combo->lineEdit());
  }
}

void InstallByClass(int n, QWidget* parent, const char* className, ControlFamily family) {
  for (QWidget* child : DirectChildren(parent, className)) RegisterControl(n, family, child);
}

// Qt's combo boxes all drop their list down in a pop-up window, which the platform's search does
// not find either, so no "ComboLBox" is registered; nothing stands for an IP-address control.
void InstallListFamily(int n, QWidget* parent) {
  InstallByClass(n, parent, "ListBox", ControlFamily::kLists);
  InstallByClass(n, parent, "SysListView32", ControlFamily::kLists);
  InstallByClass(n, parent, "SysTreeView32", ControlFamily::kLists);
  InstallByClass(n, parent, "SysDateTimePick32", ControlFamily::kLists);
}

void InstallHeaders(int n, QWidget* parent) {
  InstallByClass(n, parent, "SysHeader32", ControlFamily::kHeaders);
  for (QWidget* child : DirectChildren(parent, "SysListView32")) {
    if (auto* view = qobject_cast<QTreeView*>(child)) {
      RegisterControl(n, ControlFamily::kHeaders, view->header());
    }
  }
}

// A toolbar is listed under its own Kj_ properties; one that holds controls of its own (widgets
// added to it) is a container as well.
void InstallToolbars(int n, QWidget* parent) {
  for (QWidget* child : DirectChildren(parent, "ToolbarWindow32")) {
    if (!RegisterControl(n, ControlFamily::kToolbars, child)) continue;
    const QList<QAction*> actions = child->actions();
    const bool holdsControls = std::any_of(actions.begin(), actions.end(), [](QAction* action) {
      return qobject_cast<QWidgetAction*>(action) != nullptr;
    });
    if (holdsControls) SkinContainer(child, false, 0, 0);
  }
}

}  // namespace

void InstallChildControls(int recordIndex, QWidget* parent) {
  if (!SkinRecord(recordIndex) || !parent) return;
  if (SkinState().skinChildControls) {
    InstallPushButtons(recordIndex, parent);
    InstallCheckButtons(recordIndex, parent);
    InstallEditsAndCombos(recordIndex, parent);
    InstallByClass(recordIndex, parent, "msctls_trackbar32", ControlFamily::kTrackbars);
    InstallByClass(recordIndex, parent, "msctls_progress32", ControlFamily::kProgressBars);
    InstallListFamily(recordIndex, parent);
    InstallByClass(recordIndex, parent, "msctls_updown32", ControlFamily::kUpDowns);
    InstallHeaders(recordIndex, parent);
  }
  InstallToolbars(recordIndex, parent);
}

}  // namespace tarvelo

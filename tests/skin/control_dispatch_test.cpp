/*
 * Checks which controls of a window the skin takes up, in which family and at which index, and
 * which it leaves alone. Most tests build a ControlZoo, install the skin on its window and then
 * compare two sides: the index properties stored on each control and the entries of the window's
 * record. Skin options have to be set before the installation, because that is when the controls
 * are scanned. Later tests register containers by hand, whose children then join the same family
 * lists, and compare the class names given to Qt widgets.
 */
#include "skin/core/control_dispatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>

#include <memory>

#include "skin_test_support.h"

namespace tarvelo {
namespace {

// A window holding one control of every kind the dispatch knows, plus some it must leave alone.
struct ControlZoo {
  // Must stay the first member: members are initialised in the order of their declaration, and the
  // controls below take this window as their parent. The window also deletes them.
  std::unique_ptr<QWidget> window =
      std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
  QPushButton* push1 = new QPushButton(window.get());
  QCheckBox* check = new QCheckBox(window.get());
  // Created after the check box on purpose for the index checks: it still gets button index 2 and
  // the check box index 3, as push buttons are listed first.
  QPushButton* push2 = new QPushButton(window.get());
  QRadioButton* radio = new QRadioButton(window.get());
  QRadioButton* manualRadio = new QRadioButton(window.get());
  QCheckBox* threeState = new QCheckBox(window.get());
  QLineEdit* line = new QLineEdit(window.get());
  QPlainTextEdit* text = new QPlainTextEdit(window.get());
  QComboBox* editableCombo = new QComboBox(window.get());
  QComboBox* listCombo = new QComboBox(window.get());
  QListWidget* listBox = new QListWidget(window.get());
  QTreeWidget* listView = new QTreeWidget(window.get());
  QTreeWidget* treeView = new QTreeWidget(window.get());
  QDateEdit* datePicker = new QDateEdit(window.get());
  QSlider* trackbar = new QSlider(window.get());
  QProgressBar* progress = new QProgressBar(window.get());
  QSpinBox* upDown = new QSpinBox(window.get());
  QHeaderView* header = new QHeaderView(Qt::Horizontal, window.get());
  QToolBar* toolbar = new QToolBar(window.get());
  QGroupBox* group = new QGroupBox(window.get());
  QLabel* label = new QLabel(window.get());

  ControlZoo() {
    window->resize(600, 400);
    // Without auto-exclusion the radio button is not registered, unlike the one above.
    manualRadio->setAutoExclusive(false);
    threeState->setTristate(true);
    editableCombo->setEditable(true);
    // The only setting in which the two tree widgets differ: without root decoration the widget
    // counts as a list view, with it as a tree view.
    listView->setRootIsDecorated(false);
  }
};

// The index counts from 1 within the family, since 0 on a control means that it is not registered.
struct Expected {
  const char* name;
  QWidget* control;
  ControlFamily family;
  int index;
};

// Follows the link both ways: the control's properties must name the record and index, and the
// entry at that index must point back to the control.
void ExpectRegistered(const Expected& e, int recordIndex) {
  SkinWindowRecord& record = *SkinRecord(recordIndex);
  EXPECT_EQ(IndexProperty(e.control, prop::kHwLbId), e.index) << e.name;
  EXPECT_EQ(IndexProperty(e.control, prop::kHwFuId), recordIndex) << e.name;
  const auto* entry = record.family(e.family).at(e.index);
  // Stops the helper here, so a missing entry is reported by name and not dereferenced in the next
  // line.
  ASSERT_NE(entry, nullptr) << e.name;
  EXPECT_EQ((*entry)->window, e.control) << e.name;
}

// A property that was never set reads as 0, so both at 0 mean that the control is in no list.
void ExpectUnregistered(const char* name, const QWidget* control) {
  EXPECT_EQ(IndexProperty(control, prop::kHwFuId), 0) << name;
  EXPECT_EQ(IndexProperty(control, prop::kHwLbId), 0) << name;
}

using ControlDispatchTest = SkinTest;

TEST_F(ControlDispatchTest, InstallersRunInTheirOrderAndRegisterEachControlOnce) {
  SetSkinOptions(true, 100);  // control colours on: the combo box's own edit is skinned too
  ControlZoo zoo;
  InstallSkin(zoo.window.get());
  InstallChildControls(*SkinRecord(1), zoo.window.get());  // a second scan registers nothing twice

  using F = ControlFamily;
  const Expected expected[] = {
      // Push buttons first, then check boxes and radio buttons, each in creation order.
      {"push1", zoo.push1, F::kButtons, 1},
      {"push2", zoo.push2, F::kButtons, 2},
      {"check", zoo.check, F::kButtons, 3},
      {"radio", zoo.radio, F::kButtons, 4},
      {"line edit", zoo.line, F::kEdits, 1},
      {"text edit", zoo.text, F::kEdits, 2},
      {"combo's edit", zoo.editableCombo->lineEdit(), F::kEdits, 3},
      {"editable combo", zoo.editableCombo, F::kComboBoxes, 1},
      {"list combo", zoo.listCombo, F::kComboBoxes, 2},
      {"trackbar", zoo.trackbar, F::kTrackbars, 1},
      {"progress", zoo.progress, F::kProgressBars, 1},
      {"list box", zoo.listBox, F::kLists, 1},
      {"list view", zoo.listView, F::kLists, 2},
      {"tree view", zoo.treeView, F::kLists, 3},
      {"date picker", zoo.datePicker, F::kLists, 4},
      {"up-down", zoo.upDown, F::kUpDowns, 1},
      {"header", zoo.header, F::kHeaders, 1},
      {"list view's header", zoo.listView->header(), F::kHeaders, 2},
  };
  // The list box, list view, tree view and date picker share one family and number on from 1 to 4,
  // while the up-down and the headers start again at 1.
  for (const Expected& e : expected) ExpectRegistered(e, 1);

  const SkinWindowRecord& record = *SkinRecord(1);
  // The totals catch what the table above cannot: an entry made twice by the second scan, or one
  // for a control that is not expected.
  EXPECT_EQ(record.buttons.size(), 4);
  EXPECT_EQ(record.edits.size(), 3);
  EXPECT_EQ(record.lists.size(), 4);
  EXPECT_EQ(record.headers.size(), 2);
  EXPECT_EQ(zoo.line->property(prop::kKjZtys).toInt(), 0);
  // toInt gives 0 for a missing property as well, so only this check shows that the value was
  // really set.
  EXPECT_TRUE(zoo.line->property(prop::kKjZtys).isValid());

  ExpectUnregistered("radio button that is not automatic", zoo.manualRadio);
  ExpectUnregistered("three-state check box", zoo.threeState);
  ExpectUnregistered("group box", zoo.group);
  ExpectUnregistered("label", zoo.label);
  // Only a list view's header is registered; the tree view has a header object too, but it is left
  // alone.
  ExpectUnregistered("tree view's header", zoo.treeView->header());

  // The toolbar is listed under its own properties.
  EXPECT_EQ(IndexProperty(zoo.toolbar, prop::kKjLbId), 1);
  EXPECT_EQ(IndexProperty(zoo.toolbar, prop::kKjFuId), 1);
  // The properties the other controls use stay unset, as this toolbar is not a container.
  EXPECT_EQ(IndexProperty(zoo.toolbar, prop::kHwFuId), 0);
  EXPECT_EQ(record.toolbars.size(), 1);
  EXPECT_TRUE(record.containers.isEmpty());  // it holds no controls of its own
}

TEST_F(ControlDispatchTest, CombosOwnEditIsSkinnedOnlyWithControlColours) {
  ControlZoo zoo;
  InstallSkin(zoo.window.get());
  ExpectUnregistered("combo's edit", zoo.editableCombo->lineEdit());
  // The plain line edit and the text edit remain; the combo box's own edit would have been the
  // third.
  EXPECT_EQ(SkinRecord(1)->edits.size(), 2);
}

TEST_F(ControlDispatchTest, WithoutChildSkinsOnlyToolbarsAreListed) {
  // Switches child skins off before the window is installed.
  SetSkinOptions(false);
  ControlZoo zoo;
  InstallSkin(zoo.window.get());
  const SkinWindowRecord& record = *SkinRecord(1);
  for (ControlFamily family :
       {ControlFamily::kButtons, ControlFamily::kEdits, ControlFamily::kLists,
        ControlFamily::kTrackbars, ControlFamily::kProgressBars, ControlFamily::kComboBoxes,
        ControlFamily::kUpDowns, ControlFamily::kHeaders}) {
    EXPECT_TRUE(SkinRecord(1)->family(family).isEmpty());
  }
  EXPECT_EQ(record.toolbars.size(), 1);
}

TEST_F(ControlDispatchTest, AControlCreatedAfterInstallationIsNotSkinned) {
  ControlZoo zoo;
  InstallSkin(zoo.window.get());
  auto* late = new QPushButton(zoo.window.get());
  ExpectUnregistered("late button", late);
  // Still the two push buttons, the check box and the automatic radio button: installation scans
  // once and does not watch for new children.
  EXPECT_EQ(SkinRecord(1)->buttons.size(), 4);
}

TEST_F(ControlDispatchTest, AToolbarHoldingControlsIsAlsoAContainer) {
  ControlZoo zoo;
  auto* search = new QLineEdit;
  // Has to happen before the installation, which decides then whether the toolbar holds controls.
  // The toolbar also becomes the edit's parent.
  zoo.toolbar->addWidget(search);
  InstallSkin(zoo.window.get());
  const SkinWindowRecord& record = *SkinRecord(1);
  ASSERT_EQ(record.containers.size(), 1);
  const ContainerSkinRecord& container = *record.containers.at(1);
  EXPECT_EQ(container.window, zoo.toolbar);
  // Registered with no tint and not active, so the entry serves to reach the controls inside it.
  EXPECT_FALSE(container.active);
  EXPECT_EQ(container.outlineColour, 0u);
  EXPECT_EQ(container.alpha, 0);
  EXPECT_EQ(IndexProperty(search, prop::kHwFuId), 1);  // its control is skinned through it
}

TEST_F(ControlDispatchTest, SkinContainerRegistersAGroupBoxAndSkinsItsChildrenOnce) {
  ControlZoo zoo;
  auto* inner = new QPushButton(zoo.group);
  auto* innerEdit = new QLineEdit(zoo.group);
  zoo.group->resize(200, 120);
  QFont font(QStringLiteral("宋体"));
  // Set in pixels, as the record's font size is compared with 14 below and a point size would
  // depend on the screen.
  font.setPixelSize(14);
  font.setBold(true);
  zoo.group->setFont(font);
  InstallSkin(zoo.window.get());

  // Passes false for active, yet the record below says true: for a group box the argument makes no
  // difference.
  SkinContainer(zoo.group, false, 0xFFFFFF, 160);
  SkinContainer(zoo.group, true, 0x000000, 10);  // already registered: left alone

  const SkinWindowRecord& record = *SkinRecord(1);
  ASSERT_EQ(record.containers.size(), 1);
  const ContainerSkinRecord& group = *record.containers.at(1);
  EXPECT_EQ(group.window, zoo.group);
  // Colour and alpha come from the first call; the second one, with colour 0 and alpha 10, changed
  // nothing.
  EXPECT_EQ(group.outlineColour, 0xFFFFFFu);
  EXPECT_EQ(group.alpha, 160);
  EXPECT_EQ(group.kind, kContainerGroupBox);
  EXPECT_TRUE(group.active);  // group boxes always paint themselves
  EXPECT_TRUE(group.backdropStale);
  EXPECT_EQ(QSize(group.width, group.height), QSize(200, 120));
  EXPECT_EQ(group.fontFace, QStringLiteral("宋体"));
  EXPECT_EQ(group.fontSize, 14);
  // Bold alone gives style 1.
  EXPECT_EQ(group.fontStyle, 1);
  EXPECT_EQ(IndexProperty(zoo.group, prop::kHwLbId), 1);
  EXPECT_EQ(IndexProperty(zoo.group, prop::kHwFuId), 1);
  EXPECT_EQ(ContainerIndexOf(*SkinRecord(1), zoo.group), 1);

  // Listed behind the window's own four buttons and two edits.
  ExpectRegistered({"button in group", inner, ControlFamily::kButtons, 5}, 1);
  // Index 3 and not 4, because control colours are not switched on here and the combo box's own
  // edit is not in the list.
  ExpectRegistered({"edit in group", innerEdit, ControlFamily::kEdits, 3}, 1);
}

TEST_F(ControlDispatchTest, ContainersOfOtherKindsAndOfUnskinnedWindows) {
  ControlZoo zoo;
  auto* tabs = new QTabWidget(zoo.window.get());
  auto* page = new QWidget;
  auto* pageButton = new QPushButton(page);
  // The page must be in the tab control before SkinContainer runs, so that the button on it is
  // found.
  tabs->addTab(page, QStringLiteral("页"));
  auto* panel = new QWidget(zoo.window.get());
  InstallSkin(zoo.window.get());

  SkinContainer(tabs);
  // Unlike a group box, a plain widget keeps the active flag it is given. The last argument ends
  // up in the record's third field.
  SkinContainer(panel, false, 0x00FF00, 90, 1);
  const SkinWindowRecord& record = *SkinRecord(1);
  ASSERT_EQ(record.containers.size(), 2);
  EXPECT_EQ(record.containers.at(1)->kind, kContainerTabControl);
  EXPECT_EQ(IndexProperty(pageButton, prop::kHwFuId), 1);  // the controls on its pages
  const ContainerSkinRecord& other = *record.containers.at(2);
  EXPECT_EQ(other.kind, kContainerOther);
  EXPECT_FALSE(other.active);
  EXPECT_EQ(other.third, 1);
  EXPECT_EQ(other.alpha, 90);

  QWidget unskinned;
  auto* loose = new QGroupBox(&unskinned);
  SkinContainer(loose, true, 0xFFFFFF, 160);
  // The window has no record to list the group box in, so the call leaves no mark on it.
  EXPECT_EQ(IndexProperty(loose, prop::kHwFuId), 0);
}

TEST_F(ControlDispatchTest, ClassNamesStandForThePlatformClasses) {
  ControlZoo zoo;
  auto* tabs = new QTabWidget(zoo.window.get());
  // Push button, check box, radio button and group box share one class name, so the name alone
  // cannot tell them apart. A widget without a counterpart, like the plain window, answers with
  // its Qt class name.
  const std::pair<QWidget*, const char*> cases[] = {
      {zoo.push1, "Button"},
      {zoo.check, "Button"},
      {zoo.radio, "Button"},
      {zoo.group, "Button"},
      {zoo.line, "Edit"},
      {zoo.text, "Edit"},
      {zoo.listCombo, "ComboBox"},
      {zoo.listBox, "ListBox"},
      {zoo.listView, "SysListView32"},
      {zoo.treeView, "SysTreeView32"},
      {zoo.header, "SysHeader32"},
      {zoo.progress, "msctls_progress32"},
      {zoo.trackbar, "msctls_trackbar32"},
      {zoo.datePicker, "SysDateTimePick32"},
      {zoo.upDown, "msctls_updown32"},
      {zoo.toolbar, "ToolbarWindow32"},
      {tabs, "SysTabControl32"},
      {zoo.label, "Static"},
      {zoo.window.get(), "QWidget"},
  };
  for (const auto& [widget, name] : cases) {
    EXPECT_EQ(ClassNameOf(widget), QLatin1String(name)) << name;
    // ClassNameOf must match letter by letter, while HasClassName ignores case: SYSLISTVIEW32 has
    // to fit SysListView32.
    EXPECT_TRUE(HasClassName(widget, QByteArray(name).toUpper().constData())) << name;
  }
}

}  // namespace
}  // namespace tarvelo

/*
 * Turns a window's control table into Qt widgets. For each row CreateControls asks the window's
 * own factory first and falls back to StandardControl, then sets the name, place, cursor and
 * visibility. That name is how later rows find their parent and how window code finds its
 * controls. The other functions prepare single widgets.
 */
#include "platform/control_table.h"

#include "platform/hyperlink_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

namespace tarvelo {
namespace {

// Passwords show as asterisks, whatever the platform's style would show.
constexpr char kMaskStyle[] = "lineedit-password-character: 42";

// Returns a bare widget owned by `parent`; CreateControls adds its name and place. Kinds built
// without `text`, such as ComboBox or PictureBox, ignore the row's text.
QWidget* StandardControl(const ControlSpec& spec, QWidget* parent) {
  const QString text = QString::fromUtf8(spec.text);
  switch (spec.kind) {
    case ControlKind::GroupBox:
      return new QGroupBox(text, parent);
    case ControlKind::TransparentLabel:
    case ControlKind::Label: {
      auto* label = new QLabel(text, parent);
      MakeTransparentLabel(label);
      return label;
    }
    case ControlKind::EditBox:
      return new QLineEdit(text, parent);
    case ControlKind::MaskedEditBox: {
      auto* edit = new QLineEdit(text, parent);
      edit->setEchoMode(QLineEdit::Password);
      edit->setStyleSheet(QString::fromLatin1(kMaskStyle));
      return edit;
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(text, parent);
      // In a dialog Qt would click a default button on Enter in any edit box; a window decides
      // itself which Enter does what.
      button->setAutoDefault(false);
      button->setDefault(false);
      return button;
    }
    case ControlKind::ProgressBar:
      return new QProgressBar(parent);
    case ControlKind::Canvas:
      return new QWidget(parent);
    case ControlKind::PictureBox:
      return new QLabel(parent);
    case ControlKind::ComboBox:
      return new QComboBox(parent);
    case ControlKind::HyperlinkBox:
      return new HyperlinkBox(text, parent);
    case ControlKind::CheckBox:
      return new QCheckBox(text, parent);
    case ControlKind::ReportListView: {
      auto* list = new QTreeWidget(parent);
      MakeReportList(list);
      return list;
    }
    case ControlKind::MultiLineEditBox:
      return new QPlainTextEdit(text, parent);
    case ControlKind::ListBox:
      return new QListWidget(parent);
    // A row gets here when the window passed no factory or its factory returned nullptr for it.
    // qFatal ends the program, so nothing falls through.
    case ControlKind::WebBrowser:
      qFatal("%s: a web browser is made by its window's own control factory", spec.name);
  }
  Q_UNREACHABLE();
}

}  // namespace

void MakeReportList(QTreeView* list) {
  list->setRootIsDecorated(false);
  list->setItemsExpandable(false);
  // The view then takes one row's height for all of them instead of measuring each, so rows of
  // differing heights would be drawn wrongly.
  list->setUniformRowHeights(true);
  list->setAllColumnsShowFocus(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
}

void SetReportColumns(QTreeWidget* list, std::span<const char* const> titles,
                      std::span<const int> widths) {
  // Checked in debug builds only; the loop below runs over the widths.
  Q_ASSERT(titles.size() == widths.size());
  QStringList header;
  for (const char* title : titles) header << QString::fromUtf8(title);
  // The labels come first because they create the columns whose widths are set next.
  list->setHeaderLabels(header);
  for (std::size_t column = 0; column < widths.size(); ++column) {
    list->setColumnWidth(static_cast<int>(column), widths[column]);
  }
}

void MakeTransparentLabel(QWidget* label) {
  label->setAutoFillBackground(false);
  label->setAttribute(Qt::WA_TranslucentBackground);
}

// Changes a copy of the palette and sets it back, so the other colours stay. WindowText is the
// role a QLabel draws its text in.
void SetTextColour(QWidget* control, const QColor& colour) {
  QPalette palette = control->palette();
  palette.setColor(QPalette::WindowText, colour);
  control->setPalette(palette);
}

void CreateControls(QWidget* window, std::span<const ControlSpec> controls,
                    ControlFactory ownWidget) {
  for (const ControlSpec& spec : controls) {
    QWidget* parent = window;
    // The parent must already exist, so its row has to come earlier in the table; a row without a
    // parent sits directly on the window.
    if (spec.parent != nullptr) parent = CreatedControl<QWidget>(window, spec.parent);
    // A factory need only handle the kinds it cares about: nullptr means "not mine" and the
    // standard control is made.
    QWidget* control = ownWidget != nullptr ? ownWidget(spec, parent) : nullptr;
    if (control == nullptr) control = StandardControl(spec, parent);
    // Label texts also come from the server and the price database: shown as they stand, never
    // read as markup that could load a file or nest without end.
    if (auto* label = qobject_cast<QLabel*>(control)) label->setTextFormat(Qt::PlainText);
    control->setObjectName(QString::fromUtf8(spec.name));
    // Relative to the parent: the popup's 图片框1 at (5, 16) inside 分组框1 at (11, 24) appears at (16,
    // 40) in the window.
    control->setGeometry(spec.geometry);
    if (spec.handCursor) control->setCursor(Qt::PointingHandCursor);
    // Said outright for both cases: a child added to a window already on screen stays unseen until
    // shown, and one hidden explicitly stays hidden when its window opens.
    control->setVisible(!spec.hidden);
  }
}

}  // namespace tarvelo

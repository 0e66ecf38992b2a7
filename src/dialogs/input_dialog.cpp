/*
 * Shows a modal dialog for one text or number and returns what was typed. The constructor sets up
 * the controls, the validator for a number and the skin. The confirm button and accept() both rely
 * on acceptable(), so they follow the same test. AskText and AskNumber run the dialog and read the
 * result while it still exists.
 */
#include "dialogs/input_dialog.h"

#include "skin/skin_engine.h"

#include <QDoubleValidator>
#include <QLocale>

namespace tarvelo {

namespace {

constexpr Colour kFrameOutlineColour = 0xFFFFFF;

InputDialogControls CreateInputDialogControls(QWidget* dialog) {
  CreateControls(dialog, kInputDialogControls);
  InputDialogControls controls;
  controls.分组框_输入 = CreatedControl<QGroupBox>(dialog, "分组框_输入");
  controls.透明标签_提示 = CreatedControl<QLabel>(dialog, "透明标签_提示");
  controls.编辑框_输入 = CreatedControl<QLineEdit>(dialog, "编辑框_输入");
  controls.按钮_确定 = CreatedControl<QPushButton>(dialog, "按钮_确定");
  controls.按钮_取消 = CreatedControl<QPushButton>(dialog, "按钮_取消");
  return controls;
}

}  // namespace

InputDialog::InputDialog(InputRequest request, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), request_(std::move(request)) {
  // The parameter has been moved from, so everything from here on reads request_.
  setWindowTitle(request_.title);
  setFixedSize(kInputDialogWidth, kInputDialogHeight);
  controls_ = CreateInputDialogControls(this);
  controls_.透明标签_提示->setWordWrap(true);
  controls_.透明标签_提示->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  controls_.透明标签_提示->setText(request_.label);
  QLineEdit* edit = controls_.编辑框_输入;
  if (request_.number) {
    // Typed the same way whatever the user's locale: a point before the decimals.
    auto* validator = new QDoubleValidator(request_.number->minimum, request_.number->maximum,
                                           request_.number->decimals, edit);
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setLocale(QLocale::c());
    // The edit box is the validator's parent and deletes it; setValidator itself takes no
    // ownership.
    edit->setValidator(validator);
  }
  edit->setText(request_.text);
  edit->selectAll();
  edit->setFocus();
  const auto updateConfirm = [this] { controls_.按钮_确定->setEnabled(acceptable()); };
  // Called once by hand, because the starting text was set before textChanged was connected.
  updateConfirm();
  connect(edit, &QLineEdit::textChanged, this, updateConfirm);
  connect(edit, &QLineEdit::returnPressed, this, &InputDialog::accept);
  connect(controls_.按钮_确定, &QPushButton::clicked, this, &InputDialog::accept);
  connect(controls_.按钮_取消, &QPushButton::clicked, this, &InputDialog::reject);

  SkinOptions options;
  options.sizable = false;
  InstallSkin(this, options);
  SkinContainer(controls_.分组框_输入, true, kFrameOutlineColour, kInputDialogFrameAlpha);
}

QString InputDialog::text() const {
  return controls_.编辑框_输入->text().trimmed();
}

bool InputDialog::acceptable() const {
  if (!request_.number) return !text().isEmpty();
  QString typed = controls_.编辑框_输入->text();
  int position = 0;
  // Only Acceptable counts. An empty box validates as Intermediate, so it keeps the button greyed.
  return controls_.编辑框_输入->validator()->validate(typed, position) == QValidator::Acceptable;
}

std::optional<double> InputDialog::number() const {
  if (!request_.number || !acceptable()) return std::nullopt;
  // The same C locale as the validator's, so "2.5" is checked and converted alike.
  return QLocale::c().toDouble(text());
}

void InputDialog::accept() {
  // Enter arrives here without passing through the button, so greying the button would not be
  // enough to hold back a blank text.
  if (acceptable()) QDialog::accept();
}

std::optional<QString> AskText(QWidget* parent, const InputRequest& request) {
  InputDialog dialog(request, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.text();
}

std::optional<double> AskNumber(QWidget* parent, const InputRequest& request) {
  InputDialog dialog(request, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.number();
}

}  // namespace tarvelo

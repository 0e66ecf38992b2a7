#include "account/account_controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarvelo {
namespace {

// The original masks passwords with asterisks, whatever the platform's style would show.
constexpr char kMaskStyle[] = "lineedit-password-character: 42";

QWidget* CreateControl(const AccountControlSpec& spec, QWidget* parent) {
  const QString text = QString::fromUtf8(spec.text);
  switch (spec.kind) {
    case AccountControlKind::GroupBox:
      return new QGroupBox(text, parent);
    case AccountControlKind::TransparentLabel:
    case AccountControlKind::Label: {
      auto* label = new QLabel(text, parent);
      label->setAutoFillBackground(false);
      label->setAttribute(Qt::WA_TranslucentBackground);
      return label;
    }
    case AccountControlKind::EditBox:
      return new QLineEdit(text, parent);
    case AccountControlKind::MaskedEditBox: {
      auto* edit = new QLineEdit(text, parent);
      edit->setEchoMode(QLineEdit::Password);
      edit->setStyleSheet(QString::fromLatin1(kMaskStyle));
      return edit;
    }
    case AccountControlKind::Button: {
      auto* button = new QPushButton(text, parent);
      // In a dialog Qt would click a default button on Enter in any edit box; here only the
      // password box's own Enter logs in.
      button->setAutoDefault(false);
      button->setDefault(false);
      return button;
    }
  }
  Q_UNREACHABLE();
}

}  // namespace

void CreateAccountControls(QWidget* window, std::span<const AccountControlSpec> controls) {
  for (const AccountControlSpec& spec : controls) {
    QWidget* parent = window;
    if (spec.parent != nullptr) parent = CreatedControl<QWidget>(window, spec.parent);
    QWidget* control = CreateControl(spec, parent);
    control->setObjectName(QString::fromUtf8(spec.name));
    control->setGeometry(spec.geometry);
  }
}

}  // namespace tarvelo

#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

#include <span>

namespace tarvelo {

// The kinds of control the login and registration windows carry.
enum class AccountControlKind { GroupBox, TransparentLabel, Label, EditBox, MaskedEditBox, Button };
using AccountKind = AccountControlKind;

// One control of an account window: its name, kind, place in the window (or in its group box)
// and text. Declared in creation order: a group box before its children.
struct AccountControlSpec {
  const char* name;
  AccountControlKind kind;
  const char* parent;  // nullptr: the window itself
  QRect geometry;
  const char* text;
};

// Creates every control of `controls` on `window`, named by its objectName.
void CreateAccountControls(QWidget* window, std::span<const AccountControlSpec> controls);

// A control that CreateAccountControls made, by its name.
template <typename Widget>
Widget* CreatedControl(const QWidget* window, const char* name) {
  auto* found = window->findChild<Widget*>(QString::fromUtf8(name));
  Q_ASSERT(found != nullptr);
  return found;
}

}  // namespace tarvelo

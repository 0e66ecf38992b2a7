#pragma once

#include "dialogs/input_dialog_layout.h"

#include <QDialog>
#include <QString>

#include <optional>

namespace tarvelo {

// The range of a number asked for, and how many decimals it may have.
struct NumberInput {
  double minimum = 0;
  double maximum = 0;
  int decimals = 0;
};

// What an input dialog asks.
struct InputRequest {
  QString title;
  QString label;  // a few short lines above the edit box
  QString text;   // what the edit box starts with, selected
  // A number in this range; without it, any text that is not blank.
  std::optional<NumberInput> number;
};

// A small skinned dialog asking for one text or number: a caption, a label, an edit box, 确定 and
// 取消. Enter confirms, Escape cancels; a text that does not qualify keeps 确定 greyed and Enter
// ineffective.
class InputDialog : public QDialog {
  Q_OBJECT

 public:
  explicit InputDialog(InputRequest request, QWidget* parent = nullptr);

  // The text typed, without surrounding blanks.
  QString text() const;
  // Whether the text qualifies: a number in the range, or any text that is not blank.
  bool acceptable() const;
  // The number typed; nothing unless the dialog asks for a number and the text qualifies.
  std::optional<double> number() const;
  const InputDialogControls& controls() const { return controls_; }

 public slots:
  // Closes the dialog only on a text that qualifies.
  void accept() override;

 private:
  const InputRequest request_;
  InputDialogControls controls_;
};

// Asks for a text that is not blank; nothing when the user cancels.
std::optional<QString> AskText(QWidget* parent, const InputRequest& request);
// Asks for a number in `request.number`'s range; nothing when the user cancels.
std::optional<double> AskNumber(QWidget* parent, const InputRequest& request);

}  // namespace tarvelo

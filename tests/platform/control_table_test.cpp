/*
 * Creates one control of each label kind from a table, fills it with text that looks like markup
 * and checks that it is shown literally, once without a control factory and once with a window's
 * own.
 */
#include "platform/control_table.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "literal_text.h"
#include "platform/hyperlink_box.h"

namespace tarvelo {
namespace {

// A label class of a window's own, made by its control factory.
class OwnLabel : public QLabel {
 public:
  using QLabel::QLabel;
};

// Makes only the plain labels; for other kinds it returns null, and the test still expects
// CreateControls to supply a label there.
QWidget* OwnLabels(const ControlSpec& spec, QWidget* parent) {
  if (spec.kind != ControlKind::Label) return nullptr;
  return new OwnLabel(QString::fromUtf8(spec.text), parent);
}

TEST(ControlTable, EveryLabelShowsOutsideTextAsItStands) {
  // clang-format off
  constexpr ControlSpec kLabels[] = {
      {"透明标签1",   ControlKind::TransparentLabel, nullptr, {0, 0, 200, 24}},
      {"标签1",       ControlKind::Label,            nullptr, {0, 30, 200, 24}},
      {"图片框1",     ControlKind::PictureBox,       nullptr, {0, 60, 200, 24}},
      {"超级链接框1", ControlKind::HyperlinkBox,     nullptr, {0, 90, 200, 24}},
  };
  // clang-format on
  const testing::OutsideTexts texts;
  for (const ControlFactory factory : {ControlFactory(nullptr), ControlFactory(&OwnLabels)}) {
    // A new window for each factory, so a lookup by name cannot find a control of the previous
    // round.
    QWidget window;
    CreateControls(&window, kLabels, factory);
    for (const ControlSpec& spec : kLabels) {
      // Every kind in the table is found as a QLabel, OwnLabel through inheritance.
      auto* label = CreatedControl<QLabel>(&window, spec.name);
      for (const testing::OutsideText& text : texts.cases()) {
        SCOPED_TRACE(QStringLiteral("%1, %2, own factory %3")
                         .arg(QString::fromUtf8(spec.name), QString::fromUtf8(text.what))
                         .arg(factory != nullptr)
                         .toStdString());
        label->setText(text.text);
        EXPECT_TRUE(testing::ShowsLiterally(label));
      }
    }
  }
}

}  // namespace
}  // namespace tarvelo

// Any text from the server or the price database in the controls that show it, on the offscreen
// platform: labels of every kind, list and combo items, and a message box. Each is measured and
// painted, so a text read as markup (a picture loaded from disk, tables nested past the stack)
// would show up here as a crash, a sanitizer report or a time-out.
#include <cstddef>
#include <cstdint>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <QTreeWidget>

#include "platform/control_table.h"
#include "platform/message_box.h"

namespace {

// clang-format off
constexpr tarvelo::ControlSpec kControls[] = {
    {"透明标签1",   tarvelo::ControlKind::TransparentLabel, nullptr, {0, 0, 200, 24}},
    {"标签1",       tarvelo::ControlKind::Label,            nullptr, {0, 30, 200, 60}},
    {"图片框1",     tarvelo::ControlKind::PictureBox,       nullptr, {0, 100, 200, 24}},
    {"超级链接框1", tarvelo::ControlKind::HyperlinkBox,     nullptr, {0, 130, 200, 24}},
    {"超级列表框1", tarvelo::ControlKind::ReportListView,   nullptr, {0, 160, 300, 100}},
    {"列表框1",     tarvelo::ControlKind::ListBox,          nullptr, {0, 270, 300, 100}},
    {"组合框1",     tarvelo::ControlKind::ComboBox,         nullptr, {0, 380, 300, 24}},
};
// clang-format on

QWidget& Window() {
  static int argc = 1;
  static char name[] = "outside_text_fuzz";
  static char* argv[] = {name, nullptr};
  static QApplication* application = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  static QWidget* window = [] {
    auto* made = new QWidget;
    made->resize(320, 420);
    tarvelo::CreateControls(made, kControls);
    made->show();
    return made;
  }();
  Q_UNUSED(application);
  return *window;
}

// Lays out and paints the widget as the screen would.
void Paint(QWidget* widget) {
  QImage image(widget->size().boundedTo({400, 400}), QImage::Format_ARGB32_Premultiplied);
  widget->render(&image);
}

}  // namespace

// Fontconfig keeps its font cache for the life of the process; that is not a leak of ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QWidget& window = Window();
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

  for (QLabel* label : window.findChildren<QLabel*>()) {
    label->setText(text);
    (void)label->sizeHint();
    Paint(label);
  }
  auto* list = tarvelo::CreatedControl<QTreeWidget>(&window, "超级列表框1");
  list->addTopLevelItem(new QTreeWidgetItem(QStringList{text, text, text}));
  auto* box = tarvelo::CreatedControl<QListWidget>(&window, "列表框1");
  box->addItem(text);
  auto* combo = tarvelo::CreatedControl<QComboBox>(&window, "组合框1");
  combo->addItem(text);
  Paint(&window);
  list->clear();
  box->clear();
  combo->clear();

  // The box waits for an answer: it is painted and closed as soon as it is up.
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&closer] {
    if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      Paint(shown);
      shown->accept();
      closer.stop();
    }
  });
  closer.start(0);
  tarvelo::QtMessagePresenter().show(tarvelo::ProgramBox(text, tarvelo::MessageIcon::Information));
  return 0;
}

// A hover change on a skinned edit box: the mouse entering it (its frame repainted hot) and
// leaving it (repainted normal), each with the repaint of the frame, against repainting the same
// ring of an unskinned QLineEdit.
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>

#include <memory>

#include "skin/controls/edit_geometry.h"
#include "skin/skin_engine.h"
#include "skin_bench_main.h"

namespace {

struct EditWindow {
  std::unique_ptr<QWidget> window;
  QLineEdit* edit = nullptr;

  explicit EditWindow(bool skinned) {
    window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window->resize(400, 200);
    edit = new QLineEdit(QStringLiteral("编辑框 edit"), window.get());
    edit->setGeometry(40, 60, 160, 24);
    if (skinned) {
      tarvelo::SkinOptions options;
      options.sizable = false;
      tarvelo::InstallSkin(window.get(), options);
    }
    window->show();
    QApplication::processEvents();
  }
};

EditWindow& Skinned() {
  static EditWindow window(true);
  return window;
}

EditWindow& Plain() {
  static EditWindow window(false);
  return window;
}

void UnskinnedRingRepaint(benchmark::State& state) {
  QLineEdit* edit = Plain().edit;
  const QRegion ring = tarvelo::FrameRing(edit);
  for (auto _ : state) edit->repaint(ring);
}

// One entry and one leave per iteration: two hover changes.
void EditHoverChange(benchmark::State& state) {
  QLineEdit* edit = Skinned().edit;
  const QRegion ring = tarvelo::FrameRing(edit);
  const QPointF at(20, 12);
  for (auto _ : state) {
    QMouseEvent move(QEvent::MouseMove, at, edit->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(edit, &move);
    edit->repaint(ring);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(edit, &leave);
    edit->repaint(ring);
  }
  state.SetItemsProcessed(2 * state.iterations());
}

}  // namespace

BENCHMARK(UnskinnedRingRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(EditHoverChange)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  return RunSkinBenchmarks(
      argc, argv,
      {{"EditHoverChange", "UnskinnedRingRepaint",
        "speed vs unskinned ring repaint (two hover changes, each at most 1 ms: target <= 2 ms)"}},
      [] {
        Skinned().window.reset();
        Plain().window.reset();
      });
}

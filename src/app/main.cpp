// The program entry: a swap-script run when asked, else the skinned main window and its loop.
#include "app/main_window.h"
#include "base/settings.h"
#include "platform/message_box.h"
#include "platform/shared_gl_context.h"
#include "platform/url_opener.h"
#include "skin/skin_engine.h"
#include "update/swap_script_runner.h"

#include <QApplication>
#include <QStringList>

#include <memory>

namespace {

QStringList Arguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

}  // namespace

int main(int argc, char** argv) {
  const QStringList arguments = Arguments(argc, argv);
  // A self-update restarts the program file to run its swap script; nothing else starts then.
  if (const std::optional<int> status = tarvelo::RunSwapScriptIfAsked(arguments)) return *status;

  tarvelo::Settings settings(tarvelo::Settings::pathFromArguments(arguments));
  // The information pages' web engine shares its rendering contexts with the application's; the
  // shared context is made when the first page opens.
  tarvelo::ShareOpenGLContextsLater();
  QApplication application(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral("tarvelo"));
  tarvelo::InitSkinEngine();

  auto boxes = std::make_shared<tarvelo::QtMessagePresenter>();
  // A refused settings file: the user learns why the program runs on its defaults.
  if (const QString refusal = settings.refusalText(); !refusal.isEmpty()) {
    boxes->show(tarvelo::ProgramBox(refusal, tarvelo::MessageIcon::Warning));
  }

  int status = 0;
  {
    auto window = std::make_unique<tarvelo::MainWindow>(
        settings, boxes, std::make_shared<tarvelo::DesktopUrlOpener>());
    window->show();
    status = QApplication::exec();
    // Exit clean-up: the window takes its strip and its skin record with it.
  }
  return status;
}

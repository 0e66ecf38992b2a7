// The program entry: a swap-script run when asked, --help and --version, else the skinned main
// window and its loop, unless a client already runs: that one comes to the front instead.
#include "app/command_line.h"
#include "app/embedded_web_pages_module.h"
#include "app/main_window.h"
#include "app/single_instance.h"
#include "base/settings.h"
#include "pages/web_pages_loader.h"
#include "platform/message_box.h"
#include "platform/program_location.h"
#include "platform/shared_gl_context.h"
#include "platform/url_opener.h"
#include "skin/skin_engine.h"
#include "update/swap_script_runner.h"
#include "update/update_channel.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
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
  // A self-update restarts the program file to run its swap script; nothing else starts then,
  // not even the one-client check: the old client is still closing.
  if (const std::optional<int> status = tarvelo::RunSwapScriptIfAsked(arguments)) return *status;

  // Answered without a display, which QApplication would need.
  const tarvelo::CommandLine early = tarvelo::ParseCommandLine(arguments);
  if (early.showHelp || early.showVersion) {
    const QCoreApplication names(argc, argv);  // the help names the program file as started
    const QString text =
        early.showHelp ? tarvelo::CommandLineHelp()
                       : tarvelo::VersionText(tarvelo::UpdateChannelText(tarvelo::ProgramFolder()));
    std::fputs(qPrintable(text), stdout);
    return 0;
  }

  tarvelo::Settings settings(tarvelo::Settings::pathFromArguments(arguments));
  // The information pages' web engine shares its rendering contexts with the application's; the
  // shared context is made when the first page opens.
  tarvelo::ShareOpenGLContextsLater();
  QApplication application(argc, argv);
  if (const QString error = tarvelo::ParseCommandLine(QCoreApplication::arguments()).error;
      !error.isEmpty()) {
    std::fprintf(stderr, "tarvelo: %s\nSee tarvelo --help.\n", qPrintable(error));
    return 2;
  }
  QGuiApplication::setDesktopFileName(QStringLiteral("tarvelo"));

  // Before anything opens a connection or the remembered login.
  tarvelo::SingleInstance instance;
  switch (instance.claim()) {
    case tarvelo::SingleInstance::Role::Raised:
      return 0;
    case tarvelo::SingleInstance::Role::Unanswered:
      std::fputs("tarvelo: a running Tarvelo holds the lock but does not answer\n", stderr);
      return 1;
    case tarvelo::SingleInstance::Role::First:
      break;
  }
  tarvelo::InitSkinEngine();
  tarvelo::UseWebPagesModuleImage(tarvelo::EmbeddedWebPagesModule());

  auto boxes = std::make_shared<tarvelo::QtMessagePresenter>();
  // A refused settings file: the user learns why the program runs on its defaults.
  if (const QString refusal = settings.refusalText(); !refusal.isEmpty()) {
    boxes->show(tarvelo::ProgramBox(refusal, tarvelo::MessageIcon::Warning));
  }

  int status = 0;
  {
    auto window = std::make_unique<tarvelo::MainWindow>(
        settings, boxes, std::make_shared<tarvelo::DesktopUrlOpener>());
    QObject::connect(&instance, &tarvelo::SingleInstance::raiseRequested, window.get(),
                     &tarvelo::MainWindow::comeToFront);
    window->show();
    status = QApplication::exec();
    // Exit clean-up: the window takes its strip and its skin record with it.
  }
  return status;
}

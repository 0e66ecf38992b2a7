// Saves the whole X screen as a PNG, so that an end-to-end test leaves a picture of each step.
// Usage: grab_screen FILE.png
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fputs("usage: grab_screen FILE.png\n", stderr);
    return 2;
  }
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr || !screen->grabWindow(0).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fputs("grab_screen: the screen could not be saved\n", stderr);
    return 1;
  }
  return 0;
}

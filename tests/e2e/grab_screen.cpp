// Saves the whole X screen as a PNG, so that an end-to-end test leaves a picture of each step.
// Given a rectangle, it also prints how many colours the screen shows in it: one for an empty
// area, many for a page or a picture. With --window, it saves only the X window of that id, as
// compact as PNG goes: a picture for the documentation.
// Usage: grab_screen FILE.png [X Y WIDTH HEIGHT]
//        grab_screen --window ID FILE.png
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSet>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int ColoursIn(const QImage& screen, const QRect& area) {
  QSet<QRgb> colours;
  const QRect inside = area & screen.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) colours.insert(screen.pixel(x, y));
  }
  return static_cast<int>(colours.size());
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  if (argc == 4 && std::strcmp(argv[1], "--window") == 0) {
    QScreen* screen = QGuiApplication::primaryScreen();
    const WId window = std::strtoull(argv[2], nullptr, 0);
    const QPixmap picture = screen != nullptr ? screen->grabWindow(window) : QPixmap();
    constexpr int kSmallest = 0;
    if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[3]), "PNG", kSmallest)) {
      std::fputs("grab_screen: the window could not be saved\n", stderr);
      return 1;
    }
    return 0;
  }
  if (argc != 2 && argc != 6) {
    std::fputs("usage: grab_screen FILE.png [X Y WIDTH HEIGHT] | --window ID FILE.png\n", stderr);
    return 2;
  }
  QScreen* screen = QGuiApplication::primaryScreen();
  const QPixmap picture = screen != nullptr ? screen->grabWindow(0) : QPixmap();
  if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fputs("grab_screen: the screen could not be saved\n", stderr);
    return 1;
  }
  if (argc == 6) {
    const QRect area(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                     std::atoi(argv[5]));
    std::printf("%d\n", ColoursIn(picture.toImage(), area));
  }
  return 0;
}

// Draws every embedded picture of the information pages into a folder, from which the build
// compiles them into the program as resources.
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>

#include "page_picture_painters.h"

int main(int argc, char** argv) {
  // Text needs a GUI application; the build machine need not have a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }
  for (const tarvelo::PagePictureInfo& info : tarvelo::kPagePictures) {
    const QString path = folder.filePath(QString::fromLatin1(info.fileName));
    QImageWriter writer(path, "png");
    if (!writer.write(tarvelo::page_pictures::PaintPagePicture(info))) {
      std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                   qPrintable(writer.errorString()));
      return 1;
    }
  }
  return 0;
}

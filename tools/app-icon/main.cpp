// tarvelo_app_icon_sizes SVG FOLDER SIZE...: renders the program's icon at each SIZE into
// FOLDER/SIZExSIZE/apps/tarvelo.png, the hicolor theme's layout, for desktops that want pictures.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>

#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  // The list holds the program's own name first, then SVG, FOLDER and at least one SIZE, so four
  // entries is the smallest valid call.
  if (arguments.size() < 4) {
    std::fprintf(stderr, "usage: tarvelo_app_icon_sizes SVG FOLDER SIZE...\n");
    return 2;
  }
  for (const QString& sizeText : arguments.mid(3)) {
    const int size = sizeText.toInt();
    // A fresh reader for this size starts at the beginning of the SVG again. The scaled size has
    // to be set before read(), so that the drawing is rendered at that size.
    QImageReader reader(arguments[1], "svg");
    reader.setScaledSize(QSize(size, size));
    const QImage icon = reader.read();
    if (icon.isNull()) {
      std::fprintf(stderr, "cannot render %s: %s\n", qPrintable(arguments[1]),
                   qPrintable(reader.errorString()));
      return 1;
    }
    // Both %2 marks take the same number: size 48 gives FOLDER/48x48/apps.
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(arguments[2]).arg(size);
    if (!QDir().mkpath(folder) || !icon.save(folder + QStringLiteral("/tarvelo.png"))) {
      std::fprintf(stderr, "cannot write the %d pixel icon into %s\n", size, qPrintable(folder));
      return 1;
    }
  }
  return 0;
}

// Renders the game's SVG pictures to PNG once, at build time, so the game never turns SVG into
// pixels while it runs. Each picture is drawn at the size of its own canvas, which is the largest
// size the layout asks for it, and at twice that for high-DPI screens:
//   artrender SRC_DIR OUT_DIR NAME...   (NAME is a resource name, e.g. "Chest/Chest_0_body")
// writes OUT_DIR/NAME.png and OUT_DIR/NAME@2x.png. The drawing is the one Qt's SVG image reader
// makes at that size, so the game shows the same picture as when it drew the SVG itself.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

bool render(QSvgRenderer& svg, QSize size, const QString& out) {
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
  p.end();
  // Through a temporary file: a build stopped halfway leaves no cut-off picture behind.
  const QString tmp = out + QStringLiteral(".tmp");
  if (!img.save(tmp, "PNG", 70)) return false;
  QFile::remove(out);
  return QFile::rename(tmp, out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: artrender SRC_DIR OUT_DIR NAME...\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QDir src(QString::fromLocal8Bit(argv[1]));
  const QDir out(QString::fromLocal8Bit(argv[2]));
  int bad = 0;
  for (int i = 3; i < argc; ++i) {
    const QString name = QString::fromLocal8Bit(argv[i]);
    const QString file = src.filePath(name + QStringLiteral(".svg"));
    QSvgRenderer svg(file);
    const QSize size = svg.defaultSize();
    if (!svg.isValid() || size.isEmpty()) {
      std::fprintf(stderr, "artrender: %s is not a picture Qt can draw\n", qPrintable(file));
      ++bad;
      continue;
    }
    const QString base = out.filePath(name);
    QDir().mkpath(QFileInfo(base).path());
    if (!render(svg, size, base + QStringLiteral(".png")) || !render(svg, size * 2, base + QStringLiteral("@2x.png"))) {
      std::fprintf(stderr, "artrender: cannot write %s.png\n", qPrintable(base));
      ++bad;
    }
  }
  return bad ? 1 : 0;
}

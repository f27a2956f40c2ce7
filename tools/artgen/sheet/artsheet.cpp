// Renders SVG files with Qt's own SVG renderer into a grid PNG, so the pictures are checked
// with the renderer the game uses. Usage: artsheet OUT.png CELL COLUMNS FILE...
// Prints every file that Qt fails to parse and exits non-zero if there was one.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: artsheet OUT.png CELL COLUMNS FILE...\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int cell = std::atoi(argv[2]);
    const int cols = std::atoi(argv[3]);
    const int count = argc - 4;
    if (cell <= 0 || cols <= 0) {
        std::fprintf(stderr, "CELL and COLUMNS must be positive\n");
        return 2;
    }
    const int rows = (count + cols - 1) / cols;
    QImage sheet(cols * cell, rows * cell, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(58, 44, 110));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    int bad = 0;
    for (int i = 0; i < count; ++i) {
        const int x = (i % cols) * cell, y = (i / cols) * cell;
        if (((i % cols) + (i / cols)) % 2 == 0) p.fillRect(x, y, cell, cell, QColor(70, 54, 128));
        QSvgRenderer r(QString::fromLocal8Bit(argv[4 + i]));
        if (!r.isValid()) {
            std::fprintf(stderr, "invalid: %s\n", argv[4 + i]);
            ++bad;
            p.fillRect(x + 4, y + 4, cell - 8, cell - 8, Qt::red);
            continue;
        }
        QSizeF s = r.viewBoxF().size();
        const double k = std::min(cell / s.width(), cell / s.height());
        const double w = s.width() * k, h = s.height() * k;
        r.render(&p, QRectF(x + (cell - w) / 2, y + (cell - h) / 2, w, h));
    }
    p.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return bad ? 1 : 0;
}

#include "qt/art_provider.h"

#include <QFile>
#include <QImageReader>

#include <cstdio>

namespace qtfront {
namespace {

QString path_of(const std::filesystem::path& dir, const QString& id, const char* suffix) {
  return QString::fromStdString((dir / (id.toStdString() + suffix)).string());
}

// The size to hand back: the one asked for, a missing side following the picture's shape.
QSize target_size(const QSize& natural, const QSize& requested) {
  if (requested.width() > 0 && requested.height() > 0) return requested;
  if (requested.width() > 0 && natural.width() > 0)
    return QSize(requested.width(), natural.height() * requested.width() / natural.width());
  if (requested.height() > 0 && natural.height() > 0)
    return QSize(natural.width() * requested.height() / natural.height(), requested.height());
  return natural;
}

// The picture in the form the scene graph draws (premultiplied alpha), converted here on the
// image thread, in place and on this one thread: Qt's own conversion would make a second copy
// and spread the work over a pool of threads that then stay alive.
QImage ready_to_draw(QImage img) {
  if (img.format() == QImage::Format_ARGB32) {
    for (int y = 0; y < img.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
      for (int x = 0; x < img.width(); ++x) line[x] = qPremultiply(line[x]);
    }
    img.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    return img;
  }
  if (img.format() == QImage::Format_ARGB32_Premultiplied || img.format() == QImage::Format_RGB32) return img;
  return img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

}  // namespace

ArtProvider::ArtProvider(std::filesystem::path png_dir, std::filesystem::path svg_dir)
    : QQuickImageProvider(QQmlImageProviderBase::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading),
      png_dir_(std::move(png_dir)),
      svg_dir_(std::move(svg_dir)) {}

QImage ArtProvider::requestImage(const QString& id, QSize* size, const QSize& requested) {
  // Names come from the game's own tables; still, nothing may climb out of the art folders.
  const bool safe = !id.isEmpty() && !id.contains(QLatin1String("..")) && !id.startsWith(QLatin1Char('/'));
  const QString one = safe ? path_of(png_dir_, id, ".png") : QString();
  // Named as PNG, and nothing else tried: guessing from the contents would load every image plugin
  // (and the libraries behind them) to ask each one.
  QImageReader reader(one, "png");
  reader.setAutoDetectImageFormat(false);
  QSize natural = safe ? reader.size() : QSize();
  if (natural.isValid()) {
    const QSize want = target_size(natural, requested);
    if (want.width() > natural.width() || want.height() > natural.height()) {
      const QString two = path_of(png_dir_, id, "@2x.png");
      if (QFile::exists(two)) reader.setFileName(two);
    }
    QImage img = reader.read();
    if (!img.isNull()) {
      if (size) *size = natural;
      img = ready_to_draw(std::move(img));
      if (img.size() != want) img = img.scaled(want, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      return img;
    }
  }
  // No rendered picture: draw the SVG at this size. The image reader's SVG plugin brings in the
  // vector library only here, so a game with all its pictures rendered never loads it.
  QImageReader svg(safe ? path_of(svg_dir_, id, ".svg") : QString(), "svg");
  natural = svg.size();
  if (!natural.isEmpty()) {
    svg.setScaledSize(target_size(natural, requested));
    QImage img = svg.read();
    if (!img.isNull()) {
      if (size) *size = natural;
      return img;
    }
  }
  std::fprintf(stderr, "chestbound: no picture named '%s'\n", qPrintable(id));
  if (size) *size = QSize(1, 1);
  QImage empty(1, 1, QImage::Format_ARGB32_Premultiplied);
  empty.fill(Qt::transparent);
  return empty;
}

}  // namespace qtfront

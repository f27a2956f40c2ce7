#pragma once
#include <QQuickImageProvider>

#include <filesystem>

namespace qtfront {

// The game's pictures for QML, as "image://art/<name>", always loaded on Qt's image thread so the
// window's thread never waits for one. They come from the
// PNGs rendered at build time: the one at or above the size the layout asks for (1x or 2x, the
// screen's pixel ratio included), scaled only when the layout asks for another size. A picture
// without a PNG is drawn from its SVG; an unknown name gives an empty picture and one warning.
class ArtProvider final : public QQuickImageProvider {
 public:
  ArtProvider(std::filesystem::path png_dir, std::filesystem::path svg_dir);
  QImage requestImage(const QString& id, QSize* size, const QSize& requested) override;

 private:
  std::filesystem::path png_dir_;
  std::filesystem::path svg_dir_;
};

}  // namespace qtfront

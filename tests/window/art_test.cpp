// The pictures as the game gets them: rendered at build time at 1x and 2x, the right one handed
// out for the size the layout asks for, the SVG drawn only when no PNG exists, and no name
// reaching outside the art folders.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QSvgRenderer>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "qt/art_provider.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSvgs = fs::path(CHESTBOUND_DATA_DIR) / "art";
const fs::path kPngs = CHESTBOUND_ART_DIR;

QGuiApplication& app() {
  static int argc = 1;
  static char name[] = "art_test";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication a(argc, argv);
  return a;
}

// Whether two pictures show the same thing: no channel off by more than a little anywhere.
int largest_difference(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
  int worst = 0;
  for (int r = 0; r < x.height(); ++r)
    for (int c = 0; c < x.width(); ++c) {
      const QRgb p = x.pixel(c, r), q = y.pixel(c, r);
      worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                        std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
    }
  return worst;
}

TEST(Art, EveryPictureIsRenderedAtItsOwnSizeAndTwiceThat) {
  app();
  int pictures = 0;
  for (const auto& e : fs::recursive_directory_iterator(kSvgs)) {
    if (e.path().extension() != ".svg") continue;
    ++pictures;
    const fs::path rel = fs::relative(e.path(), kSvgs).replace_extension();
    const QSize own = QSvgRenderer(QString::fromStdString(e.path().string())).defaultSize();
    const QSize one = QImageReader(QString::fromStdString((kPngs / rel).string() + ".png")).size();
    const QSize two = QImageReader(QString::fromStdString((kPngs / rel).string() + "@2x.png")).size();
    EXPECT_EQ(one, own) << rel;
    EXPECT_EQ(two, own * 2) << rel;
  }
  EXPECT_GT(pictures, 200);
}

TEST(Art, TheSizeAskedForPicksThePngAndScalesOnlyWhenItDiffers) {
  app();
  qtfront::ArtProvider art(kPngs, kSvgs);
  const QImage one(QString::fromStdString((kPngs / "Chest/Chest_1_body.png").string()));
  const QImage two(QString::fromStdString((kPngs / "Chest/Chest_1_body@2x.png").string()));
  ASSERT_EQ(one.size(), QSize(512, 512));
  QSize natural;
  struct Case {
    QSize asked;
    QSize handed;
    const QImage* same_as;  // the PNG handed out untouched, or null for a scaled one
  } cases[] = {
      {QSize(), QSize(512, 512), &one},           // no size asked: the picture's own
      {QSize(512, 512), QSize(512, 512), &one},   // 1x screen
      {QSize(1024, 1024), QSize(1024, 1024), &two},  // 2x screen
      {QSize(256, 0), QSize(256, 256), nullptr},  // one side asked: the shape is kept
      {QSize(700, 700), QSize(700, 700), nullptr},  // between: scaled down from 2x
  };
  for (const Case& c : cases) {
    const QImage img = art.requestImage(QStringLiteral("Chest/Chest_1_body"), &natural, c.asked);
    EXPECT_EQ(img.size(), c.handed) << c.asked.width();
    EXPECT_EQ(natural, QSize(512, 512));
    // Handed out in the form the scene graph draws, so Qt makes no second copy of it.
    EXPECT_EQ(img.format(), QImage::Format_ARGB32_Premultiplied) << c.asked.width();
    if (c.same_as) {
      EXPECT_TRUE(img == c.same_as->convertToFormat(QImage::Format_ARGB32_Premultiplied)) << c.asked.width();
    }
  }
  // Scaled down from 2x, a picture is as sharp as the 1x one: it matches its own drawing closely.
  const QImage down = art.requestImage(QStringLiteral("Chest/Chest_1_body"), &natural, QSize(512, 512) * 2)
                          .scaled(512, 512, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  EXPECT_LE(largest_difference(down, one), 96);
}

TEST(Art, WithoutAPngTheSvgIsDrawnAndUnknownOrClimbingNamesGiveAnEmptyPicture) {
  app();
  const fs::path root = fs::temp_directory_path() / ("chestbound-art-test-" + std::to_string(::getpid()));
  fs::create_directories(root / "png");
  fs::create_directories(root / "art");
  qtfront::ArtProvider svg_only(root / "png", kSvgs);
  QSize natural;
  const QImage drawn = svg_only.requestImage(QStringLiteral("Items/coin"), &natural, QSize(256, 256));
  const QImage rendered(QString::fromStdString((kPngs / "Items/coin.png").string()));
  ASSERT_EQ(drawn.size(), QSize(256, 256));
  EXPECT_LE(largest_difference(drawn, rendered), 2);  // the build drew it the way the game would

  // A picture beside the art folder, which a climbing name would reach.
  std::ofstream(root / "outside.svg")
      << "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect width='8' height='8'/></svg>";
  std::ofstream(root / "outside.png") << "";
  qtfront::ArtProvider art(root / "png", root / "art");
  for (const char* name : {"Items/no_such_thing", "../outside", "png/../../outside", ""}) {
    const QImage img = art.requestImage(QString::fromLatin1(name), &natural, QSize(64, 64));
    EXPECT_EQ(img.size(), QSize(1, 1)) << name;
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << name;
  }
  fs::remove_all(root);
}

}  // namespace

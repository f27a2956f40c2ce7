/*
 * Publishes words and hero numbers on the world's events and checks what the background then
 * shows: the tint of its two images, the sprite, and whether the spot and the sun are visible.
 * Each test builds its own world, so nothing carries over between them, though within a test the
 * order of events matters. The last test leaves events aside and moves the clock to follow the
 * scrolling texture.
 */
#include "rewards/back_anima.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "support/world.h"

namespace {

using rewards::Back_anima;

// The background is a member and the world a base class, so the background is destroyed first,
// while the context it was built with still exists.
struct Background : testing_support::TestWorld {
  std::unique_ptr<Back_anima> back;

  explicit Background(int resting_set = 0) {
    // Must come before the background is built: its constructor draws this number to pick the
    // resting set.
    random.push(resting_set);
    back = std::make_unique<Back_anima>(ctx);
  }
  std::string backdrop() const { return back->back_i.get_string("color"); }
  std::string spot_colour() const { return back->spot_i.get_string("color"); }
  std::string picture() const { return back->back_i.sprite(); }
};

TEST(Background, TheRestingSchemeIsDrawnOncePerRun) {
  for (int set : {0, 1, 2}) {
    Background w(set);
    EXPECT_EQ(w.back->normal, w.back->color_back[static_cast<std::size_t>(set)]);
    EXPECT_EQ(w.back->normal_spot, w.back->color_spot[static_cast<std::size_t>(set)]);
    // Moves the colours to set 3 first, so that "normal" has something to restore.
    w.ev.new_back_anima_event.publish("chest");
    w.ev.new_back_anima_event.publish("normal");
    EXPECT_EQ(w.backdrop(), w.back->color_back[static_cast<std::size_t>(set)].hex());
    EXPECT_EQ(w.spot_colour(), w.back->color_spot[static_cast<std::size_t>(set)].hex());
  }
}

TEST(Background, EachWordSetsItsColourSetSpotAndSun) {
  struct Case {
    const char* word;
    int set;
    bool spot;
    bool sun;
  };
  const Case cases[] = {{"chest", 3, true, false},  {"coint", 4, true, false},  {"cristal", 5, true, false},
                        {"power", 6, true, true},   {"sun", 2, true, true},     {"ticket", 7, true, false},
                        {"tokenX2", 8, true, false}};
  // No row uses set 1 and neighbouring rows use different sets, so an ignored word would leave the
  // previous set's colours behind.
  Background w(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    w.ev.new_back_anima_event.publish(c.word);
    EXPECT_EQ(w.backdrop(), w.back->color_back[static_cast<std::size_t>(c.set)].hex());
    EXPECT_EQ(w.spot_colour(), w.back->color_spot[static_cast<std::size_t>(c.set)].hex());
    EXPECT_EQ(w.back->spot.visible(), c.spot);
    EXPECT_EQ(w.back->sun.visible(), c.sun);
    EXPECT_EQ(w.picture(), "");
  }
  // Kept out of the table because it shows a sprite under a white tint, where every row expects no
  // sprite.
  w.ev.new_back_anima_event.publish("pass");
  EXPECT_EQ(w.backdrop(), "#ffffff");
  EXPECT_EQ(w.picture(), w.back->chrome_s);
  EXPECT_TRUE(w.back->sun.visible());
}

TEST(Background, UnknownWordsChangeNothing) {
  Background w;
  // Leaves the resting state first, so a fallback to the resting colours would count as a change
  // too.
  w.ev.new_back_anima_event.publish("coint");
  const auto before = std::make_tuple(w.back->back_i.revision(), w.back->spot_i.revision(), w.back->sun.revision(),
                                      w.back->spot.revision());
  w.ev.new_back_anima_event.publish("multi");
  w.ev.new_back_anima_event.publish("");
  EXPECT_EQ(before, std::make_tuple(w.back->back_i.revision(), w.back->spot_i.revision(), w.back->sun.revision(),
                                    w.back->spot.revision()));
}

TEST(Background, ANewHeroTakesItsRarityColourAndRaritySixTheChrome) {
  Background w(2);
  w.ev.add_hero_event.publish(19);  // rarity 3
  EXPECT_EQ(w.backdrop(), "#b116ee");
  EXPECT_EQ(w.picture(), "");
  EXPECT_FALSE(w.back->spot.visible());
  EXPECT_TRUE(w.back->sun.visible());

  // The chrome checks below rest on this rarity, so the test stops here if the hero data differ.
  ASSERT_EQ(w.heroes.row(43)->rarity, 6);
  w.ev.add_hero_event.publish(43);
  EXPECT_EQ(w.backdrop(), "#ffffff");
  EXPECT_EQ(w.picture(), w.back->chrome_s);
  EXPECT_FALSE(w.back->spot.visible());

  // Has to undo everything the chrome left: sprite, white tint, hidden spot and visible sun.
  w.ev.new_back_anima_event.publish("normal");
  EXPECT_EQ(w.picture(), "");
  EXPECT_EQ(w.backdrop(), w.back->normal.hex());
  EXPECT_EQ(w.spot_colour(), w.back->normal_spot.hex());
  EXPECT_TRUE(w.back->spot.visible());
  EXPECT_FALSE(w.back->sun.visible());
}

// The scroll runs only while the layout shows it moving: no steps before, none after.
TEST(Background, TheTextureScrollsEveryFixedStepOnlyWhileDriven) {
  Background w;
  w.advance(1.01);
  EXPECT_DOUBLE_EQ(w.back->rect.y, 0.0);
  w.back->Drive_scroll(true);
  w.back->Drive_scroll(true);  // a second start adds no second step
  w.advance(1.01);  // 50 fixed steps
  // A doubled step would give -100 times the constant; the tolerance only absorbs rounding.
  EXPECT_NEAR(w.back->rect.y, -50 * Back_anima::kScrollPerStep, 1e-9);
  EXPECT_DOUBLE_EQ(w.back->anima_back.get_double("y"), w.back->rect.y);
  EXPECT_DOUBLE_EQ(w.back->anima_back.get_double("x"), 0.0);
  EXPECT_DOUBLE_EQ(w.back->anima_back.get_double("width"), 1.0);
  EXPECT_DOUBLE_EQ(w.back->anima_back.get_double("height"), 1.0);
  const double held = w.back->rect.y;
  w.back->Drive_scroll(false);
  w.advance(1.0);
  EXPECT_DOUBLE_EQ(w.back->rect.y, held);
  w.back->Drive_scroll(true);
  // Destroyed while still driven: the advance below would run a step on a dead object if it were
  // still registered.
  w.back.reset();  // stops its step
  w.advance(1.0);
}

}  // namespace

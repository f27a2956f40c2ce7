/*
 * Publishes game events into a fresh test world and compares what two listeners make of them with
 * exact expected values. The analytics component turns events into bare names held by a recording
 * backend, while the quest component raises counters in the save record. Both listen from
 * construction on, so they are created before the first publish.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/event_manager.h"
#include "services/analytics_event.h"
#include "services/quest.h"
#include "support/world.h"

namespace {

using services::Quest;

TEST(AnalyticsEvent, LogsTheBareNameOfEachEvent) {
  testing_support::TestWorld w;
  platform::RecordingAnalytics analytics;
  services::Analytics_event a{w.ctx, analytics};
  w.ev.add_hero_event.publish(19);
  w.ev.open_chest_event.publish();
  w.ev.active_event.publish();
  w.ev.add_hero_event.publish(0);
  // The published hero id leaves no trace in the name: 19 and 0 both give Add_hero_skin.
  EXPECT_EQ(analytics.names, (std::vector<std::string>{"Add_hero_skin", "Open_chest", "Active", "Add_hero_skin"}));
}

TEST(Quest, CountsChestRequestsAsPublishedAlsoOnesTheHubDrops) {
  testing_support::TestWorld w;
  core::Event_manager hub{w.ctx};
  Quest quest{w.ctx};
  w.ev.addReward_event.publish({"chest", 1, 0});
  w.ev.addReward_event.publish({"chest", 1, 0});  // within the hub's second: dropped, still counted
  w.ev.addReward_event.publish({"coint", 1, 0});
  w.ev.addReward_event.publish({"chest", 7, 0});  // no such kind: nothing
  w.ev.addReward_event.publish({"chest", -1, 0});
  w.advance(2);
  w.ev.addReward_event.publish({"chest", 0, 0});
  // The second field picks the slot: kind 0 came once and kind 1 twice, while 7 and -1 lie outside
  // the three slots.
  EXPECT_EQ(w.rec().open_chest, (std::array<int, 3>{1, 2, 0}));
}

TEST(Quest, ANewHeroOrSkinRaisesTheEntryOfItsCatalogueRarity) {
  testing_support::TestWorld w;
  Quest quest{w.ctx};
  // Late catalogue entries sit out of rarity order: the rarity comes from the entry, not the id.
  const auto& list = w.heroes.hero_List.Hero_list;
  // These asserts pin the catalogue data the sum below relies on, so edited data fails here and
  // not as a puzzling miscount.
  ASSERT_EQ(list.at(19).rarity, 3);
  ASSERT_EQ(list.at(44).rarity, 0);
  ASSERT_EQ(list.at(46).rarity, 3);
  w.ev.add_hero_event.publish(19);
  w.ev.add_hero_event.publish(19);  // a new skin counts like a new hero
  w.ev.add_hero_event.publish(0);
  w.ev.add_hero_event.publish(44);
  w.ev.add_hero_event.publish(46);
  w.ev.add_hero_event.publish(999);  // not in the catalogue
  // Ids 19, 19 and 46 have rarity 3, ids 0 and 44 rarity 0; 999 adds nothing.
  EXPECT_EQ(w.rec().hero_rarity_count, (std::array<int, 7>{2, 0, 0, 3, 0, 0, 0}));
}

TEST(Quest, TheLongestRunIsKeptInWholeMinutes) {
  struct Case {
    int record;
    double run_seconds;
    int minutes;
    int after;
  };
  // 359 s is 5 whole minutes, below the record of 12, which stays; 780 s is 13 and replaces it.
  for (const Case& c : {Case{12, 5 * 60 + 59, 5, 12}, Case{12, 13 * 60, 13, 13}, Case{0, 59.9, 0, 0},
                        Case{0, 120, 2, 2}}) {
    testing_support::TestWorld w;
    w.rec().game_timer_minutes = c.record;
    Quest quest{w.ctx};
    w.advance(c.run_seconds);
    EXPECT_EQ(quest.minutes, c.minutes) << c.run_seconds;
    EXPECT_EQ(w.rec().game_timer_minutes, c.after) << c.record << " then " << c.run_seconds;
  }
}

}  // namespace

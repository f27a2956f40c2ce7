#include "core/save_json.h"

namespace core {

bool same_record(const Save_json& a, const Save_json& b) {
  auto heroes_equal = [](const std::vector<HeroPtr>& x, const std::vector<HeroPtr>& y) {
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i)
      if (!x[i] || !y[i] ? x[i] != y[i] : !(*x[i] == *y[i])) return false;
    return true;
  };
  return a.new_game == b.new_game && a.shop_free_add == b.shop_free_add && a.buy_pass == b.buy_pass &&
         a.music == b.music && a.sound == b.sound && a.show_ads == b.show_ads &&
         a.start_ads_timer == b.start_ads_timer && a.rate == b.rate && a.pass_2 == b.pass_2 &&
         a.icon_hero_n == b.icon_hero_n && a.event_n == b.event_n && a.hero_n == b.hero_n &&
         a.cristals_count == b.cristals_count && a.coint_count == b.coint_count &&
         a.ticket_count == b.ticket_count && a.star_count == b.star_count &&
         a.tokens_count == b.tokens_count && a.tokens_star_count == b.tokens_star_count &&
         a.booty_count == b.booty_count && a.game_play_count == b.game_play_count &&
         a.chest_1_count == b.chest_1_count && a.chest_2_count == b.chest_2_count &&
         a.pass_count == b.pass_count && a.lv_pass_count == b.lv_pass_count &&
         a.hero_active_n == b.hero_active_n && a.token_x2_count == b.token_x2_count &&
         a.multiplier_max_count == b.multiplier_max_count && a.shop_free == b.shop_free &&
         a.shop_free_count == b.shop_free_count && a.language_n == b.language_n &&
         a.game_count == b.game_count && a.game_timer_minutes == b.game_timer_minutes &&
         a.name_hero == b.name_hero && a.dateTime_event == b.dateTime_event &&
         a.dateTime_shop_free == b.dateTime_shop_free && a.dateTime_ads_reward == b.dateTime_ads_reward &&
         a.statistics == b.statistics && a.chest_chanсe == b.chest_chanсe &&
         a.hero_rarity_count == b.hero_rarity_count && a.open_chest == b.open_chest &&
         a.reward_add == b.reward_add && a.new_gameEvent == b.new_gameEvent &&
         a.pass_free_reward_add == b.pass_free_reward_add &&
         a.pass_active_reward_add == b.pass_active_reward_add && a.ads_reward_show == b.ads_reward_show &&
         heroes_equal(a.list_hero, b.list_hero);
}

}  // namespace core

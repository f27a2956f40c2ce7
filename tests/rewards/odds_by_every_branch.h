#pragma once
// The chest's odds worked out the slow way, as a reference for the published ones: every branch of
// the bonus rolls followed one by one, each redraw again, until a branch is too unlikely to matter.
// Affordable only while few rarities are used up.
#include "rewards/chest_odds.h"

namespace testing_support {

rewards::Chest_odds odds_by_every_branch(int kind, std::array<int, rewards::Chest_weights::kSlots> weights,
                                         const std::vector<core::HeroPtr>& owned,
                                         const std::vector<core::HeroPtr>& catalogue);

}  // namespace testing_support

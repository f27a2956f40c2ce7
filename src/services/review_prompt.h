#pragma once
#include "core/context.h"
#include "platform/service_ports.h"
#include "ui/elements.h"

namespace services {

// The desktop's stand-in for the store's review service: a small prompt with five stars and
// "later". The answer is kept in the settings store (the data directory) under "Review".
class Review_prompt final : public platform::ReviewService {
 public:
  static constexpr const char* kKey = "Review";

  explicit Review_prompt(core::Context& ctx);
  Review_prompt(const Review_prompt&) = delete;
  Review_prompt& operator=(const Review_prompt&) = delete;

  ui::Panel prompt{false};

  void request_review(Done done) override;
  void launch_review(Done done) override;

  // The player's answer: 1 to 5 stars.
  void Star(int stars);
  void Later();

  // "Review_prompt.prompt", "Review_prompt.Star", "Review_prompt.Later"
  void bind(ui::Registry& ui);

 private:
  void answer(int stars);

  core::Context& ctx_;
  Done launched_;
};

}  // namespace services

#pragma once
// One card of the pack contents dialog: a coin, gem or hero card that flips open (its flip
// animation plays, and half a second later its picture shows).
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

namespace plat {
class SkeletonGraphic;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace plat

class CardRewardPack : public plat::Behaviour {
public:
    static constexpr float kFlipDelay = 0.5f;

    plat::Ref<plat::ui::Text> txt_value;
    plat::Ref<plat::ui::Image> avatar;
    plat::Ref<plat::SkeletonGraphic> skeletonGraphic;
    plat::RoutineHandle running;

    // Empty amount, picture and flip animation hidden.
    void ResetCard();
    // A coin or gem card with its amount (amount above 0), or a hero card (0 or less).
    void ShowCard(const std::string& picture, bool isCoin, int amount);

    static void Build(plat::GameObject& root);

private:
    plat::Routine Flip(std::string picture);
};

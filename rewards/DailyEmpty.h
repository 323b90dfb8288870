#pragma once
// One day slot of the login calendar: the day number, the amount (or the hero's name and
// picture on a hero day), and its state: open, the next to claim (framed and pulsing), claimed.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"
#include "rewards/DailyObject.h"

namespace plat {
class LocalizedLabel;
namespace ui {
class Text;
}  // namespace ui
}  // namespace plat

class DailyEmpty : public plat::Behaviour {
public:
    plat::Ref<plat::LocalizedLabel> txt_day;
    plat::Ref<plat::ui::Text> txt_value;
    plat::Ref<plat::GameObject> selected;
    plat::Ref<plat::GameObject> Claimed;
    plat::Ref<plat::GameObject> imgClaimed;
    plat::Ref<plat::GameObject> itemObject;
    DailyObject dailyObject;

    void InitDaily(const DailyObject& daily);

    // A slot's objects under root.
    static DailyEmpty& Build(plat::GameObject& root);

protected:
    void onDestroy() override;

private:
    plat::Tween pulse_;
};

#pragma once
// The story level dialog over the story map: the level's opponent (avatar, name, hit points,
// attack, mana, critical chance), the coins and gems the level pays (first-clear or replay
// amounts), three one-fight boosts earned with a rewarded video each (+30% attack, +30% hit
// points, a full mana bar at the start) and Fight. One persistent panel held by the dialog
// manager, outside the dialog stack. A boost earned and not used stays for the next story
// fight, whatever its level; the fight clears it when it applies it.
#include <array>
#include <string>

#include "menus/FightBoosts.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace plat {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace plat

class AnimationDialogEffector;
struct StoryEmpty;

class ResultStoryDialog : public plat::Behaviour {
public:
    plat::Ref<AnimationDialogEffector> animationDialog;
    plat::Ref<plat::ui::Button> btn_Close, btn_Fight;
    plat::Ref<plat::ui::Button> btn_30ATK, btn_30HP, btn_fullPower;
    plat::Ref<plat::ui::Image> avatar;
    plat::Ref<plat::ui::Text> txt_nameEnemy, txt_HP, txt_ATK, txt_MP, txt_CRIT;
    plat::Ref<plat::ui::Text> txt_coin, txt_gem;
    std::array<plat::Ref<plat::GameObject>, 3> _lstUser;  // boost taken: attack, hit points, full power

    // Fills and opens the dialog for story level IndexLevel (1-based); a level the story table
    // has no row for opens nothing.
    void showStory(int IndexLevel);
    void InitInfor(const StoryEmpty& storyEmpty);
    void Fight();
    void Close();

    // Whether a story interstitial comes before level: every unlockEvery-th level past the
    // first unlockEvery, every level for -1, never for 0.
    static bool ShowsInterstitial(int level, int unlockEvery);

    // The dialog (inactive) under parent, handed to the dialog manager.
    static ResultStoryDialog& Build(plat::GameObject& parent);

protected:
    void onStart() override;

private:
    FightBoosts boosts() const;
    bool bound_ = false;
};

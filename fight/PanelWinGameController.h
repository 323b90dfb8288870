#pragma once
// The win panel of a story or versus fight: the stars of a story level or the coins and gems
// of a versus win, the payout through the game root (once per opening), the triple reward for a
// rewarded video in versus, the win interstitial and, now and then, the rate prompt.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"

namespace plat::ui {
class Image;
class Text;
}  // namespace plat::ui

namespace Base {

class SpineUiLanguage;

class PanelWinGameController : public plat::Behaviour {
public:
    static constexpr const char* kRateKey = "KEY_GRAVENDOR_RATE_GAME";
    static constexpr float kCountdownSeconds = 1.5f;
    static constexpr int kTimeStarSeconds = 30;  // seconds left on the timer for the time star

    plat::Ref<plat::RectTransform> rectWin;
    plat::Ref<SpineUiLanguage> logoWin;
    plat::Ref<plat::ui::Image> fill;
    plat::Ref<plat::GameObject> gemGroup;
    plat::Ref<plat::ui::Text> goldText;
    plat::Ref<plat::ui::Text> gemText;
    plat::Ref<plat::GameObject> star;
    std::vector<plat::Ref<plat::GameObject>> listStory;
    std::vector<plat::Ref<plat::GameObject>> stars;
    std::vector<plat::Ref<plat::GameObject>> stars2;
    plat::Ref<plat::GameObject> noThanks;
    plat::Ref<plat::GameObject> before;
    plat::Ref<plat::GameObject> after;
    plat::Ref<plat::GameObject> buttonMap;
    plat::Ref<plat::GameObject> buttonReplay;
    plat::Ref<plat::GameObject> buttonNext;
    plat::Ref<plat::GameObject> buttonClaim;
    int _gold = 0;
    int _gem = 0;
    int totalStar = -1;

    // The rate dialog belongs to the platform services' screens; the panel asks for it here.
    plat::Signal<> rateRequested;

    // Pays the win (three times the coins and gems with x3Reward) and shows the paid view;
    // only the first call of an opening pays.
    void SetWin(bool x3Reward);
    void Watch();
    void NoThanks();
    void ActiveStar();

    // Stars of a story win: 1, +1 with at least 30 s left, +1 with enough hit points (or
    // members) left.
    static int StarsFor(int timeResult, bool moreThanHp);
    // Whether a story win at level shows the win interstitial: every unlockEvery-th level past
    // the first unlockEvery; 0 never, a negative value every level.
    static bool ShowsWinInterstitial(bool enabled, bool story, int level, int unlockEvery);
    // An amount as shown: never below 0 (a missing reward reads -1).
    static int Shown(int amount) { return amount < 0 ? 0 : amount; }

    // Builds the panel's views on an existing panel object and adds the controller.
    static PanelWinGameController& Build(plat::GameObject& panel);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool IsStory() const;
    void ShowAmounts();
    void EndCountdown();

    bool _paid = false;
    int _opening = 0;  // counts openings, so a late video answer finds its own
};

}  // namespace Base

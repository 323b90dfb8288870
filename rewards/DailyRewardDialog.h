#pragma once
// The login calendar: fourteen days paid one per calendar day on which the player claims, coins
// or gems on most days and a hero on the 7th and 14th claim. A missed day costs nothing: the
// next claim takes the next day. It is a panel of the home scene (not a stacked dialog) and
// hides the top bar while it is open; the home screen decides when it shows.
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class DailyDatabase;
class DailyEmpty;
class HomeScene;
namespace plat::ui {
class Button;
}

class DailyRewardDialog : public plat::Behaviour {
public:
    static constexpr const char* DAILY_REWARD_KEY_INDEX = "DAILY_GRAVVENDOR_REWARD_KEY_INDEX";
    static constexpr const char* DAILY_REWARD_KEY_CLAIM = "DAILY_GRAVVENDOR_REWARD_KEY_CLAIM";
    static constexpr const char* DAILY_REWARD_KEY_DATE_SAVE = "DAILY_GRAVVENDOR_REWARD_KEY_DATE_SAVE";
    static constexpr int kLastIndex = 13;

    std::shared_ptr<DailyDatabase> dailyDatabase;
    std::vector<plat::Ref<DailyEmpty>> dailyEmpties;  // the 14 day slots, in day order
    plat::Ref<plat::ui::Button> btn_claim;

    // 1: a new calendar day began since the last claim and days are left; 2: the same day,
    // nothing claimed today and days left; -1: nothing to claim. On a new day the claimed-today
    // flag is deleted.
    static int GetShowDaily();
    // The top bar hidden, the panel up and drawn, the claim button on when a day can be claimed.
    void Show();
    // Marks every day claimed, next or open and draws the slots.
    void Reload();
    // Claims the next day: the amount through the reward popup (with the video for three times),
    // the hero on the 7th and 14th; nothing when no day can be claimed or its record is missing.
    void Claim();
    // The close button: the top bar comes back and the panel goes a second later.
    void CloseDaily();
    // Removes an open panel a second later; nothing when it is not open.
    void Destroy();
    bool isOpen() const;

    static void Build(HomeScene& scene);

protected:
    void onStart() override;

private:
    void showTopBar();
    void refreshClaimButton();
};

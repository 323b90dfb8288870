#pragma once
// The shared reward popup. Its Reward panel shows a coin amount, a gem amount or both, may
// offer a video that doubles or triples them, and pays them when the player takes them with
// the claim or no-thanks button; closing it any other way (close button, back key) pays
// nothing. A panel of amounts already paid (setPaidCoin: a pack's grant pays its coins and
// gems itself) only shows them; its video, when it offers one, pays only the extra.
//
// A claim's reward waits in PendingRewards until it is taken: offer() records it (inside the
// claim's write group), taking it credits it and forgets it in one group, and closing the
// panel gives it up. offerPending() shows a reward left by an earlier run. Its Confirm panel asks to confirm a hero
// unlock for coins or gems (the hero pick is caller 100, the hero collection 101) or says coins or gems are short,
// offering the shop or a video worth 320 coins or 5 gems.
//
// Each setter opens a new panel that can be taken once: a second press, a press while it
// closes, or a video answer that arrives after the panel was closed or replaced pays nothing.
#include <functional>
#include <string>
#include <vector>

#include "core/Dialog.h"
#include "core/UnlockType.h"
#include "menus/HeroesSelectedManager.h"
#include "platform/app/Statics.h"
#include "platform/core/Ref.h"

namespace plat {
class LocalizedLabel;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace plat

class ResutlsDialog : public Dialog<ResutlsDialog> {
public:
    static constexpr int HERO_SELECTED = 100;
    static constexpr int HERO_MANAGER = 101;
    static constexpr int GIFT_ONLY_HOME = 102;
    static constexpr int kVideoCoins = 320;
    static constexpr int kVideoGems = 5;

    enum class TYPE_REWARD_X { NONE = 0, REWARD_X2 = 1, REWARD_X3 = 2 };
    enum class TYPE_RESULT_DIALOG { MESSENGER = 0, DATA = 1 };

    TYPE_RESULT_DIALOG type = TYPE_RESULT_DIALOG::DATA;
    plat::Ref<plat::LocalizedLabel> txt_infor;
    plat::Ref<plat::ui::Text> txt_coinNotEoungh;
    TYPE_REWARD_X type_reward_x = TYPE_REWARD_X::NONE;
    plat::Ref<plat::ui::Button> btn_Close;
    plat::Ref<plat::ui::Button> btn_gotShop;
    plat::Ref<plat::ui::Button> btn_confirm;
    plat::Ref<plat::ui::Button> btn_watchVideo;
    plat::Ref<plat::ui::Button> btn_RewardX3;
    plat::Ref<plat::ui::Button> btn_nothanks;
    plat::Ref<plat::GameObject> Reward;
    plat::Ref<plat::GameObject> Confirm;
    plat::Ref<plat::GameObject> childConfirm;
    plat::Ref<plat::GameObject> childNotEough;
    plat::Ref<plat::GameObject> coinGemImg;
    plat::Ref<plat::GameObject> coinImg;
    plat::Ref<plat::ui::Text> txt_all;
    plat::Ref<plat::ui::Text> txt_coin;
    plat::Ref<plat::ui::Text> txt_gem;
    plat::Ref<plat::LocalizedLabel> txt_reward;
    std::vector<std::string> spritesCoinGem{"icon_coin", "icon_gem"};
    int typeSence = -1;
    plat::Ref<HeroesSelectedManager> heroesSelectedManager;
    plat::Ref<plat::ui::Button> btn_claim;
    bool IsCoin = false;
    bool isHeroSelected = false;
    int coinUn = -1;
    int coinBonus = -1;
    int gemsUn = -1;
    int bonusGems = -1;
    bool isWatchVideo = false;
    // Run in the same store write as the credit of the panel's amounts (set after setResutltCoin;
    // a new panel forgets it).
    std::function<void()> onCredited;

    // Records coins and gems (0 or less: none) as a free pending reward of this road and shows
    // the popup for them, offering the video multiplier; without a popup the amounts go to the
    // wallet at once. Call it inside the write group that records the claim.
    static void offer(TYPE_REWARD_X typeReward, int coins, int gems, const char* road);
    // Records coins and gems as a pending reward of this road and gives its id (0: nothing to
    // record); free (the popup's close gives it up) or owed (paid whatever is pressed). Call it
    // inside the claim's write group, then offerPending(id) once the group is committed.
    static int owe(TYPE_REWARD_X typeReward, int coins, int gems, const char* road, bool owed = false);
    // Shows a pending reward: an owed one (and any hero it carries) is paid first, in one group
    // with its removal, and the panel only shows it; a free one waits for the player.
    static void offerPending(int id);
    // Once a run (the home screen's first start): the oldest pending reward left by an earlier
    // run, then the next each time the popup closes, until none is left. False when none.
    static bool offerPendingAtStart();
    // Pays an owed reward now (hero, coins, gems) and forgets it, in one group.
    static void payOwed(int id);
    // The Reward panel for these amounts; a negative amount or bonus means none.
    void setResutltCoin(TYPE_REWARD_X typeReward, int coin, int bonusCoin, int gems, int gemsBonus);
    // The Reward panel showing amounts the caller has paid already: no video, and taking or
    // closing it pays nothing more.
    void setPaidCoin(int coin, int bonusCoin, int gems, int gemsBonus);
    // The same with a video offer: the amounts are paid, the video pays the extra on claim.
    void setPaidCoin(TYPE_REWARD_X typeReward, int coin, int bonusCoin, int gems, int gemsBonus);
    // The pending reward the panel shows (0: none).
    int pendingId() const { return pendingId_; }
    // Whether the panel shown was paid before it opened.
    bool isPaid() const { return paid_; }
    // The confirm-unlock panel for a hero of this unlock type and price.
    void setCofirm(UnlockType unlockType, float valueUnlock, const std::string& nameCharacter, int typeScene);
    // The not-enough panel; mess is a localisation term.
    void setNotEnough(const std::string& mess, bool isCoin, int typescene);

    // Closing by any road gives up what the panel offered.
    void Close() override;

    // Button actions.
    void ClickedConfirm();
    void ClickedGoToShop();
    void ClickedWatchVideo();
    void WatchVideoX3();
    void NoThanks();

    // Whether the panel shown can still be taken (reset by every setter, spent by taking it).
    bool canTake() const { return armed_; }

    static void Build(plat::GameObject& root);

protected:
    void onCreate() override;

private:
    static bool offerLeftOver();
    static inline plat::ProcessStatic<bool> startOffered_{false};
    void InitResultCoin(int coin, int bonusCoin, int gems, int gemsBonus);
    int factor() const;
    void showPanel(bool reward);
    // Starts a new panel: earlier panels' pending video answers no longer count.
    void arm();

    bool bound_ = false;
    bool armed_ = false;
    bool paid_ = false;
    int pendingId_ = 0;
    bool startOffer_ = false;  // the panel is a reward left by an earlier run
    unsigned opening_ = 0;
};

#include "app/EveryScreenWalk.h"

#include <string>

#include "app/GameScenes.h"
#include "core/Utils.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/UiQuery.h"
#include "rewards/PackGrants.h"
#include "rewards/ShopManager.h"
#include "services/MarketingOrder.h"
#include "services/RateDialog.h"

namespace EveryScreenWalk {
namespace {

// What is up while each screen is shown, by object path.
constexpr const char* kHome = "HomeCanvas/btn_start";
constexpr const char* kSelectMode = "SelectModeCanvas/btn_Next";
constexpr const char* kHeroPick = "HeroesSelectedManager";
constexpr const char* kTopBack = "TopMenu/Bar/btn_back";

class Walk {
public:
    explicit Walk(const Options& o) : walk_(o, 30) {}

    int run() {
        if (!walk_.home()) return 1;
        expectUp("home", kHome);
        interfaceSwitch();
        screen("hero collection", "HomeCanvas/btn_heros", "HeroesManager", kHome);
        shop();
        spin();
        packOffer();
        quests();
        giftAndRemoveAds();
        screen("settings", "TopMenu/Bar/btn_setting", "SettingDialog", kHome);
        ratePrompt();
        screen("mode selection", "HomeCanvas/btn_start", kSelectMode, kHome, kTopBack);
        story();
        versus();
        tournament();
        training();
        // Last, as they leave the player richer (a locked hero's tap would ask otherwise).
        purchases();
        tenSpins();
        std::fprintf(walk_.out(), "walk: %s\n", failures_ == 0 ? "every screen opened and closed" : "screens failed");
        return failures_ == 0 ? 0 : 1;
    }

private:
    // Counts a failure unless the screen at path is up.
    bool expectUp(const char* name, const char* path) {
        const bool up = plat::ui::isShown(path);
        std::fprintf(walk_.out(), "%s: %s (frame %d)\n", name, up ? "shown" : "NOT SHOWN", walk_.frames());
        if (!up) ++failures_;
        if (up) walk_.reached(name);
        return up;
    }
    // Presses button and checks the screen at path is up.
    bool open(const char* name, const char* button, const char* path) {
        if (!walk_.press(button)) {
            ++failures_;
            return false;
        }
        const bool up = expectUp(name, path);
        if (up) walk_.hold();
        return up;
    }
    // Closes the screen on top the way a player does: the device back key for a dialog of the
    // stack, else the given button (the top bar's back button, a close button). The screen at
    // path goes and the one at under is up again.
    void close(const char* name, const char* path, const char* under, const char* button = nullptr) {
        if (button)
            walk_.press(button);
        else
            walk_.back();
        walk_.settle(30);
        const bool closed = !plat::ui::isShown(path) && plat::ui::isShown(under);
        std::fprintf(walk_.out(), "%s: %s %s\n", name, button ? button : "the back key",
                     closed ? "closes it" : "DOES NOT CLOSE IT");
        if (!closed) ++failures_;
    }
    void screen(const char* name, const char* button, const char* path, const char* under,
                const char* closeButton = nullptr) {
        if (open(name, button, path)) close(name, path, under, closeButton);
    }

    // F9 in the window: the first use shows the interface, the second hides it.
    void interfaceSwitch() {
        MarketingOrder* order = MarketingOrder::ofHome();
        if (!order) {
            std::fprintf(walk_.out(), "home: no interface switch\n");
            ++failures_;
            return;
        }
        order->SetOnOff();
        order->SetOnOff();
        walk_.settle(2);
        const bool hidden = !plat::ui::isShown(kHome) && plat::ui::isShown("HomeCanvas/Background");
        std::fprintf(walk_.out(), "home: the interface switch %s (frame %d)\n",
                     hidden ? "hides the interface" : "DOES NOT HIDE THE INTERFACE", walk_.frames());
        walk_.reached("home without its interface");
        walk_.hold();
        order->SetOnOff();
        walk_.settle(2);
        if (!hidden || !expectUp("home: the interface switch shows it again", kHome)) ++failures_;
    }

    void shop() {
        if (!open("shop", "HomeCanvas/btn_shop", "ShopManager")) return;
        const ShopManager* manager = ShopManager::Instance();
        for (int tab = 0; tab < 4; ++tab) {
            const std::string path = "ShopManager/Panel/tab" + std::to_string(tab);
            if (!walk_.press(path.c_str()) || !manager || manager->currentTab != tab) {
                std::fprintf(walk_.out(), "shop: tab %d NOT SHOWN\n", tab);
                ++failures_;
                continue;
            }
            std::fprintf(walk_.out(), "shop: tab %d shown\n", tab);
            walk_.reached(("shop: tab " + std::to_string(tab)).c_str());
            walk_.hold();
        }
        // A pack's Take asks the store first: its sheet, cancelled.
        if (walk_.press("ShopManager/Panel/tab0"))
            screen("shop: purchase sheet", "rectViewPackage/pack_daeful_pack/btn_take", "PurchaseSheet", "ShopManager",
                   "PurchaseSheet/Panel/btn_cancel");
        else
            ++failures_;
        close("shop", "ShopManager", kHome);
    }

    // The spin dialog, and its ten spins asked for without the gems: the message says so.
    void spin() {
        if (!open("spin dialog", "HomeCanvas/btn_spin", "SpinManager")) return;
        screen("spin dialog: not enough gems", "SpinManager/Panel/btn_spintoget", "MessengeDialog", "SpinManager");
        close("spin dialog", "SpinManager", kHome);
    }

    // What a player's claims and purchases open: the free gems' reward popup, gems bought
    // through the store's sheet (their popup) and a hero pack bought (its reveal). The gems pay
    // for ten spins next. (The login calendar's popup, with its video offer, comes at the start.)
    void purchases() {
        if (!open("shop: buying", "HomeCanvas/btn_shop", "ShopManager") || !walk_.press("ShopManager/Panel/tab2")) {
            ++failures_;
            return;
        }
        if (walk_.press("ShopManager/Panel/page2/btn_claimGems") &&
            expectUp("shop: free gems", "ResutlsDialog/Reward")) {
            walk_.hold();
            if (!walk_.press("ResutlsDialog/Reward/btn_claim")) ++failures_;
        } else {
            ++failures_;
        }
        if (buy("shop: gems bought", "page2/cell_bunch_of_gem/btn_take", "ResutlsDialog/Reward")) {
            walk_.hold();
            close("shop: gems bought", "ResutlsDialog/Reward", "ShopManager");
        }
        if (walk_.press("ShopManager/Panel/tab0") &&
            buy("shop: pack reveal", "rectViewPackage/pack_daeful_pack/btn_take", "RewardPackUnlock/Panel/btn_Claim")) {
            walk_.hold();
            close("shop: pack reveal", "RewardPackUnlock", "ShopManager", "RewardPackUnlock/Panel/btn_Claim");
        }
        close("shop", "ShopManager", kHome);
    }
    // Take, then Buy on the store's sheet; what it opens is up once the store has answered.
    bool buy(const char* name, const char* take, const char* path) {
        if (!walk_.press(take) || !walk_.press("PurchaseSheet/Panel/btn_buy")) {
            ++failures_;
            return false;
        }
        walk_.settle(180);  // the store's answer, then a pack's cards turned over one by one
        return expectUp(name, path);
    }

    // Ten spins paid with gems: the panel turns its slots over, then offers its video.
    void tenSpins() {
        if (!open("spin dialog", "HomeCanvas/btn_spin", "SpinManager")) return;
        if (walk_.press("SpinManager/Panel/btn_spintoget")) {
            walk_.settle(400);
            if (expectUp("spin dialog: ten spins", "RewardSpin/Slots")) {
                walk_.hold();
                // Its no-thanks shows once the video offer's time has run; it takes the spins.
                walk_.settle(240);
                if (!walk_.press("RewardSpin/Slots/btn_nothanks")) ++failures_;
            }
        } else {
            ++failures_;
        }
        close("spin dialog", "SpinManager", kHome);
    }

    // The first pack offer on the home screen.
    void packOffer() {
        for (const char* cell : {"HomeCanvas/pack_spooder_pack", "HomeCanvas/pack_steelman_pack",
                                 "HomeCanvas/pack_convenit_pack", "HomeCanvas/pack_megaheros_pack"})
            if (plat::ui::isShown(cell)) {
                screen("pack offer", cell, "PackDialog", kHome);
                return;
            }
        std::fprintf(walk_.out(), "pack offer: no offer on the home screen\n");
        ++failures_;
    }

    // The quest dialog on its daily tab, then its achievement tab.
    void quests() {
        if (!open("quests", "HomeCanvas/btn_quest", "QuestManager")) return;
        if (!walk_.press("QuestManager/Panel/TabAchiment")) {
            ++failures_;
        } else {
            std::fprintf(walk_.out(), "quests: achievement tab shown\n");
            walk_.reached("quests: achievement tab");
            walk_.hold();
        }
        close("quests", "QuestManager", kHome);
    }

    // The home gift's dialog while the gift is there to take, and the remove-ads offer while
    // ads are not removed (each looked at, not taken).
    void giftAndRemoveAds() {
        if (Utils::GetDataBool(PackGrants::kGiftKey, false))
            std::fprintf(walk_.out(), "gift: given already (the home button is off)\n");
        else
            screen("gift", "HomeCanvas/btn_gift", "GiftOnlyHomeDialog", kHome);
        if (plat::ui::isShown("HomeCanvas/btn_removeads"))
            screen("remove ads", "HomeCanvas/btn_removeads", "RemoveAdsDialog", kHome);
        else
            std::fprintf(walk_.out(), "remove ads: owned (the home button is off)\n");
    }

    // Opened as the fight's win panel asks for it (every fifth dismissed win panel).
    void ratePrompt() {
        RateDialog* rate = RateDialog::Instance();
        if (rate) rate->Show();
        walk_.settle(30);
        if (expectUp("rate prompt", "RateDialog")) {
            walk_.hold();
            close("rate prompt", "RateDialog", kHome);
        }
    }

    // Play (unless mode selection is up), a mode tab and Next; a failed press counts.
    bool toMode(const char* tab) {
        const bool on = (plat::ui::isShown(kSelectMode) || walk_.press("HomeCanvas/btn_start")) && walk_.press(tab) &&
                        walk_.press("SelectModeCanvas/btn_Next");
        if (!on) ++failures_;
        return on;
    }

    void story() {
        if (!toMode("SelectModeCanvas/tabStory")) return;
        // A player's first story Next shows the hero pick; the next one opens the map.
        if (plat::ui::isShown(kHeroPick)) {
            expectUp("story: hero pick", kHeroPick);
            walk_.hold();
            close("story: hero pick", kHeroPick, kSelectMode, kTopBack);
            if (!walk_.press("SelectModeCanvas/btn_Next")) ++failures_;
        }
        if (!expectUp("story: map", "StoryManager")) return;
        walk_.hold();
        // A player's first map shows how it works over it.
        if (plat::ui::isShown("StoryManager/TutorialStory")) {
            expectUp("story: the map's tutorial", "StoryManager/TutorialStory");
            walk_.hold();
            close("story: the map's tutorial", "StoryManager/TutorialStory", "StoryManager",
                  "StoryManager/TutorialStory/btn_close");
        }
        screen("story: level dialog", "StoryManager/Levels/level_1", "ResultStoryDialog", "StoryManager",
               "ResultStoryDialog/Panel/btn_Close");
        close("story: map", "StoryManager", kSelectMode, kTopBack);
    }

    void versus() {
        if (!toMode("SelectModeCanvas/tabVersus")) return;
        if (!expectUp("versus: select", "VersusManagerUI")) return;
        walk_.hold();
        // A locked hero of the grid's first row opens the dialog that says how to get it.
        screen("versus: locked hero", "VersusManagerUI/vScroller/Content/Cell 0 to 4/Hero4", "UnlockCharacterVersus",
               "VersusManagerUI", "UnlockCharacterVersus/Panel/btn_nothanks");
        // The player's side takes the hero under the cursor; the CPU's Fight opens the boosts.
        if (walk_.press("VersusManagerUI/btn_pick"))
            screen("versus: boost dialog", "VersusManagerUI/btn_Fight", "DialogPowerUp", "VersusManagerUI",
                   "DialogPowerUp/Panel/btn_Close");
        else
            ++failures_;
        close("versus: select", "VersusManagerUI", kSelectMode, kTopBack);
    }

    void tournament() {
        if (!toMode("SelectModeCanvas/tabTournament")) return;
        // A saved bracket opens at once; otherwise the hero pick comes first and its Fight
        // draws the bracket.
        if (!plat::ui::isShown("TournamentManagerUI")) {
            if (!expectUp("tournament: hero pick", kHeroPick)) return;
            walk_.hold();
            if (!walk_.press("HeroesSelectedManager/btn_fight")) {
                ++failures_;
                return;
            }
        }
        if (expectUp("tournament: bracket", "TournamentManagerUI")) {
            walk_.hold();
            close("tournament: bracket", "TournamentManagerUI", kSelectMode, kTopBack);
        }
    }

    // The hero pick's Fight starts a training fight; the walk then comes back home.
    void training() {
        if (!toMode("SelectModeCanvas/tabTranining") || !expectUp("training: hero pick", kHeroPick)) return;
        walk_.hold();
        if (!walk_.press("HeroesSelectedManager/btn_fight")) {
            ++failures_;
            return;
        }
        while (walk_.timeLeft() && walk_.scenes().activeScene().name != GameScenes::kInGameName) walk_.step();
        const bool fight = walk_.scenes().activeScene().name == GameScenes::kInGameName;
        std::fprintf(walk_.out(), "training: Fight %s (frame %d)\n", fight ? "starts a fight" : "STARTS NO FIGHT",
                     walk_.frames());
        if (!fight) ++failures_;
        // The fight's controls and bars, once its opening banner has gone.
        if (fight) {
            walk_.settle(200);
            walk_.reached("training: fight");
        }
        walk_.hold();
        walk_.scenes().load(GameScenes::kHomeName);
        if (!walk_.untilHome()) ++failures_;
    }

    ScreenWalk walk_;
    int failures_ = 0;
};

}  // namespace

int run(const Options& options) {
    Walk walk(options);
    return walk.run();
}

}  // namespace EveryScreenWalk

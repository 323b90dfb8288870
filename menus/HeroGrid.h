#pragma once
// The part both hero screens share (the hero pick and the hero collection): the grid of five
// heroes per row (owned heroes first) on a recycling list, the shown hero's stat card and
// animated figure, and the unlock area, which shows exactly one control for the shown hero's
// unlock type. It also holds the unlock rules both screens follow: the price popups, the
// charge and unlock of a bought hero, and the rewarded-video count toward a video hero.
//
// Prices are whole numbers (the hero table refuses others); the affordability check and the
// charge use the same integer, PriceOf.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/IndexInformation.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollListDelegate.h"

class InforCharacter;
class HeroRow;
class HeroesSelectedManager;
class SpinManager;

namespace plat {
class LocalizedLabel;
class SkeletonGraphic;
class Template;
namespace ui {
class ScrollList;
class Text;
}  // namespace ui
}  // namespace plat

class HeroGrid : public plat::Behaviour, public plat::ui::ScrollListDelegate {
public:
    static constexpr const char* kSelectedSprite = "hero_selected";

    int numberOfCellsPerRow = 5;
    float rowHeight = 137.2f;
    const plat::Template* rowTemplate = nullptr;
    plat::Ref<plat::ui::ScrollList> vScroller;
    plat::Ref<plat::SkeletonGraphic> skeletonGraphic;
    plat::Ref<InforCharacter> inforHeros;
    plat::Ref<plat::LocalizedLabel> txt_Unlock;
    plat::Ref<plat::ui::Button> btn_unlocked;
    plat::Ref<plat::ui::Button> btn_coin;
    plat::Ref<plat::ui::Button> btn_Gems;
    plat::Ref<plat::ui::Button> btn_watchVideo;
    plat::Ref<plat::ui::Button> btn_spineUnlocked;
    plat::Ref<plat::ui::Button> btn_unlockbydailyReward;
    plat::Ref<plat::ui::Text> txt_Coin;
    plat::Ref<plat::ui::Text> txt_Gems;
    plat::Ref<plat::LocalizedLabel> txt_Watch;
    plat::Ref<plat::ui::Text> txt_SpinUnlocked;

    std::vector<IndexInformation*> listHeros;
    IndexInformation* currentInfor = nullptr;
    // Fills a row made for the grid with the hero list and the index of its first hero.
    std::function<void(HeroRow& row, int startingIndex)> fillRow;

    // The icon of an unlock type on a locked slot.
    static std::string typeSprite(UnlockType type);
    // The price of a coin or gem hero as the whole number that is checked and charged.
    static int PriceOf(const IndexInformation& record);

    // The record of state in listHeros, or null.
    IndexInformation* find(CharacterState state) const;
    // currentInfor = the record of state; hides the figure, fills the stat card and reveals the
    // figure once it has loaded. False when the hero is not listed.
    bool showHero(CharacterState state);
    // The unlock area for type: false for a type that has no control of its own (coming
    // soon, gift), which leaves the area as it was.
    bool InitButton(UnlockType type);
    // The grid: a full reload (registering as the list's source) or a refresh of the rows shown.
    void reloadGrid(bool fullReload);

    // The coin or gem button: the confirmation when the price is affordable, else the
    // not-enough popup, for caller callerId (the hero pick hands itself over as pick).
    void openPricePopup(int callerId, HeroesSelectedManager* pick);
    // Takes the price of the shown coin or gem hero and unlocks it, the wallet and the unlock
    // saved in one write group; false (nothing changed) for an owned hero, another type or
    // a price above the wallet.
    bool chargeAndUnlock() { return currentInfor && chargeAndUnlock(*currentInfor); }
    // The same for any coin or gem hero record (the versus select's locked-hero dialog).
    static bool chargeAndUnlock(IndexInformation& record);
    // The confirm of a price popup: chargeAndUnlock and the celebration of the hero bought;
    // the hero, or nothing when nothing was bought.
    std::optional<CharacterState> buyShown();
    // One rewarded video toward the shown video hero: the count goes up and is stored; at the
    // target (or above) the hero is unlocked. done(unlocked) runs after an earned video; a
    // video that did not load shows the not-loaded message.
    void watchVideo(std::function<void(bool unlocked)> done);
    // The same for any video hero; done runs after an earned video.
    static void watchVideo(CharacterState hero, std::function<void(bool unlocked)> done);
    // The spin dialog over the hero screen for a shown hero that is still locked, with back
    // returning to backId; fromPick tells the dialog that the hero pick opened it. The dialog
    // shown, or null (nothing shown) for an owned hero or without a spin dialog.
    SpinManager* openSpin(int backId, bool fromPick) { return openSpin(currentInfor, backId, fromPick); }
    // The same for any hero record (the versus select's locked-hero dialog).
    static SpinManager* openSpin(const IndexInformation* record, int backId, bool fromPick);
    // The shop tab for the shown hero's currency (2 gems, 1 coins); nothing for other types.
    void gotoShop();
    // Shows the celebration of a hero just obtained.
    static void celebrate(CharacterState hero);

    int numberOfCells(plat::ui::ScrollList& list) override;
    float cellViewSize(plat::ui::ScrollList& list, int dataIndex) override;
    plat::ui::ScrollCell* cellView(plat::ui::ScrollList& list, int dataIndex) override;

    // A button's tap calls fn on screen while the screen lives.
    template <class Screen>
    static void bindTo(const plat::Ref<plat::ui::Button>& button, Screen& screen, void (Screen::*fn)()) {
        plat::ui::Button* b = button.get();
        if (!b) return;
        b->onClick.connect([self = plat::Ref<Screen>(&screen), fn] {
            if (Screen* s = self.get()) (s->*fn)();
        });
    }
    // The coin, gem, video and spin controls call the screen's operations.
    template <class Screen>
    void bindUnlockArea(Screen& screen, void (Screen::*coin)(), void (Screen::*gems)(), void (Screen::*video)(),
                        void (Screen::*spin)()) {
        bindTo(btn_coin, screen, coin);
        bindTo(btn_Gems, screen, gems);
        bindTo(btn_watchVideo, screen, video);
        bindTo(btn_spineUnlocked, screen, spin);
    }

    // The figure, stat card, grid viewport, heading and unlock area under root.
    static HeroGrid& Build(plat::GameObject& root, const plat::Template* rowTemplate, float rowHeight);

private:
    void showOnly(plat::ui::Button* control);
};

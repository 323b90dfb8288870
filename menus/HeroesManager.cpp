/*
 * Runs the hero collection screen on top of a HeroGrid. Show reloads the list and selects its
 * first hero; the grid's unlock buttons then lead to a price popup, a rewarded video or the spin
 * dialog. When one of these unlocks a hero, the screen fetches the list from RootManager again, so
 * the counter and the rows follow. Callbacks that outlive a call hold a Ref to the dialog and do
 * nothing once it is gone.
 */
#include "menus/HeroesManager.h"

#include <algorithm>

#include "core/AnimationDialogEffector.h"
#include "core/AudioManager.h"
#include "core/DataUtils.h"
#include "core/RootManager.h"
#include "menus/GroupHerosCell.h"
#include "menus/HeroGrid.h"
#include "menus/TopMenu.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Resources.h"
#include "platform/core/Template.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollList.h"
#include "rewards/SpinManager.h"

namespace {
void click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Clicked();
}
}  // namespace

void HeroesManager::onCreate() {
    Dialog<HeroesManager>::onCreate();
    // The base onCreate runs first, since the object may already be on its way to destruction
    // afterwards; in that case nothing is bound.
    if (bound_ || gameObject().destroying()) return;
    bound_ = true;
    plat::Ref<HeroesManager> self(this);
    if (HeroGrid* g = grid.get()) {
        g->bindUnlockArea(*this, &HeroesManager::ButtonPriceCoin, &HeroesManager::ButtonGems,
                          &HeroesManager::WatchVideoUnlocked, &HeroesManager::ButtonBuySpin);
        g->fillRow = [self](HeroRow& row, int start) {
            HeroesManager* d = self.get();
            HeroGrid* owner = d ? d->grid.get() : nullptr;
            // The cast holds because Build gives the grid the template at kRowPath, which
            // registerTemplates makes with GroupHerosCell::Build.
            if (owner) static_cast<GroupHerosCell&>(row).SetData(owner->listHeros, start);
        };
    }
}

void HeroesManager::onStart() { Reload(false, 0); }

void HeroesManager::Show() {
    Dialog<HeroesManager>::Show();
    Reload(false, 0);
    HeroGrid* g = grid.get();
    if (!g) return;
    // An empty list selects CharacterState::None.
    const CharacterState first = g->listHeros.empty() ? CharacterState::None : g->listHeros.front()->id;
    indexPlayerCheck = first;
    OnButtonClick(first, false);
    g->reloadGrid(false);
}

void HeroesManager::Close() {
    Dialog<HeroesManager>::Close();
    // The action is moved out and the member cleared before the call, so it runs once and may
    // itself set a new close action without losing it.
    std::function<void()> action = std::move(_OnCompleteClose);
    _OnCompleteClose = nullptr;
    if (action) action();
}

// Counts the records whose unlock type is None; a missing grid counts as zero.
int HeroesManager::ownedCount() const {
    const HeroGrid* g = grid.get();
    if (!g) return 0;
    return static_cast<int>(std::count_if(g->listHeros.begin(), g->listHeros.end(),
                                          [](const IndexInformation* r) { return r->unlockType == UnlockType::None; }));
}

int HeroesManager::listedCount() const {
    const HeroGrid* g = grid.get();
    return g ? static_cast<int>(g->listHeros.size()) : 0;
}

// isReload = true refreshes the visible rows alone, while false asks the grid for a full reload.
// countSelect is a hero index that sets the row to scroll to.
void HeroesManager::Reload(bool isReload, int countSelect) {
    HeroGrid* g = grid.get();
    if (!g) return;
    // The list is replaced before the counter and the grid are updated, as both read listHeros.
    if (RootManager* root = RootManager::Instance()) g->listHeros = root->GetListToHeros();
    if (auto* counter = g->txt_Unlock.get()) {
        counter->setTerm("HEROCOLLECTED");
        counter->setParameters(
            {{"HEROUNLOCKED", std::to_string(ownedCount())}, {"MAXHERO", std::to_string(listedCount())}});
    }
    g->reloadGrid(!isReload);
    // A jump still waiting from an earlier call is stopped, so two reloads in a row do not both
    // scroll.
    if (jumping) stopRoutine(jumping);
    jumping = {};
    const int per = g->numberOfCellsPerRow > 0 ? g->numberOfCellsPerRow : 1;
    const int row = countSelect / per;
    // At five per row, index 23 is in row 4 and passes 3, one row earlier, while index 19 is in
    // row 3 and passes -1. An inactive dialog starts no jump.
    if (gameObject().activeInHierarchy()) jumping = startRoutine(JumEnumerator(row > 3 ? row - 1 : -1));
}

plat::Routine HeroesManager::JumEnumerator(int jumto) {
    // Waits one frame after the reload, then fetches the grid and the list afresh because either
    // may be gone.
    co_await plat::wait::nextFrame();
    if (HeroGrid* g = grid.get())
        if (plat::ui::ScrollList* list = g->vScroller.get())
            list->jumpToDataIndex(jumto, 0, 0, true, vScrollerTweenTime, vScrollerTweenType);
    jumping = {};
}

// The selection event is emitted before the lookup, so listeners hear of a hero that is not listed
// too. The unlock area changes for a listed hero alone.
void HeroesManager::OnButtonClick(CharacterState character, bool) {
    click();
    onSelectedChangeDelegate->emit(character);
    HeroGrid* g = grid.get();
    if (!g || !g->showHero(character)) return;
    InitButton(g->currentInfor->unlockType);
}

void HeroesManager::InitButton(UnlockType type) {
    if (HeroGrid* g = grid.get()) g->InitButton(type);
}

void HeroesManager::ButtonPriceCoin() {
    click();
    if (HeroGrid* g = grid.get()) g->openPricePopup(101, nullptr);
}

// The same path serves gems, since openPricePopup takes the currency from the shown record.
void HeroesManager::ButtonGems() { ButtonPriceCoin(); }

// Updates the screen after a completed purchase alone; a refused one leaves the buttons and the
// counter as they are.
void HeroesManager::ConfirmHeros() {
    click();
    HeroGrid* g = grid.get();
    if (!g || !g->buyShown()) return;
    InitButton(UnlockType::None);
    Reload(false, 0);
}

void HeroesManager::GotoShop() {
    click();
    if (HeroGrid* g = grid.get()) g->gotoShop();
}

void HeroesManager::WatchVideoUnlocked() {
    click();
    HeroGrid* g = grid.get();
    if (!g || !g->currentInfor) return;
    // The id is copied because another hero may be on show by the time the video ends.
    const CharacterState hero = g->currentInfor->id;
    plat::Ref<HeroesManager> self(this);
    g->watchVideo([self, hero](bool unlocked) {
        HeroesManager* d = self.get();
        if (!d) return;
        if (unlocked) {
            HeroGrid::celebrate(hero);
            d->Reload(false, 0);
        }
        HeroGrid* owner = d->grid.get();
        // The area is redrawn if the same hero is still shown, which also updates the watched
        // count after a video that did not yet unlock it.
        if (owner && owner->currentInfor && owner->currentInfor->id == hero)
            d->InitButton(owner->currentInfor->unlockType);
    });
}

void HeroesManager::ButtonBuySpin() {
    click();
    HeroGrid* g = grid.get();
    SpinManager* spin = g ? g->openSpin(107, false) : nullptr;
    if (!spin) return;
    plat::Ref<HeroesManager> self(this);
    // The spin dialog may have changed the shown hero's state, so closing it redraws the unlock
    // area and the list.
    spin->OnClose = [self] {
        if (HeroesManager* d = self.get()) d->refreshShown();
    };
}

void HeroesManager::refreshShown() {
    HeroGrid* g = grid.get();
    if (!g || !g->currentInfor) return;
    InitButton(g->currentInfor->unlockType);
    Reload(false, 0);
}

// Must run before Build, which loads the row template from the same path.
void HeroesManager::registerTemplates() {
    plat::Resources::add(kRowPath, plat::Template::makeUi("Row", GroupHerosCell::Build));
}

void HeroesManager::Build(plat::GameObject& root) {
    auto& group = root.addComponent<plat::ui::CanvasGroup>();
    root.addComponent<AnimationDialogEffector>().canvasGroup = &group;
    root.rectTransform()->setSizeDelta({1920, 1080});
    root.addComponent<plat::ui::Image>("panel_heroes");
    // The grid is built before the dialog component is added, and the dialog receives it through
    // the grid reference below.
    HeroGrid& g = HeroGrid::Build(root, plat::Resources::load(kRowPath), kRowHeight);
    auto& heroes = root.addComponent<HeroesManager>();
    heroes.grid = &g;
    heroes.usingAddStack = true;
    heroes.usingBack = true;
    heroes.isTopBar = true;
    heroes.isButtonBack = true;
    heroes.title = TopMenu::key_ChangHero;
}

/*
 * Drives the home screen and its way into the game modes. onStart sends a player without the
 * tutorial flag to the tutorial; otherwise it sets up canvases, buttons, badges and offers, and
 * routeBack reopens a mode panel if DataUtils::keyPopup_Back asks for one. Three canvas groups,
 * for home, mode selection and the mode panel, replace one another through fades whose completions
 * switch the old group off and give the new one input. Dialogs that hide the home canvas get a
 * close callback that turns it on again, and offer cells follow the saved flags read by
 * LoadPackage.
 */
#include "menus/HomeMenu.h"

#include "core/AudioManager.h"
#include "core/DataUtils.h"
#include "core/MessengeDialog.h"
#include "core/RootManager.h"
#include "core/ScreenLink.h"
#include "core/Utils.h"
#include "menus/HeroesManager.h"
#include "menus/HeroesSelectedManager.h"
#include "menus/ModeManagerUI.h"
#include "menus/SelectModeUI.h"
#include "menus/TopMenu.h"
#include "menus/TopMenuEmpty.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "rewards/DailyRewardDialog.h"
#include "rewards/GiftOnlyHomeDialog.h"
#include "rewards/NotifilecationUI.h"
#include "rewards/PackDialog.h"
#include "rewards/QuestManager.h"
#include "rewards/RemoveAdsDialog.h"
#include "rewards/ResutlsDialog.h"
#include "rewards/ShopManager.h"
#include "rewards/SpinManager.h"
#include "services/HandleFireBase.h"
#include "services/PlayCloudDataManager.h"

namespace {

// So short that a fade is over almost at once; what counts is the completion step, which finishes
// the switch between groups.
constexpr float kFade = 0.001f;

void click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Clicked();
}

// The two input flags change together: with only interactable off, an invisible group could still
// catch touches meant for what lies beneath it.
void setGroup(plat::ui::CanvasGroup* g, float alpha, bool input) {
    if (!g) return;
    g->setAlpha(alpha);
    g->setInteractable(input);
    g->setBlocksRaycasts(input);
}

void setInput(plat::ui::CanvasGroup* g, bool input) {
    if (!g) return;
    g->setInteractable(input);
    g->setBlocksRaycasts(input);
}

void activate(plat::ui::CanvasGroup* g, bool on) {
    if (g) g->gameObject().setActive(on);
}

// Hidden: inactive or faded out.
bool hidden(const plat::ui::CanvasGroup* g) { return !g || !g->gameObject().activeSelf() || g->alpha() <= 0; }

// A fade whose completion runs only while the group still exists.
void fadeTo(plat::ui::CanvasGroup* g, float alpha, std::function<void(plat::ui::CanvasGroup&)> done) {
    // Without a group no fade starts and done is not called, so nothing that must happen in every
    // case may be placed in done.
    if (!g) return;
    plat::Ref<plat::ui::CanvasGroup> ref(g);
    plat::tween::fade(*g, alpha, kFade).onComplete([ref, done = std::move(done)] {
        if (plat::ui::CanvasGroup* group = ref.get()) done(*group);
    });
}

}  // namespace

SelectModeUI* HomeMenu::selectModeUI() const {
    plat::ui::CanvasGroup* g = selectModeCanvas.get();
    return g ? g->gameObject().getComponent<SelectModeUI>() : nullptr;
}

void HomeMenu::onEnable() {
    if (RootManager* root =
            RootManager::Require("HomeMenu: no RootManager; the loading scene builds it before the home scene"))
        root->mHomeMenu = this;
    // This link, the RootManager's pointer and the hook below are process-wide, so onDisable takes
    // back what is set here.
    ScreenLink<HomeOffers>::set(this);
    MessengeDialog::hideHeroPick = [self = plat::Ref<HomeMenu>(this)] {
        if (!self || !self->modeManagerUI) return;
        if (HeroesSelectedManager* pick = self->modeManagerUI->heroesSelectedManager.get())
            pick->gameObject().setActive(false);
    };
}

void HomeMenu::onDisable() {
    // Cleared only while it still points here: if another home screen has registered itself in the
    // meantime, its pointer must survive this one's shutdown.
    if (RootManager* root = RootManager::Instance(); root && root->mHomeMenu == this) root->mHomeMenu = nullptr;
    ScreenLink<HomeOffers>::clear(this);
    MessengeDialog::hideHeroPick = {};
}

void HomeMenu::onStart() {
    RootManager* root = RootManager::Instance();
    // Depends on onEnable having registered this screen with the RootManager first.
    if (root && root->mHomeMenu) root->InitDataCharacter();
    TopMenu* top = TopMenu::Instance();

    // This branch returns before bindButtons, so the home buttons stay unconnected while the
    // tutorial scene loads, and the canvas is made invisible and closed to input.
    if (!Utils::GetDataBool(kTutorialKey, false)) {
        if (top) top->Hide();
        wentToTutorial_ = true;
        if (root) root->LoadScene(2);
        setGroup(homeCanvas.get(), 0, false);
        // With this flag set, the next home start may already offer the login calendar;
        // showDialyReward skips the offer on a start that finds it unset.
        Utils::SetDataBool(kInstallKey, true);
        Utils::SetDataBool(kInstall116Key, true);
        if (HandleFireBase* analytics = HandleFireBase::Instance()) analytics->LogEventWithString("TUTORIAL_START");
        return;
    }

    activate(homeCanvas.get(), true);
    // Alpha and input are set outright, so the screen starts from a known state whatever the scene
    // was saved with.
    setGroup(homeCanvas.get(), 1, true);
    activate(selectModeCanvas.get(), false);
    activate(modeCanvas.get(), false);

    NotifilecationUI* badges = notifilecationUI.get();
    if (badges) badges->InitNotifilecation();
    bindButtons();
    if (badges && root) badges->NotifilecationQuest(root->CheckAniment());

    if (top) {
        top->topMenuEmpties = topMenuEmpties;
        top->setCoin();
        top->setGem();
    }

    LoadPackage();
    UpdateRemoveAds();
    // Has to come before routeBack, which checks whether the calendar is open when it decides on
    // the top bar's look.
    showDialyReward();
    // A reward a claim owed when the game last stopped comes first, over everything else.
    ResutlsDialog::offerPendingAtStart();
    if (AudioManager* audio = AudioManager::Instance()) audio->MusicMenu();

    routeBack();

    GiftOnlyHomeDialog::endIfOwned();
    // The button and its badge follow this one flag: a claimed gift can't be pressed and shows no
    // badge.
    const bool giftClaimed = Utils::GetDataBool(kGiftKey, false);
    if (auto* gift = btn_gift.get()) gift->setInteractable(!giftClaimed);
    if (badges) badges->NotifilecationGift(!giftClaimed);

    if (root) root->NotificationChecked();
}

// Reopens the panel named by keyPopup_Back and then sets the key to -1, so a return is served
// once. With 1, for example, the mode becomes STORY and the map title and mode panel are shown;
// the next home start finds -1, reopens nothing and gives the bar its home look. A key of 0 is
// left as it is.
void HomeMenu::routeBack() {
    TopMenu* top = TopMenu::Instance();
    const int back = DataUtils::keyPopup_Back;
    ModeManagerUI* modes = modeManagerUI.get();
    // Tells the end of the method that the bar already carries a panel's title, which
    // restoreHomeLook would replace with the home one.
    bool reopened = false;
    auto reopen = [&](const std::string& titleKey, int whenBack) {
        if (top) {
            top->Show();
            top->SetAbstractBehaviour(this, nullptr, whenBack);
            top->SetDialog(nullptr, titleKey, DataUtils::TypeBack::SCENE);
        }
        showMode();
        if (modes) modes->showMode();
        reopened = true;
    };
    switch (back) {
        case 0:
            break;
        case 1:
            if (modes) {
                // Set before reopen, so the mode panel's showMode runs with the right mode in
                // place. Training below does the same, while versus and tournament keep the
                // current mode.
                DataUtils::type_mode = DataUtils::TYPE_MODE::STORY;
                reopen(TopMenu::key_Map, TopMenu::INDEX_HOME);
            }
            DataUtils::keyPopup_Back = -1;
            break;
        case 2:
            if (modes) reopen(TopMenu::key_VERSUS, TopMenu::INDEX_HOME);
            DataUtils::keyPopup_Back = -1;
            break;
        case 3:
            reopen(TopMenu::key_Tournament, TopMenu::INDEX_TOURNAMENT);
            DataUtils::keyPopup_Back = -1;
            break;
        case 4:
            DataUtils::type_mode = DataUtils::TYPE_MODE::TRANINING;
            reopen(TopMenu::key_ChangHero, TopMenu::INDEX_HOME);
            DataUtils::keyPopup_Back = -1;
            break;
        default:
            DataUtils::keyPopup_Back = -1;
            break;
    }
    // No panel reopened: the bar takes its home look again (a fight or the tutorial hid it),
    // unless the login calendar is up: it keeps the bar hidden until it closes or pays.
    const DailyRewardDialog* daily = dailyRewardDialog.get();
    if (!reopened && !(daily && daily->isOpen())) restoreHomeLook();
}

void HomeMenu::restoreHomeLook() {
    TopMenu* top = TopMenu::Instance();
    if (!top) return;
    top->SetAbstractBehaviour(this, nullptr, TopMenu::INDEX_HOME);
    top->SetDialog(nullptr, TopMenu::key_home, DataUtils::TypeBack::DIALOG);
    top->ToHome();
}

// Connecting adds a listener and nothing here removes one, so a second call would make each button
// act twice; onStart calls it once. Closures that need this screen hold a Ref and check it, since
// a button or dialog may call them after the screen is gone.
void HomeMenu::bindButtons() {
    plat::Ref<HomeMenu> self(this);
    auto bind = [](const plat::Ref<plat::ui::Button>& button, std::function<void()> action) {
        if (auto* b = button.get()) b->onClick.connect(std::move(action));
    };
    // One loop connects two buttons: true goes to btn_quest and false to btn_achiment, and the
    // same value later picks the list in showQuest.
    for (const bool daily : {true, false})
        bind(daily ? btn_quest : btn_achiment, [self, daily] {
            click();
            if (HomeMenu* home = self.get()) home->showQuest(daily);
        });
    bind(btn_gift, [] {
        click();
        if (GiftOnlyHomeDialog* gift = GiftOnlyHomeDialog::Instance()) gift->Show();
    });
    bind(btn_removeads, [] {
        click();
        if (RemoveAdsDialog* removeAds = RemoveAdsDialog::Instance()) removeAds->Show();
    });
    for (PackOffer& offer : packOffers) {
        // Copied so that the closure doesn't hold a reference into packOffers.
        const LocalPriceInapp::KEY_INAPP pack = offer.pack;
        bind(offer.button, [self, pack] {
            click();
            if (HomeMenu* home = self.get()) home->BuyPackage(pack);
        });
    }

    bind(btn_spin, [self] {
        click();
        HomeMenu* home = self.get();
        SpinManager* spin = SpinManager::Instance();
        if (TopMenu* top = TopMenu::Instance()) top->SetDialog(spin, TopMenu::key_SPIN, DataUtils::TypeBack::DIALOG);
        // Leaves before the canvas is hidden: without a dialog there would be no close callback to
        // bring it back. The shop, hero and quest openings keep the same order.
        if (!spin || !home) return;
        spin->Show();
        spin->OnCompleteClose = [self] {
            if (HomeMenu* h = self.get()) activate(h->homeCanvas.get(), true);
        };
        activate(home->homeCanvas.get(), false);
    });
    bind(btn_shop, [self] {
        click();
        HomeMenu* home = self.get();
        ShopManager* shop = ShopManager::Instance();
        if (TopMenu* top = TopMenu::Instance()) top->SetDialog(shop, TopMenu::key_SHOP, DataUtils::TypeBack::DIALOG);
        if (!shop || !home) return;
        shop->Show();
        shop->setTab(0);
        // Once: the shop may later open over a screen that hides the home canvas.
        shop->OnCloseComplete = [self, shopRef = plat::Ref<ShopManager>(shop)] {
            // Assigning OnCloseComplete may destroy the closure that is running, captures
            // included. The Ref is therefore copied to the stack first, and self must not be read
            // after the assignment.
            const plat::Ref<HomeMenu> owner = self;  // the closure is replaced below
            if (ShopManager* s = shopRef.get()) s->OnCloseComplete = [] {};
            if (HomeMenu* h = owner.get()) activate(h->homeCanvas.get(), true);
        };
    });
    bind(btn_heros, [self] {
        click();
        HomeMenu* home = self.get();
        if (!home) return;
        // Opening the collection counts as having seen the news, so the badge goes even if the
        // dialog turns out to be missing.
        if (NotifilecationUI* badges = home->notifilecationUI.get()) badges->NotifilecationHero(false);
        HeroesManager* heroes = HeroesManager::Instance();
        if (TopMenu* top = TopMenu::Instance())
            top->SetDialog(heroes, TopMenu::key_ChangHero, DataUtils::TypeBack::DIALOG);
        if (!heroes) return;
        heroes->Show();
        heroes->setListernerClose([self] {
            if (HomeMenu* h = self.get()) activate(h->homeCanvas.get(), true);
        });
        activate(home->homeCanvas.get(), false);
    });
    bind(btn_reward, [] {
        click();
        if (TopMenu* top = TopMenu::Instance()) top->ShopTo(3);
    });
    bind(btn_start, [self] {
        RootManager* root = RootManager::Instance();
        if (root && root->isTestGPlay) {
            // The developer switch: the games service's second sign-in entry instead.
            if (PlayCloudDataManager* cloud = PlayCloudDataManager::Instance()) cloud->LoginGGplay();
            return;
        }
        click();
        if (HomeMenu* home = self.get()) home->showSelectedMode(DataUtils::TYPE_MODE::STORY, TopMenu::INDEX_HOME);
    });
}

void HomeMenu::showQuest(bool isQuest) {
    QuestManager* quests = QuestManager::Instance();
    if (!quests) return;
    // The list is chosen before Show, so the dialog opens on the right one.
    quests->SetQuest(isQuest);
    if (TopMenu* top = TopMenu::Instance())
        top->SetDialog(quests, TopMenu::key_QuestAchivement, DataUtils::TypeBack::DIALOG);
    quests->Show();
    plat::Ref<HomeMenu> self(this);
    quests->OnCompleteClose = [self] {
        if (HomeMenu* h = self.get()) activate(h->homeCanvas.get(), true);
    };
    activate(homeCanvas.get(), false);
}

void HomeMenu::showSelectedMode(DataUtils::TYPE_MODE typesMode, int whenBack) {
    plat::ui::CanvasGroup* home = homeCanvas.get();
    plat::ui::CanvasGroup* select = selectModeCanvas.get();
    activate(modeCanvas.get(), false);
    activate(home, true);
    // Both groups refuse input while they change places, so a second tap can't start another
    // switch halfway; the selection group gets its input back when its fade completes.
    setInput(home, false);
    if (select) {
        // Made transparent before it is activated, or it could appear for a moment at its old
        // alpha.
        select->setAlpha(0);
        activate(select, true);
        setInput(select, false);
    }
    // Done while the group is still transparent, so the change of tab isn't seen.
    if (SelectModeUI* tabs = selectModeUI()) tabs->SelectedTab(typesMode);
    fadeTo(home, 0, [](plat::ui::CanvasGroup& g) {
        g.gameObject().setActive(false);
        g.setAlpha(0);
    });
    fadeTo(select, 1, [](plat::ui::CanvasGroup& g) { setGroup(&g, 1, true); });
    if (TopMenu* top = TopMenu::Instance()) {
        top->SetAbstractBehaviour(this, nullptr, whenBack);
        top->SetDialog(nullptr, TopMenu::key_select, DataUtils::TypeBack::SCENE);
    }
}

void HomeMenu::BackModeToSelectMode() {
    plat::ui::CanvasGroup* select = selectModeCanvas.get();
    // Home is switched off directly, without a fade, because the group being left here is the mode
    // panel.
    activate(homeCanvas.get(), false);
    if (select) {
        select->setAlpha(0);
        activate(select, true);
    }
    fadeTo(modeCanvas.get(), 0, [](plat::ui::CanvasGroup& g) {
        g.gameObject().setActive(false);
        setGroup(&g, 0, false);
    });
    fadeTo(select, 1, [](plat::ui::CanvasGroup& g) { setGroup(&g, 1, true); });
    if (TopMenu* top = TopMenu::Instance()) {
        top->SetAbstractBehaviour(this, nullptr, TopMenu::INDEX_HOME);
        top->SetDialog(nullptr, TopMenu::key_select, DataUtils::TypeBack::SCENE);
    }
}

void HomeMenu::BackSelectModeToHome() {
    plat::ui::CanvasGroup* select = selectModeCanvas.get();
    plat::ui::CanvasGroup* home = homeCanvas.get();
    // Without a selection group the canvases stay as they are and only the top bar is updated.
    if (select) {
        activate(modeCanvas.get(), false);
        activate(select, true);
        // The group vanishes here at once; the fade from 0 to 0 that follows only serves to run
        // the completion that switches it off.
        select->setAlpha(0);
        activate(home, true);
        setInput(home, false);
        fadeTo(select, 0, [](plat::ui::CanvasGroup& g) {
            g.gameObject().setActive(false);
            setGroup(&g, 0, false);
        });
        plat::Ref<HomeMenu> self(this);
        fadeTo(home, 1, [self](plat::ui::CanvasGroup& g) {
            setGroup(&g, 1, true);
            // The offers are read again on arrival, because a pack may have been taken while home
            // was hidden.
            if (HomeMenu* h = self.get()) h->LoadPackage();
        });
    }
    if (TopMenu* top = TopMenu::Instance()) top->SetDialog(nullptr, TopMenu::key_select, DataUtils::TypeBack::SCENE);
}

void HomeMenu::showMode() {
    plat::ui::CanvasGroup* mode = modeCanvas.get();
    activate(homeCanvas.get(), false);
    if (mode) {
        mode->setAlpha(0);
        if (!mode->gameObject().activeSelf()) activate(mode, true);
        setInput(mode, false);
    }
    fadeTo(selectModeCanvas.get(), 0, [](plat::ui::CanvasGroup& g) {
        g.gameObject().setActive(false);
        setGroup(&g, 0, false);
    });
    fadeTo(mode, 1, [](plat::ui::CanvasGroup& g) {
        // Activated again because the completion of an earlier fade out, such as the one in
        // BackModeToSelectMode, may have switched the group off in the meantime.
        g.gameObject().setActive(true);
        setGroup(&g, 1, true);
    });
}

void HomeMenu::dimisHomeAndSelectMode() {
    fadeTo(selectModeCanvas.get(), 0, [](plat::ui::CanvasGroup& g) {
        g.gameObject().setActive(false);
        setGroup(&g, 0, false);
    });
    fadeTo(homeCanvas.get(), 0, [](plat::ui::CanvasGroup& g) {
        g.setAlpha(0);
        // Unlike the selection group, home keeps its input flags on; being inactive it takes no
        // touches, and BackSelectModeToHome sets the flags anew when it returns.
        setInput(&g, true);
        g.gameObject().setActive(false);
    });
}

void HomeMenu::LoadPackage() {
    using Pack = LocalPriceInapp::KEY_INAPP;
    auto setCell = [](PackOffer& offer, bool on) {
        if (auto* cell = offer.cell.get()) cell->setActive(on);
    };
    // Once Megaheros_pack is taken, the pack type alone decides: removeads and convenit_pack stay
    // on, the other cells go off, and the flags of the single packs are not read.
    if (Utils::GetDataBool(RootManager::kPackTakenKey, false, LocalPriceInapp::child(Pack::Megaheros_pack))) {
        for (PackOffer& offer : packOffers)
            setCell(offer, offer.pack == Pack::removeads || offer.pack == Pack::convenit_pack);
        return;
    }
    // Every cell follows its own pack, whether or not an all-heroes cell is on the screen.
    for (PackOffer& offer : packOffers) {
        const std::string child = LocalPriceInapp::child(offer.pack);
        // Either flag is enough to remove a cell: a pack that is not taken but marked hidden gives
        // gone = true and its cell is switched off.
        const bool gone = Utils::GetDataBool(RootManager::kPackTakenKey, false, child) ||
                          Utils::GetDataBool(RootManager::kPackHiddenKey, false, child);
        setCell(offer, !gone);
    }
}

void HomeMenu::BuyPackage(LocalPriceInapp::KEY_INAPP pack) {
    PackDialog* dialog = PackDialog::Instance();
    if (!dialog) return;
    plat::Ref<HomeMenu> self(this);
    // The callback reads the saved flags again, so the cells change only if those flags have
    // changed.
    dialog->SetData(pack, [self] {
        if (HomeMenu* h = self.get()) h->LoadPackage();
    });
    dialog->Show();
}

// Hides the cell of the first offer with this pack and stops there. Nothing is saved, so the next
// LoadPackage decides anew from the flags.
void HomeMenu::HidePackage(LocalPriceInapp::KEY_INAPP typeInapp) {
    for (PackOffer& offer : packOffers)
        if (offer.pack == typeInapp) {
            if (auto* cell = offer.cell.get()) cell->setActive(false);
            plat::Log::info("HidePackage HOME: ", LocalPriceInapp::name(typeInapp));
            return;
        }
}

// Takes away the offer cells and the gift for the current display only; as no flag is written, a
// later LoadPackage can turn cells on again.
void HomeMenu::HidePackageHome() {
    for (PackOffer& offer : packOffers)
        if (auto* cell = offer.cell.get()) cell->setActive(false);
    if (auto* gift = btn_gift.get()) gift->setInteractable(false);
    if (NotifilecationUI* badges = notifilecationUI.get()) badges->NotifilecationGift(false);
}

// Button and badge are set from the same state in both directions, so this can be called again
// whenever that state may have changed.
void HomeMenu::UpdateRemoveAds() {
    const bool removed = DataUtils::isRemoveAds();
    if (auto* b = btn_removeads.get()) {
        b->setInteractable(!removed);
        b->gameObject().setActive(!removed);
    }
    if (NotifilecationUI* badges = notifilecationUI.get()) badges->NotifilecationRemoveAds(!removed);
}

void HomeMenu::showDialyReward() {
    // The login calendar is offered once a run, when a day can be claimed; from the 7th claim
    // on, an open calendar with nothing to claim is taken away.
    DailyRewardDialog* daily = dailyRewardDialog.get();
    if (Utils::GetDataBool(kInstallKey, false) && daily) {
        if (DailyRewardDialog::GetShowDaily() > 0 && !DataUtils::isShowdaily) {
            daily->Show();
            DataUtils::isShowdaily = true;
        } else if (Utils::GetDataInt(kDailyIndexKey, 0) > 6) {
            daily->Destroy();
        }
    }
    // Set on each pass, so a first start without the flag offers nothing but opens the way for the
    // next one.
    Utils::SetDataBool(kInstallKey, true);
}

// Back toggles the quit dialog, but only when home is the screen in front: an open dialog, a
// visible selection or mode group, or the login calendar each end the method early. A second press
// closes the quit dialog again.
void HomeMenu::update() {
    if (!plat::ui::BackKey::wentDown()) return;
    TopMenu* top = TopMenu::Instance();
    if (top && !top->isClearDialog()) return;
    if (!hidden(selectModeCanvas.get()) || !hidden(modeCanvas.get())) return;
    if (const DailyRewardDialog* daily = dailyRewardDialog.get(); daily && daily->isOpen()) return;
    plat::GameObject* quit = exitGameDialog.get();
    if (!quit) return;
    // The press is consumed only once it is certain to be used, so on the early returns above it
    // stays available to other handlers.
    plat::ui::BackKey::consume();
    click();
    quit->setActive(!quit->activeSelf());
}

/*
 * Runs the hero pick panel around a HeroGrid that holds the roster and the hero on display. Show
 * refills the roster and preselects a hero for the current mode, and each selection passes through
 * OnClicked, which displays the hero, sets the unlock area and Fight button through InitButton,
 * and records an unlocked hero in DataUtils as the player team. The unlock paths, buying and
 * watching a video, end in OnClicked again, so a newly unlocked hero is recorded the same way.
 * ButtonFight then leaves for the screen or scene that indexSelected calls for.
 */
#include "menus/HeroesSelectedManager.h"

#include <optional>

#include "core/AudioManager.h"
#include "core/DataUtils.h"
#include "core/DialogLayout.h"
#include "core/DialogManager.h"
#include "core/RootManager.h"
#include "menus/GroupHerosSelectedCell.h"
#include "menus/HeroGrid.h"
#include "menus/HomeMenu.h"
#include "menus/ModeManagerUI.h"
#include "menus/TopMenu.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Resources.h"
#include "platform/core/Template.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/AdsManager.h"
#include "services/HandleFireBase.h"

namespace {
void click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Clicked();
}
}  // namespace

void HeroesSelectedManager::onCreate() {
    // Keeps a repeated call from connecting the buttons a second time.
    if (bound_) return;
    bound_ = true;
    plat::Ref<HeroesSelectedManager> self(this);
    if (HeroGrid* g = grid.get()) {
        g->bindUnlockArea(*this, &HeroesSelectedManager::ButtonPriceCoin, &HeroesSelectedManager::ButtonGems,
                          &HeroesSelectedManager::WatchVideoUnlocked, &HeroesSelectedManager::ButtonBuySpin);
        g->fillRow = [self](HeroRow& row, int start) {
            HeroesSelectedManager* p = self.get();
            HeroGrid* owner = p ? p->grid.get() : nullptr;
            // The cast relies on the row template: Build loads kRowPath, which registerTemplates
            // makes from GroupHerosSelectedCell::Build. Another row type under that path would
            // make it invalid.
            if (owner) static_cast<GroupHerosSelectedCell&>(row).SetData(owner->listHeros, start, p);
        };
    }
    HeroGrid::bindTo(btn_fight, *this, &HeroesSelectedManager::ButtonFight);
}

void HeroesSelectedManager::onStart() { Reload(false); }

void HeroesSelectedManager::SetAbstractBehaviour(HomeMenu* home, ModeManagerUI* modeManager) {
    homeMenu = home;
    modeManagerUI = modeManager;
}

// None stands both for a missing grid and for a grid that has no hero on display yet.
CharacterState HeroesSelectedManager::shownHero() const {
    const HeroGrid* g = grid.get();
    return g && g->currentInfor ? g->currentInfor->id : CharacterState::None;
}

// The RootManager only restyles the button; whether it can be pressed and seen is set even without
// one. A locked hero hides the button altogether, so ButtonFight can't be reached from it.
void HeroesSelectedManager::fightLook(bool owned) {
    plat::ui::Button* fight = btn_fight.get();
    RootManager* root = RootManager::Instance();
    if (!fight) return;
    if (owned) {
        if (root) root->SelectedButton(3, fight, "#FFFFFF", nullptr);
    } else if (root) {
        root->UnSelectedButon(4, fight, "#FFFFFF", nullptr);
    }
    fight->setInteractable(owned);
    fight->gameObject().setActive(owned);
}

void HeroesSelectedManager::Show() {
    HeroGrid* g = grid.get();
    if (!g) return;
    // Emptied before a hero is chosen, so a hero left from an earlier opening can't slip into this
    // one. The team fills again only when OnClicked displays an unlocked hero.
    DataUtils::characterStates->clear();
    if (RootManager* root = RootManager::Instance()) g->listHeros = root->GetListHeroInformation();
    const CharacterState first = g->listHeros.empty() ? CharacterState::None : g->listHeros.front()->id;
    switch (DataUtils::type_mode.get()) {
        case DataUtils::TYPE_MODE::STORY:
            if (DataUtils::tempCharacterStory.get() != CharacterState::None) {
                indexPlayerStory = DataUtils::tempCharacterStory.get();
                OnClicked(indexPlayerStory);
            } else {
                // Needed ahead of OnClicked, which reaches the button through InitButton only if
                // showHero succeeds; otherwise this look stays.
                fightLook(true);
                OnClicked(first);
            }
            break;
        case DataUtils::TYPE_MODE::TOURMENT:
            indexPlayerTournament = first;
            fightLook(true);
            OnClicked(first);
            break;
        case DataUtils::TYPE_MODE::TRANINING:
            if (DataUtils::tempCharacterTranining.get() != CharacterState::None) {
                indexPlayerTranining = DataUtils::tempCharacterTranining.get();
            } else {
                indexPlayerTranining = first;
            }
            OnClicked(indexPlayerTranining);
            break;
        // Versus preselects nothing, so the team stays empty after Show.
        case DataUtils::TYPE_MODE::VERSUS:
            break;
    }
    if (TopMenu* top = TopMenu::Instance()) top->setTitleTournament(TopMenu::key_ChangHero, true);
}

void HeroesSelectedManager::OnClicked(CharacterState state) {
    click();
    HeroGrid* g = grid.get();
    if (!g) return;
    // If the grid can't show the hero, the buttons, the team and the remembered hero all stay as
    // they were, and only the grid is reloaded.
    if (g->showHero(state)) {
        InitButton(g->currentInfor->unlockType);
        if (g->currentInfor->unlockType == UnlockType::None) {
            // The whole team is replaced, so it holds exactly one hero. A locked hero is displayed
            // but not recorded: tapping unlocked A and then locked B leaves the team as {A} and A
            // remembered, with B on the card and Fight hidden.
            DataUtils::characterStates = std::vector<CharacterState>{state};
            switch (DataUtils::type_mode.get()) {
                case DataUtils::TYPE_MODE::STORY:
                    DataUtils::tempCharacterStory = state;
                    indexPlayerStory = state;
                    break;
                case DataUtils::TYPE_MODE::TOURMENT:
                    indexPlayerTournament = state;
                    break;
                case DataUtils::TYPE_MODE::TRANINING:
                    DataUtils::tempCharacterTranining = state;
                    indexPlayerTranining = state;
                    break;
                default:
                    break;
            }
        }
    }
    g->reloadGrid(false);
}

void HeroesSelectedManager::InitButton(UnlockType type) {
    HeroGrid* g = grid.get();
    if (!g) return;
    g->InitButton(type);
    fightLook(type == UnlockType::None);
}

void HeroesSelectedManager::Reload(bool isReload) {
    HeroGrid* g = grid.get();
    if (!g) return;
    if (RootManager* root = RootManager::Instance()) g->listHeros = root->GetListHeroInformation();
    if (auto* heading = g->txt_Unlock.get()) heading->setTerm("TITLECHOOSECHARACTER");
    // The flag is turned round on its way to the grid: Reload(false) calls reloadGrid(true),
    // whereas a plain selection calls reloadGrid(false).
    g->reloadGrid(!isReload);
}

void HeroesSelectedManager::ButtonPriceCoin() {
    click();
    if (HeroGrid* g = grid.get()) g->openPricePopup(100, this);
}

void HeroesSelectedManager::ButtonGems() { ButtonPriceCoin(); }

// Buys the displayed hero through buyShown; an empty result ends here with the panel unchanged.
// After a purchase the unlock area is cleared first, then OnClicked selects the hero, which makes
// it the team once its record reads UnlockType::None, and Reload fetches the roster again.
void HeroesSelectedManager::ConfirmHeros() {
    click();
    HeroGrid* g = grid.get();
    const std::optional<CharacterState> hero = g ? g->buyShown() : std::nullopt;
    if (!hero) return;
    StartPickPlayer();
    InitButton(UnlockType::None);
    OnClicked(*hero);
    Reload(false);
}

void HeroesSelectedManager::GotoShop() {
    click();
    if (HeroGrid* g = grid.get()) g->gotoShop();
}

void HeroesSelectedManager::WatchVideoUnlocked() {
    click();
    HeroGrid* g = grid.get();
    if (!g || !g->currentInfor) return;
    // Taken before the video starts, because the player may have another hero on display when the
    // result arrives.
    const CharacterState hero = g->currentInfor->id;
    plat::Ref<HeroesSelectedManager> self(this);
    g->watchVideo([self, hero](bool unlocked) {
        HeroesSelectedManager* p = self.get();
        if (!p) return;
        if (unlocked) {
            // The roster is fetched again before OnClicked looks the hero up, so the selection
            // works on the refreshed records.
            p->Reload(false);
            HeroGrid::celebrate(hero);
            p->OnClicked(hero);
        } else if (p->shownHero() == hero) {
            p->InitButton(UnlockType::UnlockAds);
        }
    });
}

void HeroesSelectedManager::ButtonBuySpin() {
    click();
    if (HeroGrid* g = grid.get()) g->openSpin(TopMenu::INDE_SELECTEDHERO_HEROBACK, true);
}

void HeroesSelectedManager::ButtonFight() {
    click();
    TopMenu* top = TopMenu::Instance();
    HomeMenu* home = homeMenu.get();
    ModeManagerUI* modes = modeManagerUI.get();
    switch (indexSelected) {
        case TopMenu::INDE_STORY_ONE:
        case TopMenu::INDE_STORY_TWO:
            if (top) {
                top->SetAbstractBehaviour(home, nullptr, TopMenu::INDEX_HOME);
                top->SetDialog(nullptr, TopMenu::key_Map, DataUtils::TypeBack::SCENE);
            }
            if (home) home->showMode();
            if (modes) modes->showMode();
            break;
        case TopMenu::INDE_TOURNAMENT_ONE:
        case TopMenu::INDE_TOURNAMENT_HEROBACK:
            if (top) {
                top->SetDialog(nullptr, TopMenu::key_Tournament, DataUtils::TypeBack::SCENE);
                top->SetAbstractBehaviour(home, nullptr, TopMenu::INDEX_TOURNAMENT);
            }
            if (home) home->showMode();
            if (modes) {
                // The new bracket is created before the panel is shown, so showMode doesn't run on
                // the previous one.
                modes->NewCreateTournament();
                modes->showMode();
            }
            break;
        case TopMenu::INDE_HERO_TRAINING:
            startTraining();
            break;
        default:
            break;
    }
}

// Sets up both sides of the fight in DataUtils before the scene loads, since that is where the
// choice is kept. Without a RootManager nothing is changed.
void HeroesSelectedManager::startTraining() {
    RootManager* root = RootManager::Instance();
    if (!root) return;
    DataUtils::enemyStates->clear();
    DataUtils::enemyStates->push_back(root->GetRandomCharacter(DataUtils::enemyStates.get()));
    std::vector<CharacterState>& team = DataUtils::characterStates.get();
    // The team is a reference, so this assignment writes DataUtils::characterStates itself. A
    // random hero stands in when no unlocked hero was recorded, that is, for an empty team or one
    // led by None.
    if (team.empty() || team.front() == CharacterState::None) team = {root->GetRandomCharacter({})};
    if (DataUtils::SHOW_ADS_QUENTAR.get())
        if (AdsManager* ads = AdsManager::Instance()) ads->showIntertital();
    if (TopMenu* top = TopMenu::Instance()) top->Hide();
    if (DialogManager* manager = DialogManager::Instance()) manager->ClearStack();
    root->LoadScene("InGame");
    if (HandleFireBase* analytics = HandleFireBase::Instance()) analytics->LogEventWithString("TRANINING_PLAY_GAME");
}

void HeroesSelectedManager::StartPickPlayer() {
    // An earlier run is stopped first, or its delayed ending would cut the new effect short: with
    // a second start 0.4 seconds after the first, the old run would end the new effect after 0.6
    // seconds instead of 1.
    if (pickRunning) stopRoutine(pickRunning);
    pickRunning = {};
    if (gameObject().activeInHierarchy()) pickRunning = startRoutine(PickEffect());
}

plat::Routine HeroesSelectedManager::PickEffect() {
    if (plat::ParticleSystem* effect = pickPlayer.get()) {
        effect->gameObject().setActive(true);
        effect->play();
    }
    co_await plat::wait::seconds(kPickEffect);
    // Looked up again because the effect may have been destroyed during the wait.
    if (plat::ParticleSystem* effect = pickPlayer.get()) {
        effect->stop();
        effect->gameObject().setActive(false);
    }
    // Clears the handle so that the next StartPickPlayer doesn't try to stop a finished routine.
    pickRunning = {};
}

// Has to run before Build, which loads its row template from this path.
void HeroesSelectedManager::registerTemplates() {
    plat::Resources::add(kRowPath, plat::Template::makeUi("Row", GroupHerosSelectedCell::Build));
}

void HeroesSelectedManager::Build(plat::GameObject& root) {
    root.rectTransform()->setSizeDelta({1920, 1080});
    root.addComponent<plat::ui::Image>("panel_heroes");
    HeroGrid& g = HeroGrid::Build(root, plat::Resources::load(kRowPath), kRowHeight);
    auto& pick = root.addComponent<HeroesSelectedManager>();
    pick.grid = &g;
    pick.btn_fight = &DialogLayout::button(&root, "btn_fight", {560, -420}, "FIGHT", {320, 110});
    plat::GameObject* effect = plat::GameObject::createUI("pickPlayer", &root);
    effect->rectTransform()->setAnchoredPosition({-560, 60});
    pick.pickPlayer = &effect->addComponent<plat::ParticleSystem>();
    // The effect stays inactive until PickEffect turns it on, and is switched off again when that
    // run ends.
    effect->setActive(false);
    root.setActive(false);
}

/*
 * Switches the panels of the mode canvas, so that the story, tournament, versus or hero pick panel
 * shows for the mode held in DataUtils. Build creates the panels and links them to the manager and
 * the home screen; showMode and ChangHeroStory then only turn them on and off. The hero pick
 * serves both training and a change of hero, so its indexSelected is set before each Show.
 */
#include "menus/ModeManagerUI.h"

#include "core/AudioManager.h"
#include "core/DataUtils.h"
#include "menus/HeroesSelectedManager.h"
#include "menus/HomeMenu.h"
#include "menus/HomeScene.h"
#include "menus/StoryManager.h"
#include "menus/TopMenu.h"
#include "menus/TopMenuEmpty.h"
#include "menus/TournamentManagerUI.h"
#include "menus/VersusManagerUI.h"
#include "platform/core/GameObject.h"

namespace {

// An empty reference is skipped, so a missing panel does not stop the others from switching.
template <class T>
void setPanel(const plat::Ref<T>& panel, bool on) {
    if (T* p = panel.get()) p->gameObject().setActive(on);
}

}  // namespace

void ModeManagerUI::showMode() {
    using Mode = DataUtils::TYPE_MODE;
    // Each case sets all four panels, whatever was open before. A value outside the four cases
    // leaves them untouched.
    switch (DataUtils::type_mode.get()) {
        case Mode::STORY:
            setPanel(storyManager, true);
            setPanel(tournament, false);
            setPanel(versusManager, false);
            setPanel(heroesSelectedManager, false);
            break;
        case Mode::VERSUS:
            setPanel(storyManager, false);
            setPanel(tournament, false);
            setPanel(versusManager, true);
            setPanel(heroesSelectedManager, false);
            break;
        case Mode::TOURMENT:
            setPanel(storyManager, false);
            setPanel(tournament, true);
            setPanel(versusManager, false);
            // Runs once the panel is active, so the bracket is drawn on a visible object.
            if (TournamentManagerUI* bracket = tournament.get()) bracket->showTournamment();
            setPanel(heroesSelectedManager, false);
            break;
        case Mode::TRANINING:
            setPanel(storyManager, false);
            setPanel(tournament, false);
            setPanel(versusManager, false);
            // Training is set as one against one before the hero pick is shown.
            DataUtils::type_character_mode = DataUtils::TYPE_CHARACTER_MODE::ONEVSONE;
            if (HeroesSelectedManager* pick = heroesSelectedManager.get()) {
                pick->gameObject().setActive(true);
                pick->indexSelected = TopMenu::INDE_HERO_TRAINING;
                pick->Show();
            }
            break;
    }
}

void ModeManagerUI::ChangHeroStory(int inBack) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Clicked();
    // The three mode panels go off even when there is no hero pick to show in their place.
    setPanel(storyManager, false);
    setPanel(tournament, false);
    setPanel(versusManager, false);
    HeroesSelectedManager* pick = heroesSelectedManager.get();
    if (!pick) return;
    pick->indexSelected = inBack;
    pick->gameObject().setActive(true);
    // Hands on the two references stored by SetAbstractBehaviour, which therefore has to be called
    // before this method. The training case in showMode does not pass them.
    pick->SetAbstractBehaviour(abstractBehaviour.get(), modeManagerUI.get());
    pick->Show();
}

void ModeManagerUI::SetAbstractBehaviour(HomeMenu* homeMenu, ModeManagerUI* modeManager) {
    abstractBehaviour = homeMenu;
    modeManagerUI = modeManager;
}

void ModeManagerUI::NewCreateTournament() {
    if (TournamentManagerUI* bracket = tournament.get()) bracket->CreateTournament();
}

void ModeManagerUI::Build(HomeScene& scene) {
    plat::GameObject* canvas = scene.modeCanvas;
    auto& manager = canvas->addComponent<ModeManagerUI>();
    // Set before the panels are built; mode selection, whose builder runs later, can find the
    // manager through the home screen.
    scene.home->modeManagerUI = &manager;
    manager.storyManager = &StoryManager::Build(*canvas);
    manager.tournament = &TournamentManagerUI::Build(*canvas);
    // The tournament panel gets links to both the manager and the home screen, the versus panel
    // only to the manager, and the story panel neither.
    manager.tournament->modeManagerUI = &manager;
    manager.tournament->homeMenu = scene.home;
    manager.versusManager = &VersusManagerUI::Build(*canvas);
    manager.versusManager->modeManagerUI = &manager;
    plat::GameObject* pick = plat::GameObject::createUI("HeroesSelectedManager", canvas);
    // Switched off before its component is attached, so activating the scene does not show it.
    pick->setActive(false);  // until a mode panel opens it
    HeroesSelectedManager::Build(*pick);
    manager.heroesSelectedManager = pick->getComponent<HeroesSelectedManager>();

    // Each panel keeps its back button and title under a dialog; the hero pick, which may
    // show over another panel, comes last.
    auto mark = [&scene](plat::GameObject& panel, const std::string& title) {
        // Puts the marker on the panel itself and lists it in HomeMenu's topMenuEmpties, after the
        // select-mode marker added by buildHomeCanvas. A new mode panel needs its own mark call
        // below.
        auto& marker = panel.addComponent<TopMenuEmpty>();
        marker.showBack = true;
        marker.nameTopMenu = title;
        scene.home->topMenuEmpties.emplace_back(&marker);
    };
    mark(manager.storyManager->gameObject(), TopMenu::key_Map);
    mark(manager.tournament->gameObject(), TopMenu::key_Tournament);
    mark(manager.versusManager->gameObject(), TopMenu::key_VERSUS);
    mark(*pick, TopMenu::key_ChangHero);
}

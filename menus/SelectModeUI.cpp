/*
 * Chooses the game mode and opens its first screen. A tap on a tab runs SelectedTab, which has
 * InitTab light the tab and store the mode in DataUtils::type_mode, then moves the arrow and fills
 * the reward panel. ClickedNext later reads that stored mode, not the tabs, to set up the fight
 * state, the top bar and the mode canvas. Build creates the widgets and fills the references,
 * while onStart connects the taps, so the references have to be in place before the component
 * starts.
 */
#include "menus/SelectModeUI.h"

#include <string>

#include "core/AudioManager.h"
#include "core/DialogLayout.h"
#include "core/ModeData.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "menus/HomeMenu.h"
#include "menus/HomeScene.h"
#include "menus/ModeManagerUI.h"
#include "menus/RewardModeUI.h"
#include "menus/TabMode.h"
#include "menus/TopMenu.h"
#include "menus/TournamentManagerUI.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/HandleFireBase.h"

namespace {

using Mode = DataUtils::TYPE_MODE;
using Team = DataUtils::TYPE_CHARACTER_MODE;
constexpr auto kScene = DataUtils::TypeBack::SCENE;

void clicked() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Clicked();
}

// SetAbstractBehaviour only stores the two menus and the back code; SetDialog with the SCENE type
// then binds the title and shows the bar with its back button. As the dialog is null, a later Back
// goes by whenBack in TopMenu::backScene.
void topBar(HomeMenu* home, ModeManagerUI* manager, int whenBack, const std::string& title) {
    TopMenu* top = TopMenu::Instance();
    if (!top) return;
    top->SetAbstractBehaviour(home, manager, whenBack);
    top->SetDialog(nullptr, title, kScene);
}

}  // namespace

// Mode value 2 returns row 2, while 0, 4 or -1 return row 0. The result is therefore never
// negative, which the cast to size_t in SelectedTab relies on; the caller still compares it with
// the table's length.
int SelectModeUI::GetIndex(DataUtils::TYPE_MODE typeMode) {
    const int mode = static_cast<int>(typeMode);
    return mode >= 1 && mode <= 3 ? mode : 0;
}

void SelectModeUI::onStart() {
    // Replays the stored mode as if its tab had been tapped, so the lit tab, arrow, texts and
    // reward row agree from the start. The click sound is requested here too.
    SelectedTab(DataUtils::type_mode);
    // The handlers below hold this Ref and test it at each tap, instead of capturing a raw this
    // that could outlive the screen.
    plat::Ref<SelectModeUI> self(this);
    const std::pair<TabMode*, Mode> tabs[] = {{tabStory.get(), Mode::STORY},
                                              {tabVersus.get(), Mode::VERSUS},
                                              {tabTournament.get(), Mode::TOURMENT},
                                              {tabTranining.get(), Mode::TRANINING}};
    for (const auto& [tab, mode] : tabs) {
        plat::ui::Button* button = tab ? tab->GetButton() : nullptr;
        if (!button) continue;
        // The init capture gives each handler its own copy of the mode. A structured binding
        // cannot be captured by its plain name before C++20, and a reference to it would dangle
        // once the loop has ended.
        button->onClick.connect([self, mode = mode] {
            if (SelectModeUI* screen = self.get()) screen->SelectedTab(mode);
        });
    }
    if (plat::ui::Button* next = btn_Next.get()) {
        next->onClick.connect([self] {
            if (SelectModeUI* screen = self.get()) screen->ClickedNext();
        });
    }
    RewardModeUI* panel = rewardModeUI.get();
    if (!panel) return;
    const Mode mode = DataUtils::type_mode;
    if (mode == Mode::TRANINING)
        panel->gameObject().setActive(false);
    else
        panel->SelectMode(mode != Mode::VERSUS && mode != Mode::TOURMENT);
    panel->Show();
}

void SelectModeUI::rewardPanel(bool on) {
    if (RewardModeUI* panel = rewardModeUI.get()) panel->gameObject().setActive(on);
}

// InitTab has to run before the rest, because it stores the mode and tells the reward panel which
// kind to show. There is no early return for the tab already chosen, so a second tap runs all of
// it again.
void SelectModeUI::SelectedTab(DataUtils::TYPE_MODE typemode) {
    clicked();
    InitTab(typemode);
    const int mode = static_cast<int>(typemode);
    // This one test guards both spArrow and the tabs array below. Build pushes four sprites for
    // four tabs, so the bound is 4 and tabs[mode] stays inside; the two lists have to grow
    // together.
    if (plat::ui::Image* arrow = img_Arrow.get(); arrow && mode >= 0 && mode < static_cast<int>(spArrow.size())) {
        arrow->setSprite(spArrow[static_cast<size_t>(mode)]);
        // The arrow stands under the chosen tab.
        const TabMode* tabs[] = {tabStory.get(), tabVersus.get(), tabTournament.get(), tabTranining.get()};
        plat::RectTransform* at = arrow->gameObject().rectTransform();
        // Only x comes from the tab, while the arrow keeps its own height. With the places given
        // in Build, mode 2 puts the arrow at x = -630 + 420 * 2 = 210 and leaves y at 232.
        if (const TabMode* tab = tabs[mode]; tab && at)
            at->setAnchoredPosition(
                {tab->gameObject().rectTransform()->anchoredPosition().x, at->anchoredPosition().y});
    }
    rewardPanel(true);
    const RootManager* root = RootManager::Instance();
    const ModeData* table = root ? root->modeData : nullptr;
    const size_t row = static_cast<size_t>(GetIndex(typemode));
    // A missing table, or one shorter than the row, leaves the reward items as they were.
    if (RewardModeUI* panel = rewardModeUI.get(); panel && table && row < table->modeEmpties.size())
        panel->SetItemReward(table->modeEmpties[row].idMode, table->modeEmpties[row].dataReward);
    // The term uses the raw mode number, not the table row, so mode 2 reads MODE2, the same term
    // Build puts on that tab's button.
    if (plat::LocalizedLabel* name = txt_name.get()) name->setTerm("MODE" + std::to_string(mode));
}

// Every tab present is told its state, false included, so the tab lit before is dimmed in the same
// pass that lights the new one.
void SelectModeUI::setTabs(bool story, bool versus, bool tournament, bool training) {
    const std::pair<TabMode*, bool> tabs[] = {{tabStory.get(), story},
                                              {tabVersus.get(), versus},
                                              {tabTournament.get(), tournament},
                                              {tabTranining.get(), training}};
    for (const auto& [tab, on] : tabs)
        if (tab) tab->SetSelected(on);
}

// The stored mode written here is what ClickedNext switches on. A value outside the four cases
// leaves the stored mode, the tabs and the description unchanged and returns with the reward panel
// off; description then stays null, which the last line tests for.
void SelectModeUI::InitTab(DataUtils::TYPE_MODE typeMode) {
    rewardPanel(false);
    RewardModeUI* panel = rewardModeUI.get();
    const char* description = nullptr;
    switch (typeMode) {
        case Mode::STORY:
            setTabs(true, false, false, false);
            DataUtils::type_mode = Mode::STORY;
            rewardPanel(true);
            if (panel) panel->SelectMode(true);
            description = "INFORMODESTORY";
            break;
        case Mode::VERSUS:
            setTabs(false, true, false, false);
            rewardPanel(true);
            if (panel) panel->SelectMode(false);
            DataUtils::type_mode = Mode::VERSUS;
            description = "INFORMODEVERSUS";
            break;
        case Mode::TOURMENT:
            setTabs(false, false, true, false);
            rewardPanel(true);
            if (panel) panel->SelectMode(false);
            DataUtils::type_mode = Mode::TOURMENT;
            description = "INFORMODETOURNAMENT";
            break;
        case Mode::TRANINING:
            setTabs(false, false, false, true);
            rewardPanel(false);
            DataUtils::type_mode = Mode::TRANINING;
            description = "INFORMODETRAINING";
            break;
    }
    if (plat::LocalizedLabel* content = txt_content.get(); content && description) content->setTerm(description);
}

// The home menu's call comes first for every mode; without a mode manager nothing after it runs.
void SelectModeUI::ClickedNext() {
    clicked();
    HomeMenu* home = homeMenu.get();
    if (home) home->dimisHomeAndSelectMode();
    ModeManagerUI* manager = modeManagerUI.get();
    if (!manager) return;
    // Used by the paths that open a mode's own panel. The two hero pick paths, for story and
    // tournament, pair home->showMode with the manager's ChangHeroStory instead. Raw pointers are
    // enough in the capture because the lambda is called only within this method.
    auto showMode = [home, manager] {
        if (home) home->showMode();
        manager->showMode();
    };
    switch (DataUtils::type_mode.get()) {
        case Mode::STORY:
            // The key separates the first visit from later ones. On the first Next it is absent,
            // so the hero pick opens with INDE_STORY_ONE and the key is written at the end; from
            // then on Next goes straight to the map, with INDEX_HOME as the back code.
            if (Utils::isHashkeyData(kViewHeroFightKey)) {
                topBar(home, nullptr, TopMenu::INDEX_HOME, TopMenu::key_Map);
                showMode();
            } else {
                DataUtils::type_character_mode = Team::ONEVSONE;
                topBar(home, manager, TopMenu::INDE_STORY_ONE, TopMenu::key_HEROSELECT);
                manager->SetAbstractBehaviour(home, manager);
                manager->ChangHeroStory(TopMenu::INDE_STORY_ONE);
                if (home) home->showMode();
                Utils::SetDataBool(kViewHeroFightKey, true);
            }
            break;
        case Mode::VERSUS:
            // Versus keeps a separate AI level for each team size. MUTILVSMUTIL takes the 3vs3
            // level and any other team mode the 1vs1 level, copied into the shared type_AI.
            DataUtils::type_AI = DataUtils::type_character_mode == Team::MUTILVSMUTIL
                                     ? DataUtils::typeAI_Versus_3vs3.get()
                                     : DataUtils::typeAI_Versus_1vs1.get();
            topBar(home, nullptr, TopMenu::INDEX_HOME, TopMenu::key_VERSUS);
            showMode();
            break;
        case Mode::TOURMENT:
            // Loaded before the branch because the path without a tournament key saves type_AI
            // under kTournamentLevelKey further down.
            DataUtils::type_AI = DataUtils::typeAI_Tournament_1vs1.get();
            // With the key present, the tournament screen opens and its back code INDEX_TOURNAMENT
            // lets TopMenu::backScene delete a failed tournament on the way out. Without it the
            // hero pick comes first, and INDE_TOURNAMENT_ONE simply leads back to select mode.
            if (Utils::isHashkeyData(RootManager::kTournamentKey)) {
                TournamentManagerUI::match_state = TournamentManagerUI::STATE_TOUR::NONE;
                if (TopMenu* top = TopMenu::Instance()) {
                    top->SetDialog(nullptr, TopMenu::key_Tournament, kScene);
                    top->SetAbstractBehaviour(home, nullptr, TopMenu::INDEX_TOURNAMENT);
                }
                showMode();
            } else {
                if (TopMenu* top = TopMenu::Instance()) {
                    top->SetDialog(nullptr, TopMenu::key_ChangHero, kScene);
                    top->SetAbstractBehaviour(home, manager, TopMenu::INDE_TOURNAMENT_ONE);
                }
                manager->SetAbstractBehaviour(home, manager);
                manager->ChangHeroStory(TopMenu::INDE_TOURNAMENT_ONE);
                if (home) home->showMode();
                Utils::SetInt(RewardModeUI::kTournamentLevelKey, static_cast<int>(DataUtils::type_AI.get()));
            }
            break;
        case Mode::TRANINING:
            DataUtils::type_character_mode = Team::ONEVSONE;
            topBar(home, nullptr, TopMenu::INDEX_HOME, TopMenu::key_ChangHero);
            // Unlike the story and tournament hero picks, both showMode calls run here before
            // ChangHeroStory.
            showMode();
            manager->ChangHeroStory(TopMenu::INDE_HERO_TRAINING);
            if (HandleFireBase* analytics = HandleFireBase::Instance()) analytics->LogEventWithString("TRAINING_PLAY");
            break;
    }
}

// Needs the select-mode canvas and the home menu to exist, as both are used unchecked. The home
// menu's modeManagerUI is copied here, so it has to be set before this call.
void SelectModeUI::Build(HomeScene& scene) {
    plat::GameObject* canvas = scene.selectModeCanvas;
    plat::GameObject* background = DialogLayout::panel(canvas, "Background", "selectmode_background");
    background->getComponent<plat::ui::Image>()->setRaycastTarget(false);
    auto& screen = canvas->addComponent<SelectModeUI>();
    screen.homeMenu = scene.home;
    screen.modeManagerUI = scene.home->modeManagerUI;

    struct Tab {
        const char* name;
        plat::Ref<TabMode>* into;
    };
    const Tab tabs[] = {{"tabStory", &screen.tabStory},
                        {"tabVersus", &screen.tabVersus},
                        {"tabTournament", &screen.tabTournament},
                        {"tabTranining", &screen.tabTranining}};
    // The index is the mode number and the place at once: x runs -630, -210, 210, 630, and i also
    // ends the term and sprite names. The order must match the arrays in SelectedTab, which are
    // indexed by mode.
    for (int i = 0; i < 4; ++i) {
        plat::ui::Button& button =
            DialogLayout::button(canvas, tabs[i].name, {-630.f + 420.f * static_cast<float>(i), 330},
                                 "MODE" + std::to_string(i), {380, 130});
        button.gameObject().getComponent<plat::ui::Image>()->setSprite("tab_mode_" + std::to_string(i));
        auto& tab = button.gameObject().addComponent<TabMode>();
        // TabMode looks up its button and title by itself but not its picture, so that one is
        // assigned here.
        tab.imgBtn = button.gameObject().getComponent<plat::ui::Image>();
        *tabs[i].into = &tab;
        screen.spArrow.push_back("arrow_mode_" + std::to_string(i));
    }
    plat::GameObject* arrow = plat::GameObject::createUI("img_Arrow", canvas);
    arrow->rectTransform()->setSizeDelta({70, 44});
    // The arrow and the two labels below start in the state of mode 0, under the first tab;
    // SelectedTab replaces this when the screen starts.
    arrow->rectTransform()->setAnchoredPosition({-630, 232});
    // front() needs the loop above to have filled spArrow.
    auto& arrowImage = arrow->addComponent<plat::ui::Image>(screen.spArrow.front());
    arrowImage.setRaycastTarget(false);
    screen.img_Arrow = &arrowImage;
    screen.txt_name = &DialogLayout::label(canvas, "txt_name", {0, 185}, "MODE0", {800, 70});
    screen.txt_content = &DialogLayout::label(canvas, "txt_content", {0, 110}, "INFORMODESTORY", {1500, 60});
    screen.rewardModeUI = &RewardModeUI::Build(canvas);
    screen.btn_Next = &DialogLayout::button(canvas, "btn_Next", {0, -410}, "NEXT", {420, 140});
}

/*
 * Plays the game from its loading scene by stepping the engine one frame at a time and looking at
 * the result after each step. run() connects the scene-loaded signal to a Run object, which keeps
 * a phase and hands each frame to the handler of that phase. Scene changes and the handlers both
 * move the phase on, through the tutorial, the home screens, a story fight and its panel, until it
 * is Done or Failed. The handlers read the live game objects afresh each frame, press buttons by
 * their UI path and leave the fighting to the bot. Progress goes to the output stream given in the
 * options, and the exit code tells whether the run got through.
 */
#include "app/BootRun.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "app/GameScenes.h"
#include "app/HeadlessFight.h"
#include "app/LoginCalendarStep.h"
#include "app/PlayerBot.h"
#include "core/DataUtils.h"
#include "core/DialogManager.h"
#include "core/LoadingDialog.h"
#include "core/RootManager.h"
#include "core/StoryEmpty.h"
#include "core/UnlockType.h"
#include "core/Utils.h"
#include "fight/EnemyIngameController.h"
#include "fight/IngameCanvasController.h"
#include "fight/PanelEndTutorial.h"
#include "fight/PanelLoseGameController.h"
#include "fight/PanelWinGameController.h"
#include "fight/PlayerIngameController.h"
#include "fight/StoryIntroController.h"
#include "fight/TutorialController.h"
#include "menus/HeroesSelectedManager.h"
#include "menus/Level.h"
#include "menus/PagerController.h"
#include "menus/StoryManager.h"
#include "menus/TopMenu.h"
#include "platform/core/SceneManager.h"
#include "platform/headless/FrameDriver.h"
#include "platform/time/Engine.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"

namespace BootRun {
namespace {

using Base::IngameCanvasController;
using Base::TutorialController;
using Base::TutorialState;

constexpr int kReadFrames = 30;    // a player reads a typed line for half a second
constexpr int kPanelFrames = 150;  // and looks at a result panel for two and a half

// The table is indexed by the enum's number, so its order must match TutorialState and the bound
// must follow its length: 24 names, 0 to 23. A number outside that range gives "?".
const char* stepName(TutorialState s) {
    static const char* const names[] = {"None",       "Move",    "MoveDone",    "Attack", "AttackDone", "Defend",
                                        "DefendDone", "Dash",    "DashDone",    "Jump",   "JumpDone",   "Charge",
                                        "ChargeDone", "Skill1",  "Skill1Done",  "Skill2", "Skill2Done", "Skill3",
                                        "Skill3Done", "Charge2", "Charge2Done", "Active", "ActiveDone", "Done"};
    const int i = static_cast<int>(s);
    return i >= 0 && i <= 23 ? names[i] : "?";
}

// False for a null reference as well as for an object that is inactive itself or under an inactive
// parent.
bool shown(const plat::Ref<plat::GameObject>& g) { return g && g->activeInHierarchy(); }

void printWallet(std::FILE* out) {
    std::fprintf(out, "wallet: %d coins, %d gems\n", DataUtils::Coin.get(), DataUtils::Gem.get());
}

void printOwned(std::FILE* out) {
    RootManager* root = RootManager::Instance();
    if (!root) return;
    std::string owned;
    int count = 0;
    // The separator depends on the count before it is raised, so the first name gets none and the
    // later ones get a comma in front.
    for (const IndexInformation* hero : root->GetIndexUnlocked())
        owned += (count++ ? ", " : "") + characterStateName(hero->id);
    std::fprintf(out, "owned heroes (%d of %zu): %s\n", count, root->GetListHeroInformation().size(), owned.c_str());
}

void printProgress(std::FILE* out) {
    // With nothing stored the value is 1, so the loop below has no level to list. With 3 stored it
    // lists the stars of levels 1 and 2, the first after a semicolon and the second after a comma.
    const int unlocked = Utils::GetDataInt(RootManager::kLevelUnlockedKey, 1);
    std::fprintf(out, "stored progress: tutorial %s, story unlocked up to level %d",
                 Utils::GetDataBool("Tutorial", false) ? "done" : "not done", unlocked);
    for (int level = 1; level < unlocked; ++level)
        std::fprintf(out, "%s level %d %d stars", level == 1 ? ";" : ",", level,
                     Utils::GetDataInt(RootManager::kLevelStarKey, 0, std::to_string(level)));
    std::fprintf(out, "\n");
}

// An owned hero the bot can fight with (its scripts are built).
CharacterState storyHero() {
    // Takes the first hero in unlock-list order that passes the check, so repeated calls agree as
    // long as the list stays the same. None means no root manager or no playable hero, and
    // launchStory() ends the run on it.
    RootManager* root = RootManager::Instance();
    if (!root) return CharacterState::None;
    for (const IndexInformation* hero : root->GetIndexUnlocked())
        if (HeadlessFight::playable(hero->id, nullptr)) return hero->id;
    return CharacterState::None;
}

// The usual way is Boot, Tutorial, TutorialPanel, Home, Road, StoryFight, StoryPanel, then Home
// again and Done. A start that goes straight to the home scene passes from Boot to Road.
enum class Phase { Boot, Tutorial, TutorialPanel, Home, Road, StoryFight, StoryPanel, Done, Failed };

class Run {
public:
    // The options are kept by reference, so they must outlive this object.
    Run(const Options& options, plat::SceneManager& scenes)
        : o_(options), out_(options.out), scenes_(scenes), bot_(7, options.bot) {}

    // One frame's look at the game; false when the run is over.
    bool frame() {
        printLoading();
        switch (phase_) {
            // Boot differs from Home only in entered(), which leaves it as it is; the work on the
            // home scene is the same.
            case Phase::Boot:
            case Phase::Home:
                home();
                break;
            case Phase::Tutorial:
                tutorial();
                break;
            case Phase::TutorialPanel:
                tutorialPanel();
                break;
            case Phase::Road:
                road();
                break;
            case Phase::StoryFight:
                storyFight();
                break;
            case Phase::StoryPanel:
                storyPanel();
                break;
            // A handler that sets Done or Failed still returns true for its own frame; the run
            // stops at the next look.
            case Phase::Done:
            case Phase::Failed:
                return false;
        }
        return true;
    }
    // Called by the scene-loaded signal, not by frame(), so the phase can change between two
    // looks. Zeroing the counter makes home() wait its full time again after every scene change.
    void entered(const std::string& name, int index) {
        std::fprintf(out_, "scene %d \"%s\" entered\n", index, name.c_str());
        sceneFrames_ = 0;
        if (index == GameScenes::kHome) {
            reachedHome_ = true;
            // This also catches a fight that goes home by itself: the phase becomes Home although
            // no panel handler has run.
            if (phase_ != Phase::Boot) phase_ = Phase::Home;
        }
        if (index == GameScenes::kTutorial) {
            phase_ = o_.playStory ? Phase::Tutorial : Phase::Done;
            if (!o_.playStory) std::fprintf(out_, "first run: the tutorial fight starts\n");
        }
    }
    bool reachedHome() const { return reachedHome_; }
    // With playStory off, having entered the home scene is enough, even if the frame limit comes
    // before home() sets Done.
    bool ok() const { return phase_ == Phase::Done || (!o_.playStory && reachedHome_); }

private:
    void printLoading() {
        LoadingDialog* overlay = LoadingDialog::Instance();
        if (!overlay || !overlay->isShowing()) {
            // Forgetting the bucket when the overlay goes away lets the next loading print from
            // its first value again.
            lastBucket_ = -1;
            return;
        }
        const auto* pct = overlay->txt_progress.get();
        // atoi stops at the first character that is not a digit, so "45%" gives 45; a text without
        // leading digits counts as 0.
        const int percent = pct ? std::atoi(pct->text().c_str()) : 0;
        // One line is printed for each step of a fifth, not for each frame: 45 falls in bucket 2
        // and stays silent until 60 opens bucket 3. From 100 on it is bucket 5.
        const int bucket = percent >= 100 ? 5 : percent / 20;
        if (pct && bucket != lastBucket_) {
            lastBucket_ = bucket;
            std::fprintf(out_, "loading %s\n", pct->text().c_str());
        }
    }

    void home() {
        // Printed once, as soon as the root manager exists, which may be before the home scene is
        // entered.
        if (!walletShown_ && RootManager::Instance()) {
            printWallet(out_);
            printOwned(out_);
            walletShown_ = true;
        }
        // reachedHome_ stays true once set, so the active scene is tested too; otherwise the
        // frames spent leaving a fight would count as time at home.
        if (!reachedHome_ || scenes_.activeScene().buildIndex != GameScenes::kHome) return;
        // Compared for equality so that the block runs once per entry, two seconds in at 60 frames
        // a second. entered() restarts the count.
        if (++sceneFrames_ != 120) return;
        std::fprintf(out_, "home scene: menus shown\n");
        if (!o_.playStory) {
            phase_ = Phase::Done;
            return;
        }
        printWallet(out_);
        printProgress(out_);
        if (playedStory_) {
            // Back from the fight, the home scene reopens the story map.
            if (!printMap()) std::fprintf(out_, "story map: not shown after the fight\n");
            phase_ = Phase::Done;
            return;
        }
        // The road always starts at its first step with a fresh frame count, since both counters
        // belong to one walk from the home screen.
        roadStep_ = 0;
        roadFrames_ = 0;
        phase_ = Phase::Road;
    }

    // The failure and its reason are printed here, so callers only decide whether it ends the run.
    bool press(const std::string& path) {
        const plat::ui::PressResult pressed = plat::ui::press(path);
        if (!pressed) std::fprintf(out_, "could not press %s: %s\n", path.c_str(), pressed.reason.c_str());
        return static_cast<bool>(pressed);
    }

    static StoryManager* shownMap() {
        plat::GameObject* g = plat::ui::find("ModeCanvas/StoryManager");
        return g && g->activeInHierarchy() ? g->getComponent<StoryManager>() : nullptr;
    }

    // What the story map shows: the map, the current level and the stars of the levels won.
    bool printMap() {
        // False when the map or its pager is not there. road() treats that as a failure, while
        // home() only reports it.
        StoryManager* map = shownMap();
        PagerController* pager = map ? map->pagerController.get() : nullptr;
        if (!pager) return false;
        const std::string name = pager->txt_name ? pager->txt_name->text() : "?";
        std::string current = "none";
        std::string stars;
        int locked = 0;
        for (const auto& ref : pager->levels) {
            const Level* level = ref.get();
            if (!level) continue;
            const DataLevel& d = level->dataLevel;
            // The flag is read opposite to its name: an entry with isLocked false is counted as
            // locked, and stars are listed only where it is true. Keep both tests in step.
            if (!d.isLocked) ++locked;
            if (d.isSelected) current = std::to_string(d.indexLevel);
            if (d.isLocked && d.star >= 0)
                stars += (stars.empty() ? "" : ", ") +
                         ("level " + std::to_string(d.indexLevel) + " " + std::to_string(d.star) + " stars");
        }
        std::fprintf(out_, "story map \"%s\": level %s current, %d locked%s%s\n", name.c_str(), current.c_str(), locked,
                     stars.empty() ? "" : "; ", stars.c_str());
        return true;
    }

    // From the home screen to a story fight through the screens, one step every third of a
    // second: Play, the story tab and Next, the hero pick when it comes first, the map (its
    // tutorial closed), the current level, the level dialog's Fight.
    void road() {
        // Acts on frames 20, 40, 60 and so on, which gives the screen opened by one press time to
        // appear before the next step looks for it.
        if (++roadFrames_ % 20 != 0) return;
        // The step is advanced before its case runs, so a case that has to be repeated must take
        // it back.
        switch (roadStep_++) {
            case 0:
                // The login calendar is offered at the first home start after the tutorial.
                if (LoginCalendarStep::next(out_)) {
                    // Stays on step 0, so the calendar is asked again 20 frames later and Play is
                    // pressed only once it has nothing more to do.
                    --roadStep_;
                    return;
                }
                std::fprintf(out_, "home: Play\n");
                if (!press("HomeCanvas/btn_start")) phase_ = Phase::Failed;
                return;
            case 1:
                std::fprintf(out_, "mode selection: Story, Next\n");
                // The second press is skipped when the first fails, so Next is not pressed on a
                // wrong tab.
                if (!press("SelectModeCanvas/tabStory") || !press("SelectModeCanvas/btn_Next")) phase_ = Phase::Failed;
                return;
            case 2:
                // When no hero pick is up this does nothing, and the next step goes on to the map.
                pickHero();
                return;
            case 3: {
                StoryManager* map = shownMap();
                if (!map || !printMap()) {
                    std::fprintf(out_, "story map: not shown\n");
                    phase_ = Phase::Failed;
                    return;
                }
                if (shown(map->tutorialStory)) {
                    std::fprintf(out_, "story map tutorial: \"%s\" (close)\n",
                                 textOf("ModeCanvas/StoryManager/TutorialStory/txt_tutorial").c_str());
                    // The result is not used: a close button that cannot be pressed is reported,
                    // but the road goes on.
                    press("ModeCanvas/StoryManager/TutorialStory/btn_close");
                }
                return;
            }
            case 4: {
                const int level = Utils::GetDataInt(RootManager::kLevelUnlockedKey, 1);
                // The buttons are numbered 1 to 18 on each page while levels count on: level 18
                // gives 18, level 19 gives 1 and level 20 gives 2.
                const int onPage = (level - 1) % 18 + 1;
                std::fprintf(out_, "story map: level %d tapped\n", level);
                if (!press("ModeCanvas/StoryManager/Levels/level_" + std::to_string(onPage))) phase_ = Phase::Failed;
                return;
            }
            case 5:
                printDialog();
                return;
            default:
                // Leaves the Road phase whether it works or fails, so no later step follows.
                launchStory();
                return;
        }
    }

    // Gives "?" for a missing object or one without a Text, so a report line can be printed with
    // some of its labels absent.
    static std::string textOf(const std::string& path) {
        plat::GameObject* g = plat::ui::find(path);
        const plat::ui::Text* t = g ? g->getComponent<plat::ui::Text>() : nullptr;
        return t ? t->text() : "?";
    }

    // The hero pick comes before the map the first time: the bot picks an owned hero it can
    // fight with and presses Fight.
    void pickHero() {
        plat::GameObject* g = plat::ui::find("ModeCanvas/HeroesSelectedManager");
        HeroesSelectedManager* pick = g && g->activeInHierarchy() ? g->getComponent<HeroesSelectedManager>() : nullptr;
        if (!pick) return;
        const CharacterState hero = storyHero();
        std::fprintf(out_, "hero pick: %s, Fight\n", characterStateName(hero).c_str());
        pick->OnClicked(hero);
        // launchStory() reads the hero from here, so it has to be the one handed to the pick
        // screen.
        DataUtils::tempCharacterStory = hero;
        press("ModeCanvas/HeroesSelectedManager/btn_fight");
    }

    // Changes nothing in the game, but an unopened dialog ends the run here, before launchStory()
    // tries to press its button.
    void printDialog() {
        const std::string d = "ModeCanvas/ResultStoryDialog/Panel/";
        plat::GameObject* dialog = plat::ui::find("ModeCanvas/ResultStoryDialog");
        if (!dialog || !dialog->activeInHierarchy()) {
            std::fprintf(out_, "story level dialog: not open\n");
            phase_ = Phase::Failed;
            return;
        }
        std::fprintf(out_,
                     "story level dialog: \"%s\", hp %s, attack %s, mana %s, critical %s; pays %s coins, %s gems\n",
                     textOf(d + "txt_nameEnemy").c_str(), textOf(d + "txt_HP").c_str(), textOf(d + "txt_ATK").c_str(),
                     textOf(d + "txt_MP").c_str(), textOf(d + "txt_CRIT").c_str(), textOf(d + "txt_coin").c_str(),
                     textOf(d + "txt_gem").c_str());
    }

    // The level dialog's Fight, with the hero the bot can fight with.
    void launchStory() {
        RootManager* root = RootManager::Instance();
        // The level comes from the game's own selection, not from the stored unlock counter, so
        // the report names what the map tap chose.
        const int level = DataUtils::indexLevelStory;
        const StoryEmpty* row = root ? root->GetStoryData(level) : nullptr;
        if (!row || storyHero() == CharacterState::None) {
            std::fprintf(out_, "story: no level %d or no playable owned hero\n", level);
            phase_ = Phase::Failed;
            return;
        }
        // A choice the bot can't fight with gives way to the first playable owned hero. The check
        // above has already made sure there is one.
        if (!HeadlessFight::playable(DataUtils::tempCharacterStory, nullptr))
            DataUtils::tempCharacterStory = storyHero();
        std::fprintf(out_, "story level %d \"%s\": %s against %s; Fight\n", level, row->strName.c_str(),
                     characterStateName(DataUtils::tempCharacterStory).c_str(),
                     characterStateName(row->nameCharacter).c_str());
        // Tells home() at the next visit to print the map and finish instead of walking the road
        // again.
        playedStory_ = true;
        fightFrames_ = 0;
        // Set before the press, so that a failed press can still turn it into Failed.
        phase_ = Phase::StoryFight;
        if (!press("ModeCanvas/ResultStoryDialog/Panel/btn_Fight")) phase_ = Phase::Failed;
    }

    void tutorial() {
        IngameCanvasController* hub = IngameCanvasController::Instance();
        TutorialController* c = hub ? hub->tutorialController.get() : nullptr;
        // While the scene is still coming up there is no hub or controller, and the frame is
        // simply passed over.
        if (!hub || !c) return;
        Base::PlayerIngameController* p = hub->playerController.get();
        Base::EnemyIngameController* e = hub->enemyController.get();
        // Each new state of the text box starts a full reading time, provided the box is on
        // screen.
        if (c->_uistate != lastUi_) {
            lastUi_ = c->_uistate;
            if (shown(c->root)) readFrames_ = kReadFrames;
        }
        // A lesson is announced once, when the state changes. The hand's caption is added only if
        // the hand is up at that moment, and nothing is printed once the real fight has started.
        if (c->tutorialState != lastStep_) {
            lastStep_ = c->tutorialState;
            const std::string caption = c->handText ? c->handText->text() : "";
            if (shown(c->hand) && !c->fightStarted())
                std::fprintf(out_, "tutorial lesson %s: the hand says \"%s\"\n", stepName(lastStep_), caption.c_str());
            else if (!c->fightStarted())
                std::fprintf(out_, "tutorial lesson %s\n", stepName(lastStep_));
        }
        // The text box is the hub's to open: the bot waits for its first line.
        if (!c->fightStarted() && shown(c->root) && c->_uistate != TutorialController::TutorialUiState::none) {
            // The order matters: while isDotween is set the countdown is not touched, so the
            // reading time runs only afterwards. From 30, 29 calls wait and the 30th taps.
            if (c->isDotween || --readFrames_ > 0) return;
            std::fprintf(out_, "tutorial text: \"%s\" (tap)\n", c->content ? c->content->text().c_str() : "");
            // When the box can't be pressed the controller is moved on directly, so the text does
            // not hold up the run.
            if (!plat::ui::press("Canvas/TutorialUi/TextBox")) c->NextUiState();
            readFrames_ = kReadFrames;
            return;
        }
        if (!p || !e) return;
        if (c->fightStarted()) {
            if (!fightAnnounced_) {
                fightAnnounced_ = true;
                // Ends whatever the lessons left the bot doing before it starts to fight; done
                // once, on the first frame of the real fight.
                bot_.release(*p);
                std::fprintf(out_, "tutorial: the lessons are over; the real fight starts\n");
            }
            // The bot acts only in these two states, here and in the lessons; in any other it is
            // not called.
            if (hub->gameState == Base::GameState::Playing || hub->gameState == Base::GameState::Motion)
                bot_.fight(*p, *e);
        } else if (hub->gameState == Base::GameState::Playing || hub->gameState == Base::GameState::Motion) {
            bot_.lesson(c->tutorialState, *p, *e);
        }
        if (shown(hub->panelEndTutorial)) {
            bot_.release(*p);
            const auto* panel = hub->panelEndTutorial->getComponent<Base::PanelEndTutorial>();
            // A panel object without its component is reported as lost.
            const bool won = panel ? panel->isWin() : false;
            std::fprintf(out_, "tutorial fight over: %s; the panel shows %s, gift %s coins\n", won ? "won" : "lost",
                         won ? "victory" : "defeat",
                         hub->gitfTutorialText ? hub->gitfTutorialText->text().c_str() : "?");
            // Changing the phase here keeps the result from being printed again on the following
            // frames.
            phase_ = Phase::TutorialPanel;
            panelFrames_ = 0;
        }
    }

    void tutorialPanel() {
        // Equality makes the press happen once, on the 150th frame; the handler that found the
        // panel set the count to 0.
        if (++panelFrames_ != kPanelFrames) return;
        printWallet(out_);
        std::fprintf(out_, "tutorial panel: home\n");
        if (!plat::ui::press("Canvas/PanelEndTutorial/btn_home"))
            if (IngameCanvasController* hub = IngameCanvasController::Instance()) hub->Menu(false);
        // Set at once although the fight scene may still be active; home() waits until the home
        // scene is.
        phase_ = Phase::Home;
    }

    void storyFight() {
        IngameCanvasController* hub = IngameCanvasController::Instance();
        if (!hub) return;
        ++fightFrames_;
        // While the intro overlay is up this branch returns, so the bot does not fight and the end
        // panels are not looked at.
        if (Base::StoryIntroController* overlay = hub->_storyIntroController.get();
            overlay && overlay->gameObject().activeInHierarchy()) {
            // A line typed is read for half a second, then tapped away.
            if (overlay->isTyping() || overlay->lineIndex() == 0 || --readFrames_ > 0) return;
            const std::string line = overlay->content ? overlay->content->text() : "";
            // Guards only the printing: if a tap leaves the same text on screen, it is tapped
            // again but not printed twice.
            if (line != lastLine_) {
                lastLine_ = line;
                std::fprintf(out_, "story dialogue: \"%s\" (tap)\n", line.c_str());
            }
            overlay->NextContentString();
            readFrames_ = kReadFrames;
            return;
        }
        Base::PlayerIngameController* p = hub->playerController.get();
        Base::EnemyIngameController* e = hub->enemyController.get();
        if (p && e && (hub->gameState == Base::GameState::Playing || hub->gameState == Base::GameState::Motion))
            bot_.fight(*p, *e);
        // The win panel is looked at first, so it decides if both should be up. Without its
        // component the figures are printed as 0.
        if (shown(hub->panelWinGame)) {
            if (p) bot_.release(*p);
            const auto* panel = hub->panelWinGame->getComponent<Base::PanelWinGameController>();
            std::fprintf(out_, "story fight won with %d s left; the win panel shows %d stars, %d coins, %d gems\n",
                         hub->TimeResult(), panel ? panel->totalStar : 0, panel ? panel->_gold : 0,
                         panel ? panel->_gem : 0);
            // Remembered for storyPanel(), which has a different button path for each outcome.
            won_ = true;
            phase_ = Phase::StoryPanel;
            panelFrames_ = 0;
        } else if (shown(hub->panelLoseGame)) {
            if (p) bot_.release(*p);
            std::fprintf(out_, "story fight lost; the lose panel is up\n");
            phase_ = Phase::StoryPanel;
            panelFrames_ = 0;
        }
    }

    void storyPanel() {
        if (++panelFrames_ != kPanelFrames) return;
        printWallet(out_);
        std::fprintf(out_, "%s panel: back to the map\n", won_ ? "win" : "lose");
        const char* path = won_ ? "Canvas/PanelWin/after/btn_map" : "Canvas/PanelLose/after/btn_map";
        // The hub's menu call is the way out when the button can't be pressed, as after the
        // tutorial.
        if (!plat::ui::press(path))
            if (IngameCanvasController* hub = IngameCanvasController::Instance()) hub->Menu(false);
        phase_ = Phase::Home;
    }

    const Options& o_;
    std::FILE* out_;
    plat::SceneManager& scenes_;
    Phase phase_ = Phase::Boot;
    PlayerBot bot_;
    int lastBucket_ = -1;
    bool walletShown_ = false;
    bool reachedHome_ = false;
    bool playedStory_ = false;
    bool fightAnnounced_ = false;
    bool won_ = false;
    int sceneFrames_ = 0;
    int readFrames_ = 0;
    int panelFrames_ = 0;
    int fightFrames_ = 0;
    int roadStep_ = 0;
    std::string lastLine_;
    int roadFrames_ = 0;
    TutorialController::TutorialUiState lastUi_ = TutorialController::TutorialUiState::none;
    TutorialState lastStep_ = TutorialState::None;
};

}  // namespace

int run(const Options& options) {
    plat::Engine& engine = plat::Engine::current();
    plat::SceneManager& scenes = engine.scenes();
    Run state(options, scenes);
    // Connected before the first load so that no scene is missed. The lambda holds a reference to
    // the local state, so it must be disconnected before this function returns.
    const int listener =
        scenes.sceneLoaded.connect([&state](const std::string& name, int index) { state.entered(name, index); });
    scenes.load(GameScenes::kLoading);
    plat::headless::FrameDriver driver(engine);
    int frames = 0;
    for (; frames < options.maxFrames; ++frames) {
        // The engine steps first, so state.frame() sees the finished frame and any scene change it
        // brought.
        driver.step();
        if (!state.frame()) break;
    }
    scenes.sceneLoaded.disconnect(listener);
    // Running out of frames has no message of its own; it shows up as one of these two failures,
    // depending on how far the run came.
    if (!state.reachedHome()) {
        std::fprintf(options.out, "the home scene was not reached\n");
        return 1;
    }
    if (!state.ok()) {
        std::fprintf(options.out, "the first run did not get through\n");
        return 1;
    }
    return 0;
}

}  // namespace BootRun

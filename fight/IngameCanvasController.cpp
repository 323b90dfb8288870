// IngameCanvasController: the set-up from the run state, the start, the main loop with the
// fight timer, the routing of a knock-out or a time-out, the end-of-fight bookkeeping and the
// pause, settings, leave, restart and next-level commands.
#include "fight/IngameCanvasController.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/AudioManager.h"
#include "core/DialogManager.h"
#include "core/InformationDictionary.h"
#include "core/StoryEmpty.h"
#include "core/Utils.h"
#include "fight/BackgroundInGameManager.h"
#include "fight/EnemyIngameController.h"
#include "fight/FightResults.h"
#include "fight/ObjectPoolerManager.h"
#include "fight/PlayerIngameController.h"
#include "fight/StoryIntroController.h"
#include "fight/TutorialController.h"
#include "platform/app/Log.h"
#include "platform/app/Random.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraCinematics.h"
#include "platform/camera/CameraFollow.h"
#include "platform/core/RectTransform.h"
#include "platform/loc/TextCase.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/skeleton/WaitTrackComplete.h"
#include "platform/time/Time.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Base {
namespace {

using Other::PoolerManager::ObjectPoolerManager;
using Mode = DataUtils::TYPE_MODE;

// Menu compares the key with this value and, when they match, skips TranformPopupBack.
constexpr int kTutorialDone = -1000;  // keyPopup_Back after the tutorial fight

// Pads to three digits so that event names line up: 7 becomes "007". A longer number is not cut,
// 1234 staying "1234", and 16 characters hold any 32-bit int.
std::string level3(int level) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%03d", level);
    return buffer;
}

std::string aiName(DataUtils::TYPE_AI ai) { return std::string(typeAiName(ai)); }

void click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Clicked();
}

// An empty or expired reference is passed over, so callers can switch optional objects without
// testing them first.
void showObject(const plat::Ref<plat::GameObject>& object, bool show) {
    if (plat::GameObject* g = object.get()) g->setActive(show);
}

// Takes a one-fight boost of the run state: the flag moves to the hub.
void takeBoost(plat::ProcessStatic<bool>& runState, bool& hubFlag) {
    // The run state's flag is cleared during set-up and not at the end, so a fight left half way
    // has still spent its boost.
    if (!runState.get()) return;
    hubFlag = true;
    runState = false;
}

}  // namespace

// --- Phase and queries.

void IngameCanvasController::GameState(Base::GameState value) {
    // Change the phase through this setter: writing gameState directly would skip SetObjectMotion,
    // and the registered particle systems would not follow the phase. The method hides the enum's
    // name inside the class, hence Base::GameState.
    gameState = value;
    SetObjectMotion();
}

// Rounds to the nearest second, so 99.5 gives 100, and the small negative rest after a time-out,
// such as -0.01, gives 0.
int IngameCanvasController::TimeResult() const { return static_cast<int>(std::lround(timer)); }

// In a team fight the measure is whether more than one player is left, because ActiveEndGame takes
// the fallen out of the list. Otherwise the health bar must be at least 30 percent full, and no
// bar counts as false.
bool IngameCanvasController::MoreThanHp() const {
    if (typeCharacterMode == DataUtils::TYPE_CHARACTER_MODE::MUTILVSMUTIL) return players.size() > 1;
    const plat::ui::Image* bar = playerHp.get();
    return bar && bar->fillAmount() >= 0.3f;
}

TutorialState IngameCanvasController::tutorialState() const {
    const TutorialController* tutorial = tutorialController.get();
    return isTutorial && tutorial ? tutorial->tutorialState : TutorialState::None;
}

void IngameCanvasController::NextTutorialState() {
    if (TutorialController* tutorial = tutorialController.get(); tutorial && isTutorial) tutorial->NextState();
}

// Looked up afresh at each use and possibly null, so each caller tests the result.
const StoryEmpty* IngameCanvasController::StoryRow() const {
    return FightResults::GetStoryData(DataUtils::indexLevelStory);
}

// --- Set-up.

void IngameCanvasController::onCreate() {
    _instance = plat::Ref<IngameCanvasController>(this);
    // Holds back the timer, combo expiry and the pause command until a start routine sets Playing.
    GameState(Base::GameState::Before);
    if (FightResults::HasRoot()) {
        // The saved flag defaults to false, so a player who has not finished the tutorial gets it
        // whatever fight was chosen.
        isTutorial = !Utils::GetDataBool("Tutorial", false);
        AudioManager* audio = AudioManager::Instance();
        // Any clip of the list but the last one.
        if (audio && !audio->audioBgGame.empty()) {
            // The upper bound is left out of the range: with four clips the call is range(0, 3),
            // which gives 0, 1 or 2.
            const int index = plat::Random::range(0, static_cast<int>(audio->audioBgGame.size()) - 1);
            audio->PlaySoundBG(audio->audioBgGame[static_cast<size_t>(index)], true);
        }
    } else if (Information::InformationDictionary* tables = Information::InformationDictionary::Instance()) {
        // Without the root the hub has the tables loaded itself, since Spawn and the name labels
        // below need them.
        tables->LoadData();
    }
    if (ObjectPoolerManager* pools = ObjectPoolerManager::Instance()) {
        // Kept so that onDestroy can clear the same pools this fight loaded.
        _pools = pools;
        pools->LoadData();
    }
    if (!camera)
        if (const plat::CameraCinematics* rig = cameraCinematics.get())
            camera = rig->gameObject().getComponent<plat::Camera>();

    // The order matters: Spawn reads the ids and the character mode that SetUpTeams chooses, and
    // SetUpTimer reads its fight mode.
    SetUpTeams();
    Spawn();
    SetUpTimer();
    endTime = false;
    if (plat::CameraFollow* follow = cameraFollow.get()) follow->replaceTargets({});
    if (!players.empty())
        if (plat::GameObject* first = players.front().get()) first->setActive(true);
    if (!enemies.empty())
        if (plat::GameObject* first = enemies.front().get()) first->setActive(true);

    Information::InformationDictionary* tables = Information::InformationDictionary::Instance();
    if (plat::ui::Text* label = playerName.get(); label && tables && !playerIds.empty())
        label->setText(plat::TextCase::upper(tables->GetCharacterInformation(playerIds.front()).name));
    if (BackgroundInGameManager* backgrounds = BackgroundInGameManager::Instance()) {
        _backgrounds = backgrounds;
        // Nine of the ten arenas: never Utah.
        backgrounds->ShowBackground(static_cast<BackgroundType>(plat::Random::range(0, 9)));
    }
    // A story level shows the row's name, other modes the name of the first enemy. The story event
    // is logged even when the label or the row is absent, for example STORY_INGAME_LEVEL_007 for
    // level 7.
    plat::ui::Text* label = enemyName.get();
    if (typeMode == Mode::STORY) {
        if (const StoryEmpty* row = StoryRow(); row && label) label->setText(plat::TextCase::upper(row->strName));
        FightResults::LogEvent("STORY_INGAME_LEVEL_" + level3(DataUtils::indexLevelStory));
    } else if (label && tables && !enemyIds.empty()) {
        label->setText(plat::TextCase::upper(tables->GetCharacterInformation(enemyIds.front()).name));
    }
}

// The set-up comes from one of three places: fixed values for the tutorial, the run state when
// there is a root, or otherwise whatever the scene wired into the fields.
void IngameCanvasController::SetUpTeams() {
    if (isTutorial) {
        playerIds = {CharacterState::IronManForm1};
        enemyIds = {CharacterState::DeadpoolForm1};
        typeCharacterMode = DataUtils::TYPE_CHARACTER_MODE::ONEVSONE;
        awaken = false;
        difficultLevel = DataUtils::TYPE_AI::TUTORIAL;
        // Training mode makes SetUpTimer hide the clock. At the end, ActiveEndGame deals with the
        // tutorial before it looks at the mode.
        typeMode = Mode::TRANINING;
        if (TutorialController* tutorial = tutorialController.get()) tutorial->gameObject().setActive(true);
        showObject(tutorialFogGroup, true);
    } else if (FightResults::HasRoot()) {
        const std::vector<CharacterState>& team = DataUtils::characterStates.get();
        plat::Log::info("LOG_CHARACTER: ", team.empty() ? std::string("none") : characterStateName(team.front()));
        playerIds = team;
        enemyIds = DataUtils::enemyStates.get();
        difficultLevel = DataUtils::type_AI;
        typeMode = DataUtils::type_mode;
        typeCharacterMode = DataUtils::type_character_mode;
        // Versus and story have separate boost flags, so a fight in one mode leaves the other
        // mode's boosts in place. Other modes take none.
        if (typeMode == Mode::VERSUS) {
            takeBoost(DataUtils::IsFight30ATKVesus, isFight30ATK);
            takeBoost(DataUtils::IsFight30HPVesus, isFight30HP);
            takeBoost(DataUtils::IsFightFullPowerVesus, IsFightFullPower);
        } else if (typeMode == Mode::STORY) {
            SetUpStory();
            takeBoost(DataUtils::IsFight30ATKStory, isFight30ATK);
            takeBoost(DataUtils::IsFight30HPStory, isFight30HP);
            takeBoost(DataUtils::IsFightFullPowerStory, IsFightFullPower);
        }
    }
    // A fight needs one combatant per side; an empty team is a broken set-up.
    if (playerIds.empty()) {
        // Spawn reads index 0 of both lists without a check in a one-on-one fight, so neither list
        // may stay empty past this point.
        plat::Log::error("IngameCanvasController: the player's team is empty; the fallback hero fights");
        playerIds = {CharacterState::None};
    }
    if (enemyIds.empty()) {
        plat::Log::error("IngameCanvasController: the enemy's team is empty; the fallback hero fights");
        enemyIds = {CharacterState::None};
    }
}

// Decides whether the level has an intro, an outro or both, and prepares one overlay that the two
// share.
void IngameCanvasController::SetUpStory() {
    const StoryEmpty* row = StoryRow();
    if (!row) {
        plat::Log::error("IngameCanvasController: no story row for level ", DataUtils::indexLevelStory.get());
        return;
    }
    awaken = row->awaken;
    // The intro plays on the first visit only; the outro after every win.
    const bool introSeen = Utils::GetDataBool("IntroStory" + row->strName, false);
    // May be called twice, but makes the overlay once. It can also end without one, when there is
    // no template, so both callers test the reference afterwards and not the call.
    auto makeOverlay = [this] {
        if (_storyIntroController || !storyTemplate) return;
        plat::GameObject* parent = _canvas ? &_canvas->gameObject() : nullptr;
        if (plat::GameObject* copy = plat::instantiate(*storyTemplate, parent))
            _storyIntroController = copy->getComponent<StoryIntroController>();
    };
    if (!introSeen && !row->introContents.empty()) {
        makeOverlay();
        if (StoryIntroController* overlay = _storyIntroController.get()) {
            // Set only when an overlay really exists; otherwise onStart takes the ordinary start
            // and the fight is not left waiting for a story.
            isIntro = true;
            overlay->SetData(row->introContents, row->sttStoryTelling);
            overlay->gameObject().setActive(true);
        }
    }
    if (!row->outroContents.empty()) {
        // Only makes sure the overlay is there. The outro's lines are handed over later by
        // OutroStory, because the overlay may still have to tell the intro first.
        makeOverlay();
        isOutro = _storyIntroController.get() != nullptr;
    }
}

// In a team fight each id gets a fighter; otherwise only the first of each list does, even if
// three are given. An id without a template is skipped, so players can be shorter than playerIds
// and the indexes need not match.
void IngameCanvasController::Spawn() {
    Information::InformationDictionary* tables = Information::InformationDictionary::Instance();
    if (!tables) {
        plat::Log::error("IngameCanvasController: no table lookup; no combatant is spawned");
        return;
    }
    const bool team = typeCharacterMode == DataUtils::TYPE_CHARACTER_MODE::MUTILVSMUTIL;
    const size_t playerCount = team ? playerIds.size() : 1;
    const size_t enemyCount = team ? enemyIds.size() : 1;
    for (size_t i = 0; i < playerCount; ++i)
        if (const plat::Template* tpl = tables->GetPlayerWithId(playerIds[i]))
            players.emplace_back(plat::instantiate(*tpl));
    for (size_t i = 0; i < enemyCount; ++i)
        if (const plat::Template* tpl = tables->GetEnemyWithId(enemyIds[i]))
            enemies.emplace_back(plat::instantiate(*tpl));
}

void IngameCanvasController::SetUpTimer() {
    if (typeMode == Mode::TRANINING) {
        // A timer of 0 also fails the main loop's test for time left, so training cannot run into
        // a time-out.
        timer = 0;
        if (plat::ui::Text* label = timeText.get()) label->gameObject().setActive(false);
        return;
    }
    timer = kFightSeconds;
    ShowTimer(timer);
}

// Called each frame while the clock runs, but rewrites the text only when the rounded second
// changes: 209.7 and 209.6 both show 210, and 209.4 is the first to show 209.
void IngameCanvasController::ShowTimer(float seconds) {
    plat::ui::Text* label = timeText.get();
    const int shown = static_cast<int>(std::lround(seconds));
    if (!label || shown == _shownSeconds) return;
    _shownSeconds = shown;
    char buffer[16];
    const int n = std::snprintf(buffer, sizeof buffer, "%d", shown);
    label->setText(std::string_view(buffer, static_cast<size_t>(n)));
}

// One of three starts follows after a second. The intro flag is set only for story fights, so it
// cannot compete with the tutorial.
void IngameCanvasController::onStart() {
    if (isTutorial)
        invoke("StartTutorial", 1.f, [this] { StartTutorial(); });
    else if (isIntro)
        invoke("StartIntro", 1.f, [this] { StartIntro(); });
    else
        invoke("AnimStartGame", 1.f, [this] { AnimStartGame(); });
    SetAvatar();
}

// --- Start.

void IngameCanvasController::StartTutorial() {
    // The tutorial goes straight to Playing, without the ready banner and without the StartAi call
    // that StartGame makes.
    if (TutorialController* tutorial = tutorialController.get()) tutorial->NextUiState();
    GameState(Base::GameState::Playing);
}

// Shows the first line and leaves the phase at Before, so no time runs while the story is told.
// Only if the overlay has gone does it start the fight itself.
void IngameCanvasController::StartIntro() {
    if (StoryIntroController* overlay = _storyIntroController.get())
        overlay->NextContentString();
    else
        AnimStartGame();
}

void IngameCanvasController::AnimStartGame() { startRoutine(StartGame()); }

plat::Routine IngameCanvasController::StartGame() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundFX(audio->FightStorySound, false);
    if (plat::SkeletonGraphic* banner = gameReady.get()) {
        // The banner is active but fully transparent for one frame, so the figure is not seen
        // before its animation is set.
        banner->setColor(plat::Color::white().withAlpha(0));
        banner->gameObject().setActive(true);
        co_await plat::wait::endOfFrame();
        // The banner is fetched again after each wait, because the object may have been destroyed
        // while the routine was suspended.
        if ((banner = gameReady.get())) {
            plat::TrackEntry entry = banner->setAnimation(0, "animation", false);
            banner->setColor(plat::Color::white());
            co_await plat::wait::trackComplete(entry);
        }
        if ((banner = gameReady.get())) banner->gameObject().setActive(false);
    }
    // Set before the two calls below, so the AI and the player's animation check begin in the
    // playing phase. Without a banner this point is reached at once.
    GameState(Base::GameState::Playing);
    if (EnemyIngameController* enemy = enemyController.get()) enemy->StartAi();
    if (PlayerIngameController* player = playerController.get()) player->CheckAnim();
}

// --- The main loop.

void IngameCanvasController::update() {
    if (plat::ui::BackKey::wentDown()) BackKey();
    MainLoop(plat::Time::deltaTime());
}

// Works from the topmost layer down: dialog, pause panel, tutorial, then the fight. The key is
// consumed only by a branch that answers it; otherwise it is left for others.
void IngameCanvasController::BackKey() {
    // A dialog over the fight (the settings) is the dialog stack's to close.
    if (const DialogManager* dialogs = DialogManager::Instance(); dialogs && dialogs->GetTopDialog()) return;
    if (plat::GameObject* pause = panelPauseGame.get(); pause && pause->activeSelf()) {
        plat::ui::BackKey::consume();
        Resume();
        return;
    }
    if (isTutorial) {
        // The lessons cannot be paused: the key asks the skip question instead (and answers it
        // No when it is up), as the skip button does; the closing panel leaves as its button does.
        auto shown = [](const plat::Ref<plat::GameObject>& o) { return o && o->activeInHierarchy(); };
        TutorialController* tutorial = tutorialController.get();
        if (shown(panelEndTutorial)) {
            plat::ui::BackKey::consume();
            Menu(false);
        } else if (tutorial && shown(tutorial->areUSure)) {
            plat::ui::BackKey::consume();
            tutorial->No();
        } else if (tutorial && !tutorial->fightStarted() && shown(tutorial->buttonSkip)) {
            plat::ui::BackKey::consume();
            tutorial->Skip();
        }
        // Returns even when nothing matched, so the key cannot fall through to the pause code
        // during the lessons.
        return;
    }
    // Stricter than PauseGame, which also accepts the Motion and Waiting phases.
    if (gameState != Base::GameState::Playing) return;
    plat::ui::BackKey::consume();
    PauseGame();
}

void IngameCanvasController::MainLoop(float dt) {
    if (gameState == Base::GameState::Playing) {
        if (IsNoTraining() && !isTutorial && timer > 0) {
            // With 0.01 left and a frame of 0.016 the timer becomes -0.006, the label shows 0 and
            // the fight ends. The test for time left then keeps this block from running again.
            timer -= dt;
            ShowTimer(timer);
            if (timer <= 0) {
                endTime = true;
                EndTime();
            }
        }
        if (comboCheck) {
            // The combo window runs only while Playing, so a cinematic or a knock-down does not
            // use it up.
            timeCount -= dt;
            if (timeCount <= 0) {
                comboCheck = false;
                showObject(comboObject, false);
                combo = 0;
            }
        }
    }
    // Both controllers are updated in every phase, not only in Playing. After a time-out they
    // still get this frame's update, with their actions already stopped.
    if (PlayerIngameController* player = playerController.get()) player->PlayerUpdate();
    if (EnemyIngameController* enemy = enemyController.get()) enemy->EnemyUpdate();
}

// --- The end of a fight.

void IngameCanvasController::EndTime() {
    // SetDead uses the same flag, so whichever comes first, a knock-out or a time-out, decides the
    // fight and the other is ignored.
    if (_endRouted) return;
    _endRouted = true;
    IsWatchedVideo(true);
    GameState(Base::GameState::After);
    EnemyIngameController* enemy = enemyController.get();
    PlayerIngameController* player = playerController.get();
    if (enemy) enemy->StopAction(true);
    if (player) player->StopAction(true);
    // Running out of time counts against the player: the player's side is marked as the fallen one
    // and the enemy takes the win at once, without the knock-out sequence.
    _speciesView = ClanSkill::Player;
    if (enemy) enemy->SetWin();
    // The limit itself is still free of interstitials: with a limit of 5, level 5 shows none and
    // level 6 does. Next applies the same test.
    if (DataUtils::UNLOCKADS_STORY < DataUtils::indexLevelStory) FightResults::ShowInterstitial();
}

void IngameCanvasController::SetDead(plat::Transform* set, ClanSkill species) {
    if (_endRouted) return;
    _endRouted = true;
    GameState(Base::GameState::After);
    _dead = set;
    // Ends a running cinematic before the knock-out shot is started, so the two do not compete for
    // the camera.
    StopCinematic();
    PlayCamera(set, 0.4f, 5.f, 3.f, 0.1f, plat::CameraEase::InQuad);
    // The winner's part waits 3.5 seconds, leaving the camera shot and the KO banner time to play.
    invoke("ZoomWin", 3.5f, [this] { ZoomWin(); });
    // Holds the side that fell, not the winner; the branches below act on the opposite side.
    _speciesView = species;
    if (species == ClanSkill::Enemy) {
        if (PlayerIngameController* player = playerController.get()) {
            player->ResetActionBoolIfActive(false);
            player->SetAnimator(0);
        }
    } else {
        // Moves the fallen fighter's sprite to the back, so {a, b, c} becomes {b, c, a} and the
        // next one leads. The test for an empty list is needed because begin() + 1 would be
        // invalid there.
        if (typeCharacterMode == DataUtils::TYPE_CHARACTER_MODE::MUTILVSMUTIL && !playerSprites.empty())
            std::rotate(playerSprites.begin(), playerSprites.begin() + 1, playerSprites.end());
        if (EnemyIngameController* enemy = enemyController.get()) {
            enemy->StopAction(false);
            enemy->SetAnimator(0);
        }
    }
    AnimKO();
}

void IngameCanvasController::ZoomWin() {
    if (PlayerWon()) {
        if (PlayerIngameController* player = playerController.get()) player->SetWin();
    } else if (EnemyIngameController* enemy = enemyController.get()) {
        enemy->SetWin();
    }
}

// Starts the shot of the winner and, two seconds later, either the outro or the results. The outro
// needs both a player's win and an overlay. The intro's flag uses the key SetUpStory reads, so a
// fight left through the menu before this point tells the intro again.
void IngameCanvasController::SetWin(plat::Transform* set) {
    _win = set;
    const plat::Camera* cam = camera.get();
    PlayCamera(set, 0.4f, 3.f, cam ? cam->orthographicSize() : 5.f, 0.1f, plat::CameraEase::InQuad);
    if (PlayerWon() && isOutro)
        invoke("OutroStory", 2.f, [this] { OutroStory(); });
    else
        invoke("ActiveEndGame", 2.f, [this] { ActiveEndGame(); });
    // The intro counts as seen whatever the outcome.
    if (isIntro)
        if (const StoryEmpty* row = StoryRow()) Utils::SetDataBool("IntroStory" + row->strName, true);
}

void IngameCanvasController::OutroStory() {
    const StoryEmpty* row = StoryRow();
    StoryIntroController* overlay = _storyIntroController.get();
    // Falls back to the results, since otherwise the fight would end with no panel to leave by.
    if (!row || !overlay) {
        ActiveEndGame();
        return;
    }
    plat::Log::info("LEVELSTORY: ", DataUtils::indexLevelStory.get());
    plat::Log::info("storyEmpty: ", row->strName);
    // Replaces any intro lines in the shared overlay. This method does not go on to ActiveEndGame
    // itself once the telling has begun.
    overlay->SetData(row->outroContents, row->sttStoryTelling);
    overlay->gameObject().setActive(true);
    overlay->NextContentString();
}

void IngameCanvasController::ActiveEndGame() {
    showObject(playerAwaken, false);
    showObject(enemyAwaken, false);
    showObject(comboObject, false);
    const bool won = PlayerWon();
    // After a loss the front fighter moves from players to deadPlayers, and the remaining mana is
    // stored in the order of falling. The shorter list is what MoreThanHp counts next.
    if (!won && !players.empty()) {
        if (PlayerIngameController* player = playerController.get()) {
            player->SetSkeletonGhost(false);
            saveMpPlayers.push_back(player->_currentMp);
        }
        // A copy and not a reference, because the erase below would leave a reference into the
        // vector dangling.
        plat::Ref<plat::GameObject> fallen = players.front();
        if (plat::GameObject* g = fallen.get()) g->setActive(false);
        deadPlayers.push_back(fallen);
        players.erase(players.begin());
    }
    StopCinematic();

    if (isTutorial) {
        // Set before the panel appears, because the panel's button calls Menu, which reads this
        // key.
        DataUtils::keyPopup_Back = kTutorialDone;
        Utils::WriteGroup group;  // the tutorial is done and its gift paid together
        // Written after a loss too, so the tutorial does not come back; only the gift depends on
        // winning.
        Utils::SetDataBool("Tutorial", true);
        showObject(panelEndTutorial, true);
        if (plat::ui::Text* text = gitfTutorialText.get()) text->setText(won ? "200" : "0");
        if (FightResults::HasRoot()) FightResults::SetWinTutorial(won);
        group.commit();
        FightResults::LogEvent(won ? "TUTORIAL_FINISH_PLAYER" : "TUTORIAL_FINISH_ENEMY");
        plat::Log::info("POPUP_PUSH: ", DataUtils::keyPopup_Back.get());
        // Leaves early, so the tutorial advances no quests and shows no win or lose panel.
        return;
    }

    using Quest = QuestEmpty::TYPE_QUEST;
    if (FightResults::HasRoot()) {
        // Taking part counts here whatever the result. A hard versus fight that is won makes four
        // calls: the 25-time count, the hard quest, and both the once and the twice win quests.
        if (typeMode == Mode::TOURMENT) FightResults::setQuest(Quest::ACHI_JOIN_TOURNAMENT_10TIME);
        if (typeMode == Mode::VERSUS) {
            FightResults::setQuest(Quest::ACHI_VERSUS_25TIME);
            if (difficultLevel == DataUtils::TYPE_AI::HARD) FightResults::setQuest(Quest::QUEST_VERSUS_HARD);
            if (difficultLevel == DataUtils::TYPE_AI::NORMAL) FightResults::setQuest(Quest::QUEST_VERSUS_NORMAL);
            if (difficultLevel == DataUtils::TYPE_AI::EASY) FightResults::setQuest(Quest::QUEST_VERSUS_EASY);
            if (won) {
                FightResults::setQuest(Quest::QUEST_WIN_VERSUS_ONCE);
                FightResults::setQuest(Quest::QUEST_WIN_VERSUS_TWICE);
            }
        }
    }

    // These modes wait on a panel whose buttons call Next or Menu, so nothing is loaded here.
    if (typeMode == Mode::STORY || typeMode == Mode::VERSUS) {
        showObject(won ? panelWinGame : panelLoseGame, true);
        if (typeMode == Mode::STORY) {
            FightResults::LogEvent((won ? "STORY_WIN_LEVEL_" : "STORY_FAIL_LEVEL_") +
                                   level3(DataUtils::indexLevelStory));
        } else {
            const bool team = DataUtils::type_character_mode == DataUtils::TYPE_CHARACTER_MODE::MUTILVSMUTIL;
            // Gives names such as VERSUS_, the AI's name, then _3VS3_WIN. The 3VS3 part stands for
            // team mode and does not count the fighters.
            FightResults::LogEvent("VERSUS_" + aiName(DataUtils::type_AI) + (team ? "_3VS3" : "_1VS1") +
                                   (won ? "_WIN" : "_FAIL"));
        }
        return;
    }
    if (FightResults::HasRoot()) {
        // The remaining modes have no panel: the result is recorded and the scene is left at once.
        // Menu gets false so that a tournament result is not followed by a second, losing one.
        FightResults::SetWinGame(won, -1, false, 0);
        Menu(false);
    }
}

// --- Leaving and the other commands.

void IngameCanvasController::Menu(bool check) {
    GameState(Base::GameState::After);
    click();
    // Pausing set the time scale to 0, and it is not tied to this scene, so without the reset Home
    // would start frozen.
    plat::Time::setTimeScale(1);
    if (DataUtils::keyPopup_Back != kTutorialDone) {
        // The popup number is the mode's enum value plus one, so a mode of value 2 asks for popup
        // 3.
        FightResults::TranformPopupBack(static_cast<int>(DataUtils::type_mode.get()) + 1);
        // Leaving a tournament fight from the pause panel is recorded as a loss, so quitting does
        // not avoid a defeat.
        if (typeMode == Mode::TOURMENT && check) FightResults::SetWinGame(false, -1, false, 0);
    }
    if (!isTutorial) {
        FightResults::ShowInterstitial();
        plat::Log::info("VAO DAY NE");
    }
    FightResults::LoadScene("Home");
    if (AudioManager* audio = AudioManager::Instance()) audio->MusicMenu();
}

void IngameCanvasController::PauseGame() {
    if (isTutorial || gameState == Base::GameState::Before || gameState == Base::GameState::After) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundFX(audio->turnOffPopup, false);
    // Only time is stopped and gameState stays as it was, so Resume returns to the same phase,
    // even in the middle of a cinematic or a knock-down.
    plat::Time::setTimeScale(0);
    showObject(panelPauseGame, true);
}

void IngameCanvasController::Resume() {
    click();
    showObject(panelPauseGame, false);
    plat::Time::setTimeScale(1);
}

void IngameCanvasController::Setting() { FightResults::OpenSettings(); }

void IngameCanvasController::Restart() {
    // Stops the timer and the combo window while the scene is reloaded. No result is recorded for
    // the abandoned fight.
    GameState(Base::GameState::After);
    plat::Time::setTimeScale(1);
    if (AudioManager::Instance()) {
        click();
        FightResults::LoadScene("InGame");
    } else {
        FightResults::LoadSceneDirect("InGame");
    }
}

void IngameCanvasController::Next() {
    click();
    // Tested before NextLevelStory, so the level just played decides about the interstitial. The
    // level change in turn has to precede the load, because the new scene reads the level during
    // its set-up.
    if (DataUtils::UNLOCKADS_STORY < DataUtils::indexLevelStory) FightResults::ShowInterstitial();
    FightResults::NextLevelStory();
    FightResults::LoadScene("InGame");
}

void IngameCanvasController::onDestroy() {
    // Clears the shared pointer only if it still names this hub, so a newer hub that has already
    // registered is not wiped out.
    if (_instance.get().get() == this) _instance = plat::Ref<IngameCanvasController>();
    // Uses the references kept since onCreate, so a manager that was destroyed first is simply
    // skipped.
    if (BackgroundInGameManager* backgrounds = _backgrounds.get()) backgrounds->HideBackground();
    if (ObjectPoolerManager* pools = _pools.get()) pools->DisableAllObject();
}

}  // namespace Base

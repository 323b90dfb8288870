#pragma once
// The hub of one fight, reached through Instance() by every piece of the fight. It builds the
// fight from the run state (teams, mode, AI level, boosts, story level), spawns both
// combatants, runs the phase (GameState), the 210 s timer and the per-frame loop, routes a
// knock-out or a time-out to the end of the fight, and carries the camera and cinematic
// operations and the heads-up display. It is a scene object: made with the fight scene and
// destroyed with it.
//
// The fight scene sets its references before the hub is first activated; the set-up runs at
// that activation (docs/fight.md, "Fight scene").
//
// Sources: IngameCanvasController.cpp (set-up, match flow, commands),
// IngameCanvasControllerCamera.cpp (camera and cinematics), IngameCanvasControllerHud.cpp
// (heads-up display and team change).
#include <string>
#include <vector>

#include "core/CharacterState.h"
#include "core/DataUtils.h"
#include "fight/ClanSkill.h"
#include "fight/GameState.h"
#include "fight/TutorialState.h"
#include "fight/ViewCameraState.h"
#include "platform/app/Statics.h"
#include "platform/camera/CameraEase.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector2.h"
#include "platform/time/Routine.h"

struct StoryEmpty;

namespace plat {
class Camera;
class CameraCinematics;
class CameraFollow;
class CameraShake;
class ParticleSystem;
class RectTransform;
class SkeletonAnimation;
class SkeletonGraphic;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace plat

namespace Other::PoolerManager {
class ObjectPoolerManager;
}

namespace Base {

class BackgroundInGameManager;
class CharacterIngameInforUI;
class EnemyIngameController;
class PlayerIngameController;
class StoryIntroController;
class TutorialController;

class IngameCanvasController : public plat::Behaviour {
public:
    static constexpr float kFightSeconds = 210.f;

    // The running fight's hub; null outside a fight.
    static IngameCanvasController* Instance() { return _instance.get().get(); }

    // --- Teams and mode of this fight.
    std::vector<CharacterState> playerIds;
    std::vector<CharacterState> enemyIds;
    DataUtils::TYPE_AI difficultLevel = DataUtils::TYPE_AI::EASY;
    DataUtils::TYPE_MODE typeMode = DataUtils::TYPE_MODE::STORY;
    DataUtils::TYPE_CHARACTER_MODE typeCharacterMode = DataUtils::TYPE_CHARACTER_MODE::ONEVSONE;
    int upgradeDamage = 3;  // team fights multiply attack by it
    bool isTutorial = false;
    bool awaken = false;  // the story opponent starts awakened (its script reads and clears it)
    bool isFight30ATK = false;
    bool isFight30HP = false;
    bool IsFightFullPower = false;

    // --- The two sides.
    plat::Ref<PlayerIngameController> playerController;
    plat::Ref<EnemyIngameController> enemyController;
    std::vector<plat::Ref<plat::GameObject>> players;  // living members; element 0 is active
    std::vector<plat::Ref<plat::GameObject>> enemies;
    std::vector<plat::Ref<plat::GameObject>> deadPlayers;  // fallen player members, in order of falling
    std::vector<std::string> playerSprites;                // avatar sprite ids in display order
    std::vector<std::string> enemySprites;
    std::vector<float> saveMpPlayers;                               // mana of each fallen player member
    std::vector<plat::Ref<plat::ParticleSystem>> _particleSystems;  // paused while a cinematic runs

    // --- Camera rig.
    plat::Ref<plat::Camera> camera;
    plat::Ref<plat::CameraFollow> cameraFollow;
    plat::Ref<plat::CameraCinematics> cameraCinematics;
    plat::Ref<plat::CameraShake> cameraShake;

    // --- Scene references.
    plat::Ref<plat::RectTransform> _canvas;  // parent of the story dialogue overlay
    plat::Ref<plat::ui::Image> fog;
    plat::Ref<plat::ParticleSystem> fxFog;
    plat::Ref<plat::GameObject> fogParent;  // found on first use
    Base::GameState gameState = Base::GameState::Before;
    std::vector<plat::Ref<CharacterIngameInforUI>> playerAvatars;
    std::vector<plat::Ref<CharacterIngameInforUI>> enemyAvatars;
    plat::Ref<plat::ui::Text> playerName;
    plat::Ref<plat::ui::Text> enemyName;
    plat::Ref<plat::GameObject> playerAwaken;
    plat::Ref<plat::GameObject> enemyAwaken;
    plat::Ref<plat::ui::Image> playerMp;
    plat::Ref<plat::ui::Image> enemyMp;
    plat::Ref<plat::ui::Image> playerHp;
    plat::Ref<plat::ui::Image> enemyHp;
    plat::Ref<plat::ui::Text> playerMpText;
    plat::Ref<plat::ui::Text> enemyMpText;
    plat::Ref<plat::ui::Text> timeText;
    plat::Ref<plat::ui::Text> comboText;
    plat::Ref<plat::GameObject> comboObject;
    plat::Ref<plat::SkeletonGraphic> gameReady;
    plat::Ref<plat::SkeletonGraphic> kO;
    plat::Ref<plat::GameObject> panelPauseGame;
    plat::Ref<plat::GameObject> panelWinGame;
    plat::Ref<plat::GameObject> panelLoseGame;
    const plat::Template* storyTemplate = nullptr;
    plat::Ref<StoryIntroController> _storyIntroController;
    plat::Ref<TutorialController> tutorialController;
    plat::Ref<plat::GameObject> tutorialFogGroup;
    plat::Ref<plat::GameObject> panelEndTutorial;
    plat::Ref<plat::ui::Text> gitfTutorialText;
    plat::Ref<plat::Transform> left;  // arena edge markers
    plat::Ref<plat::Transform> right;
    bool isFullDamage = false;  // every hit on the player counts as 0 (a developer switch)

    // --- Fight state.
    bool isIntro = false;
    bool isOutro = false;
    float currentMpPlayer = 0;
    float timer = 0;
    bool endTime = false;
    int combo = 0;
    bool comboCheck = false;
    float timeCount = 0;
    plat::Ref<plat::Transform> _comboRect;  // the combo label's rectangle, known from its first animation
    float _originComboPosX = 0;             // its resting local x
    bool _comboTween = false;               // a label animation is running
    bool _playerIsActive = false;
    bool _enemyIsActive = false;
    bool IsChangeHero = false;
    bool IsChangeEnemy = false;
    plat::Vector2 changeHeroPosition{};
    plat::Vector2 changeEnemyPosition{};
    plat::Ref<plat::Transform> _dead;            // camera target of the fallen combatant
    plat::Ref<plat::Transform> _win;             // camera target of the winner
    ClanSkill _speciesView = ClanSkill::Player;  // the side that fell

    // --- Phase and queries (match flow).
    Base::GameState GameState() const { return gameState; }
    // Stores the phase and applies the particle pause rule.
    void GameState(Base::GameState value);
    bool IsNoTraining() const { return typeMode != DataUtils::TYPE_MODE::TRANINING; }
    int TimeResult() const;
    bool MoreThanHp() const;
    bool IsEndTime() const { return endTime; }
    bool IsRevival() const { return _isRevival; }
    void IsRevival(bool value) { _isRevival = value; }
    bool IsWatchedVideo() const { return _isWatchedVideo; }
    void IsWatchedVideo(bool value) { _isWatchedVideo = value; }
    // The tutorial's action step in the tutorial fight; None in every other fight.
    TutorialState tutorialState() const;
    // Advances the tutorial's action step (the tutorial fight only).
    void NextTutorialState();

    // --- Start, end and leaving.
    void StartTutorial();
    void StartIntro();
    void AnimStartGame();
    void EndTime();
    void SetDead(plat::Transform* set, ClanSkill species);
    void ZoomWin();
    void SetWin(plat::Transform* set);
    void OutroStory();
    void ActiveEndGame();
    void Menu(bool check);
    void PauseGame();
    void Resume();
    // The device back key: pauses a running fight, resumes a paused one; in the tutorial it
    // asks (or answers No to) the skip question and leaves from the closing panel.
    void BackKey();
    void Setting();
    void Restart();
    void Next();
    // Whether the end of this fight has been routed (a knock-out or a time-out); a revive
    // re-opens it.
    bool endRouted() const { return _endRouted; }

    // --- Camera and cinematics.
    void AddCameraTarget(plat::Transform* target);
    void RemoveCameraTarget(plat::Transform* target);
    void PlayCamera(plat::Transform* cameraTarget, float time, float duration, float zoom, float endDuration,
                    plat::CameraEase easeType);
    void ZoomIn(plat::Transform* cameraTarget, ViewCameraState viewCameraState, ClanSkill clanSkill);
    void ZoomOut(plat::Transform* cameraTarget, ClanSkill clanSkill, bool check);
    void Shake(float time, plat::Vector2 shakeTarget);
    void FogActive();
    void FogUnActive();
    bool IsNoZooming() const;
    bool IsZooming(const plat::Transform* cameraTarget) const;
    void AddParticle(plat::ParticleSystem& particle);
    void RemoveParticle(plat::ParticleSystem& particle);
    void SetObjectMotion();

    // --- Heads-up display, team change and revive.
    void SetAvatar();
    void SetPlayerHp(float value);
    void SetEnemyHp(float value);
    virtual void SetPlayerMana(float current, float max);
    virtual void SetEnemyMana(float current, float max);
    void SetPlayerAwaken(bool set);
    void SetEnemyAwaken(bool set);
    // Adds to the combo counter (hits on the enemy).
    void Combo(int value);
    // The counter's label animation on each hit.
    void AnimCombo();
    void AnimKO();
    bool IsDeadPlayerNotFull() const { return players.size() >= 2; }
    bool IsDeadEnemyNotFull() const { return enemies.size() >= 2; }
    void ChangePlayer(plat::SkeletonAnimation* skeleton);
    void ChangeEnemy(plat::SkeletonAnimation* skeleton);
    plat::Vector2 ChangeHeroPosition(bool change);
    plat::Vector2 ChangeEnemyPosition();
    void SetChangeHeroPosition(plat::Vector2 set) { changeHeroPosition = set; }
    // Revives the fallen player member at index get of the fallen lists, once per fight.
    void Revival(int get);
    float SaveMpPlayer() const { return currentMpPlayer; }
    const std::vector<std::string>& GetPlayerSprites() const { return playerSprites; }

protected:
    void onCreate() override;
    void onStart() override;
    void update() override;
    void onDestroy() override;

private:
    void SetUpTeams();
    void SetUpStory();
    void Spawn();
    void SetUpTimer();
    void ShowTimer(float seconds);
    plat::Routine StartGame();
    plat::Routine AnimKORoutine();
    plat::Routine ChangeMember(bool playerSide, plat::Ref<plat::SkeletonAnimation> skeleton);
    void MainLoop(float dt);
    const StoryEmpty* StoryRow() const;
    bool PlayerWon() const { return _speciesView == ClanSkill::Enemy; }
    void StopCinematic();
    struct ShownMana;
    static void showMana(plat::ui::Image* bar, plat::ui::Text* label, float current, float max, ShownMana& shown);

    static inline plat::ProcessStatic<plat::Ref<IngameCanvasController>> _instance{};
    // The persistent managers the set-up used, so that leaving the scene never makes them.
    plat::Ref<BackgroundInGameManager> _backgrounds;
    plat::Ref<Other::PoolerManager::ObjectPoolerManager> _pools;
    bool _isRevival = false;
    bool _isWatchedVideo = false;
    bool _endRouted = false;
    int _shownSeconds = -1;
    // The mana number a label shows (the label by its handle, the whole points and the maximum),
    // so that a change within the same whole point writes no new text.
    struct ShownMana {
        uint32_t index = 0;
        uint32_t generation = 0;
        int current = 0;
        float max = 0;
        bool shown = false;
    };
    ShownMana _playerMpShown;
    ShownMana _enemyMpShown;
};

}  // namespace Base

#pragma once
// The versus select: the mode panel where the player picks the two combatants of a versus
// fight from one grid of the whole roster, first the player's hero (Pick stores it), then the
// CPU's (a tap stores it). The random entry (None) becomes a random unlocked hero at Fight,
// which hands over to the boost dialog; the boost dialog starts the fight. A locked hero
// opens the locked-hero dialog, where it is unlocked or, for a trial hero, borrowed for one
// fight after a rewarded video; a trial starts a 900-second cooldown during which no further
// trial is offered. The cooldown's one source of truth is its stored start (invariant ISO
// text): what is left is recomputed from the clock on every tick.
//
// Phases:
//   player pick (isSelectCPU false)  a tap shows the hero; Pick stores it and goes on
//   CPU pick    (isSelectCPU true)   a tap stores the CPU's hero; Pick asks "REPICK_ALERT"
//                                    (yes empties both teams and goes back); Fight goes on
#include <string>
#include <vector>

#include "core/CharacterState.h"
#include "core/IndexInformation.h"
#include "menus/IClikedListerner.h"
#include "platform/app/Statics.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"
#include "platform/tween/Ease.h"
#include "platform/ui/ScrollListDelegate.h"

class InforCharacter;
class ModeManagerUI;

namespace plat {
class LocalizedLabel;
class ParticleSystem;
class SkeletonGraphic;
class Template;
namespace ui {
class Button;
class ScrollList;
class Text;
}  // namespace ui
}  // namespace plat

class VersusManagerUI : public plat::Behaviour, public plat::ui::ScrollListDelegate, public IClikedListerner {
public:
    static constexpr const char* kRowPath = "VersusManagerUI/Row";
    static constexpr float kRowHeight = 142.1f;
    static constexpr int kCellsPerRow = 5;
    static constexpr float kPickBurst = 1.f;
    static constexpr int kTrialCooldown = 900;  // seconds
    static constexpr const char* kTrialDateKey = "KEY_GRAVENDOR_NEXT_TRAIL_DATE";
    static constexpr const char* kTrialRunningKey = "KEY_GRAVENDOR_NEXT_TRAIL_WALK_BOO";

    // Survive scene changes: the side being picked, and whether a trial cooldown runs.
    static inline plat::ProcessStatic<bool> isSelectCPU{false};
    static inline plat::ProcessStatic<bool> isNextTrail{false};

    plat::Ease vScrollerTweenType = plat::Ease::OutSine;
    float vScrollerTweenTime = 1;
    int numberOfCellsPerRow = kCellsPerRow;
    plat::Ref<plat::ui::ScrollList> vScroller;
    const plat::Template* rowTemplate = nullptr;
    std::vector<IndexInformation*> listHeros;
    plat::Ref<InforCharacter> inforPlayer;
    plat::Ref<InforCharacter> inforCom;
    plat::Ref<plat::ui::Button> btn_Fight;
    plat::Ref<plat::ui::Button> btn_pick;
    plat::Ref<plat::LocalizedLabel> txt_pick;
    plat::Ref<plat::GameObject> selectPlayer;
    plat::Ref<plat::GameObject> selectedEmemy;
    plat::Ref<plat::GameObject> trailNextObject;
    plat::Ref<plat::ui::Text> txt_nextTrail;
    plat::Ref<plat::SkeletonGraphic> playerSkeleton;
    plat::Ref<plat::SkeletonGraphic> cpuSkeleton;
    IndexInformation* currentInfor = nullptr;
    std::vector<plat::Ref<plat::ParticleSystem>> particlePlayer;
    std::vector<plat::Ref<plat::ParticleSystem>> particleEnemy;
    plat::Ref<plat::ParticleSystem> particlePickPlayer;
    plat::Ref<plat::ParticleSystem> particlePickEnemy;
    int maxUser = 1;
    plat::Ref<ModeManagerUI> modeManagerUI;
    plat::RoutineHandle trailRunning;
    plat::RoutineHandle burstRunning;
    plat::RoutineHandle jumpRunning;

    // A grid cell was chosen (also used to show a hero).
    void OnClicked(CharacterState state) override;
    void Pick();
    void ClickVersus();
    void RefreshActiveCellViews();
    void Reload();
    void ScrollList();
    int CountUnlock() const;
    IndexInformation* FindIndex(CharacterState state) const;
    void InitCharacterNode();
    void ClearCharacterSelected();
    void ResetHightLight(bool isPlayer);
    void SetHightLight(bool isShow, bool isPlayer, int index);
    void StartParcleSelect(plat::ParticleSystem* particle, float timeDestroy);
    // Trial operations of the locked-hero dialog.
    void SaveTime_Trail();
    void InitTimerNextTrail();
    void InitPlayerTrail();
    // The message box closes to the top bar's home look: once it has closed, the bar shows
    // the versus title and its back button again (while the panel is up).
    void TitleAfterMessage();

    // Seconds left of the trial cooldown at the clock's now: clamp(900 - elapsed, 0, 900)
    // from the stored start (an absent or unreadable start counts as now).
    static int TrialRemaining();
    // The cooldown's text, minutes:seconds ("14:59", "1:01", "0:09").
    static std::string TrialText(int seconds);
    // Whether a hero of the grid may be chosen: owned, or tried.
    static bool Available(const IndexInformation& record);

    int numberOfCells(plat::ui::ScrollList& list) override;
    float cellViewSize(plat::ui::ScrollList& list, int dataIndex) override;
    plat::ui::ScrollCell* cellView(plat::ui::ScrollList& list, int dataIndex) override;

    static void registerTemplates();
    // The panel (inactive) on the mode canvas, with the boost and locked-hero dialogs.
    static VersusManagerUI& Build(plat::GameObject& parent);

protected:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;

private:
    plat::Routine CountdownTrail();
    plat::Routine Burst(plat::Ref<plat::ParticleSystem> particle, float seconds);
    plat::Routine JumpLater(int row);
    static plat::Routine VersusTitleLater();
    // Fills the side's card from record and reveals its figure once loaded.
    void showCard(bool cpu, const IndexInformation& record);
    void onUnlockAccepted(CharacterState hero);
    void onUnlockExit();
    void sideMarkers(bool player);
    void refreshRows();
    void playerPickLook(const char* fightColour);
    static void fader(const plat::Ref<plat::SkeletonGraphic>& figure, float alpha);

    bool bound_ = false;
};

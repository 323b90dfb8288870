#pragma once
// The hero pick: the panel of the mode screen where the player picks the hero for story
// fights, a new tournament or a training fight. It shows the roster grid, the shown hero's
// card and figure, the one unlock action that fits a locked hero, and a Fight button whose
// effect depends on who opened the panel (indexSelected):
//   102, 103  back to the mode panel, which shows the story map
//   104, 105  a new tournament bracket
//   108       a training fight
//   others    nothing
// Every owned hero tapped becomes the player team and is remembered per mode; story and
// training openings preselect the remembered hero, a tournament opening the first hero.
#include "core/CharacterState.h"
#include "core/UnlockType.h"
#include "menus/AbstractBehaviour.h"
#include "menus/IClikedListerner.h"
#include "platform/app/Statics.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

class HeroGrid;
class HomeMenu;
class ModeManagerUI;

namespace plat {
class ParticleSystem;
class Template;
namespace ui {
class Button;
}
}  // namespace plat

class HeroesSelectedManager : public AbstractBehaviour, public IClikedListerner {
public:
    static constexpr const char* kRowPath = "HeroesSelectedManager/Row";
    static constexpr float kRowHeight = 137.2f;
    static constexpr float kPickEffect = 1.f;

    static inline plat::ProcessStatic<CharacterState> indexPlayerStory{CharacterState::None};
    static inline plat::ProcessStatic<CharacterState> indexPlayerTournament{CharacterState::None};
    static inline plat::ProcessStatic<CharacterState> indexPlayerTranining{CharacterState::None};

    plat::Ref<HeroGrid> grid;  // the roster grid, card, figure and unlock area
    plat::Ref<plat::ui::Button> btn_fight;
    plat::Ref<plat::ParticleSystem> pickPlayer;
    plat::Ref<HomeMenu> homeMenu;
    plat::Ref<ModeManagerUI> modeManagerUI;
    int indexSelected = -1;
    plat::RoutineHandle pickRunning;

    void SetAbstractBehaviour(HomeMenu* home, ModeManagerUI* modeManager);
    void Show();
    void OnClicked(CharacterState state) override;
    void InitButton(UnlockType type);
    void Reload(bool isReload);
    void ButtonPriceCoin();
    void ButtonGems();
    void ConfirmHeros();
    void GotoShop();
    void WatchVideoUnlocked();
    void ButtonBuySpin();
    void ButtonFight();
    void StartPickPlayer();

    // The hero shown on the panel, or None.
    CharacterState shownHero() const;

    static void registerTemplates();
    // The panel's look on root (inactive until a mode panel opens it).
    static void Build(plat::GameObject& root);

protected:
    void onCreate() override;
    void onStart() override;

private:
    plat::Routine PickEffect();
    void fightLook(bool owned);
    void startTraining();

    bool bound_ = false;
};

#pragma once
// The hero collection dialog, opened by the home screen's hero button and by the message box's
// hero-list jump: the whole roster (owned heroes first) with a counter of owned heroes, the
// selected hero's card and figure, and the one unlock action that fits a locked hero. It
// shares the hero pick's unlock rules and popups (caller 101) but has no Fight button and
// leaves the fight set-up alone. Each Show starts again from the first hero and the top of
// the grid.
#include <functional>

#include "core/CharacterState.h"
#include "core/Dialog.h"
#include "core/UnlockType.h"
#include "platform/app/Statics.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/time/Routine.h"
#include "platform/tween/Ease.h"

class HeroGrid;

class HeroesManager : public Dialog<HeroesManager> {
public:
    static constexpr const char* kRowPath = "HeroesManager/Row";
    static constexpr float kRowHeight = 139.16f;
    using OnDlectedChangeDelegate = plat::Signal<CharacterState>;

    // Raised with the hero at every selection; the grid's slots move their marks on it.
    static inline plat::ProcessStatic<OnDlectedChangeDelegate> onSelectedChangeDelegate{};
    // The hero whose slot carries the selection mark.
    static inline plat::ProcessStatic<CharacterState> indexPlayerCheck{CharacterState::None};

    plat::Ease vScrollerTweenType = plat::Ease::Linear;
    float vScrollerTweenTime = 1;
    plat::Ref<HeroGrid> grid;
    std::function<void()> _OnCompleteClose;
    plat::RoutineHandle jumping;

    void Show() override;
    void Close() override;
    void setListernerClose(std::function<void()> action) { _OnCompleteClose = std::move(action); }
    void OnButtonClick(CharacterState character, bool checkSound);
    void InitButton(UnlockType type);
    void Reload(bool isReload, int countSelect);
    void ButtonPriceCoin();
    void ButtonGems();
    void ConfirmHeros();
    void GotoShop();
    void WatchVideoUnlocked();
    void ButtonBuySpin();

    // The counter's two numbers: owned heroes and heroes listed.
    int ownedCount() const;
    int listedCount() const;

    static void registerTemplates();
    static void Build(plat::GameObject& root);

protected:
    void onCreate() override;
    void onStart() override;

private:
    plat::Routine JumEnumerator(int jumto);
    // The shown hero's unlock type read again from its record, the unlock area laid out for it
    // and the grid reloaded (after the spin dialog, whose spins may have unlocked it).
    void refreshShown();

    bool bound_ = false;
};

#pragma once
// The home scene's controller. For now: it registers with the game root, rebuilds the roster,
// takes the mode screen to reopen, and sends a first-time player to the tutorial fight.
#include "platform/core/Behaviour.h"

class HomeMenu : public plat::Behaviour {
public:
    static constexpr const char* kTag = "HOME_MENU";

    // Whether the tutorial fight was started instead of the menus.
    bool wentToTutorial() const { return wentToTutorial_; }

protected:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

private:
    bool wentToTutorial_ = false;
};

#pragma once
// The home scene's controller. For now: it registers with the game root, rebuilds the roster,
// takes the mode screen to reopen, and sends a first-time player to the tutorial fight.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "rewards/LocalPriceInapp.h"

namespace plat::ui {
class Button;
}

class HomeMenu : public plat::Behaviour {
public:
    static constexpr const char* kTag = "HOME_MENU";

    // The pack offers shown on the home screen, and the gift button with its dot.
    struct PackOffer {
        LocalPriceInapp::KEY_INAPP pack = LocalPriceInapp::KEY_INAPP::NODE;
        plat::Ref<plat::GameObject> cell;
    };
    std::vector<PackOffer> packOffers;
    plat::Ref<plat::ui::Button> btn_gift;
    plat::Ref<plat::GameObject> noti_gift;

    // Whether the tutorial fight was started instead of the menus.
    bool wentToTutorial() const { return wentToTutorial_; }

    // Hides the first offer of that pack; nothing without one.
    void HidePackage(LocalPriceInapp::KEY_INAPP typeInapp);
    // Hides every pack offer, the gift button stops taking taps and its dot goes.
    void HidePackageHome();

protected:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

private:
    bool wentToTutorial_ = false;
};

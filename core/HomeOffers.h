#pragma once
// What the game root asks of the home screen's pack offers when a hero's pack is withdrawn:
// the home menu implements it and registers through ScreenLink<HomeOffers>.
#include "core/LocalPriceInapp.h"

class HomeOffers {
public:
    // Hides the first home pack-offer cell of that pack.
    virtual void HidePackage(LocalPriceInapp::KEY_INAPP typeInapp) = 0;
    // Hides the home screen's all-heroes pack offer.
    virtual void HidePackageHome() = 0;

protected:
    ~HomeOffers() = default;
};

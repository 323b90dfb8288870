#pragma once
// What the game root asks of the shop's pack cells when a hero's pack is withdrawn: the shop
// implements it and registers through ScreenLink<ShopOffers>.
#include "core/LocalPriceInapp.h"

class ShopOffers {
public:
    // Switches the first shop pack cell of that pack on or off.
    virtual void SetPackageHide(LocalPriceInapp::KEY_INAPP keyPackage, bool isShow) = 0;

protected:
    ~ShopOffers() = default;
};

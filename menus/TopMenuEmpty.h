#pragma once
// A marker on a home-scene screen object: while that screen is visible, closing a dialog over
// it gives the top bar back its back button (showBack) and this screen's title key.
#include <string>

#include "platform/core/Component.h"

class TopMenuEmpty : public plat::Component {
public:
    bool showBack = false;
    std::string nameTopMenu;
};

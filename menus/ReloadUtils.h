#pragma once
// On an object of the home scene: each time the object is enabled (the home canvas coming back
// after a dialog), the home screen's pack offers are brought up to date.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class HomeMenu;

class ReloadUtils : public plat::Behaviour {
public:
    plat::Ref<HomeMenu> homeMenu;

protected:
    void onEnable() override;
};

#pragma once
// The home screen's quit confirmation: yes quits, no hides the panel.
#include "platform/core/Behaviour.h"

class ExitGameDialog : public plat::Behaviour {
public:
    void Yes();
    void No();
};

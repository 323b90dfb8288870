#pragma once
// Receives the tap of a hero-grid slot.
#include "core/CharacterState.h"

class IClikedListerner {
public:
    virtual ~IClikedListerner() = default;
    virtual void OnClicked(CharacterState state) = 0;
};

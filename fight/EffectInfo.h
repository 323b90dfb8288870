#pragma once
// The catalogue's description of a pooled copy, carried on the copy so that the damage
// collider, the mover and the effect sound can be attached from it (see docs/effects.md).
#include <utility>

#include "fight/EffectEntry.h"
#include "platform/core/Component.h"

class EffectInfo : public plat::Component {
public:
    explicit EffectInfo(EffectEntry e) : entry(std::move(e)) {}
    EffectEntry entry;
};

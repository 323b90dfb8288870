#pragma once
// The tunables of the coin and gem fly effects, read from data/fly_effects.json: how each
// currency's icons play their sound, spread and follow each other, the icon's picture, the
// counter's prefix, and the icon flight itself. A flight that would outlast an icon's 2.2 s
// fails the load, naming the file and the member.
#include <string>
#include <string_view>

#include "core/RoyalCollectingAnimation.h"

namespace plat {
class GameObject;
class Template;
}  // namespace plat

class RoyalCollectingController;

class FlyEffectSettings {
public:
    static constexpr std::string_view kFile = "fly_effects.json";

    struct Icon {
        float moveUpFactor = 24;
        float moveHorizontalFactor = 40;
        float scaleDiminutionFactor = 2;
        float expansionDuration = 0.5f;
        float animationSpeed = 1.5f;
    };
    struct Currency {
        std::string sprite;
        RoyalCollectingAnimation::PLAY_SOUND_MODE playSoundMode = RoyalCollectingAnimation::PLAY_SOUND_MODE::None;
        RoyalCollectingAnimation::EXPANSION_MODE expansionMode = RoyalCollectingAnimation::EXPANSION_MODE::Going_Up;
        float emissionRate = 0.08f;
        std::string sound;     // a named clip of the audio manager; empty for none
        std::string nameItem;  // shown in front of the counter's balance
    };

    Icon icon;
    Currency coin;
    Currency gem;

    // Seconds from an icon's launch to its arrival.
    float flightSeconds() const;

    // Throws plat::DataError naming the file, the entry and the member at fault.
    static FlyEffectSettings load(const std::string& path);
    static FlyEffectSettings fromContent();

    // An icon template of a currency (inactive copies wait for their flight).
    plat::Template iconTemplate(bool isCoin) const;
    // Gives the controller its modes, pace and sound.
    void configure(RoyalCollectingController& controller, bool isCoin) const;
};

#pragma once
// The fight scene "InGame": the camera rig, the heads-up display and controls, the fight hub
// with the two combatant controllers, the arena edges, the tutorial script and the story
// overlay's template. The hub's set-up runs when the scene's "Fight" object is activated,
// after every reference is wired.
#include "platform/core/Template.h"

class FightScene {
public:
    static constexpr const char* kStoryOverlayPath = "Fight/StoryIntro";
    static constexpr float kReadySeconds = 1.2f;  // the "ready" and "KO" banners

    // Registers the scene's own templates (the story overlay); once per process.
    static void registerTemplates();
    // Builds the scene's objects in the active scene.
    static void Build();
};

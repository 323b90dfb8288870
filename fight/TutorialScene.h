#pragma once
// The first-run tutorial's scene (build index 2): the fight scene with its result panels, and
// the tutorial's text box, pointing hand, dimming overlays, walk target, skip button and
// confirmation box wired to the scene's TutorialController and the fight's controls.
class TutorialScene {
public:
    static constexpr const char* kTargetMovePath = "Tutorial/TargetMove";

    // Registers the walk target marker's template; once per process.
    static void registerTemplates();
    // Builds the scene's objects in the active scene.
    static void Build();
};

#pragma once
// The home scene ("Home", build index 1): a canvas with the home screen and its three canvases
// (home, select mode, mode panels), the red dots and the quit panel; then every screen that
// hangs on it, each made by its own builder from the list in HomeScene.cpp. docs/menus.md says
// how a new screen is added.
#include <span>

class HomeMenu;

namespace plat {
class GameObject;
}

class HomeScene {
public:
    // What a screen builder is handed; everything here exists before the first builder runs.
    // The whole tree is activated once every builder is done, so no component starts half made.
    plat::GameObject* canvas = nullptr;            // the scene's canvas (1920x1080, under the top bar)
    plat::GameObject* homeCanvas = nullptr;        // the main buttons and pack offers
    plat::GameObject* selectModeCanvas = nullptr;  // mode selection
    plat::GameObject* modeCanvas = nullptr;        // the mode panels
    plat::GameObject* overlay = nullptr;           // a canvas above the top bar (panels over everything)
    HomeMenu* home = nullptr;

    using Builder = void (*)(HomeScene& scene);
    // The screen builders, in the order they run.
    static std::span<const Builder> screens();

    // Builds the scene: the home screen first, then the screens of screens().
    static void Build();

private:
    void buildHomeCanvas();
    void buildBadges();
    void buildQuitPanel();
};

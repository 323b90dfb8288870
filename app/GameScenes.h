#pragma once
// The game's scenes in build-index order and the templates they are made from.
namespace plat {
class SceneManager;
}

namespace GameScenes {

constexpr int kLoading = 0;
constexpr int kHome = 1;
constexpr int kTutorial = 2;
constexpr const char* kHomeName = "Home";
constexpr const char* kInGameName = "InGame";

// Registers the resource templates (once per process) and the scenes (once per engine).
void registerTemplates();
void registerScenes(plat::SceneManager& scenes);

}  // namespace GameScenes

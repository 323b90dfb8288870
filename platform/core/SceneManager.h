#pragma once
// Scenes registered by name in build-index order. A scene is a builder that makes its root
// objects. Loading (at the end of the frame) destroys every root that is not persistent,
// then builds the new scene. Asynchronous loads report progress, which rises to 0.9 and holds
// there while activation is not allowed.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/time/AsyncOperation.h"

namespace plat {

class World;

struct SceneInfo {
    std::string name;
    int buildIndex = -1;
    int handle = 0;
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    explicit SceneManager(World& world);
    ~SceneManager();

    static SceneManager& current();

    // Registers the next build index.
    int registerScene(std::string name, Builder build);
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    int buildIndexOf(std::string_view name) const;

    // The active scene (build index -1 and an empty name before any load).
    const SceneInfo& activeScene() const { return active_; }

    // Load at the end of this frame. Unknown names or indices log an error and do nothing.
    bool load(std::string_view name);
    bool load(int buildIndex);
    // Progress advances once per frame over loadFrames frames up to 0.9; activation happens
    // at the end of the first frame at which it is allowed. Null for an unknown scene.
    std::shared_ptr<AsyncOperation> loadAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> loadAsync(int buildIndex);

    // How many frames an asynchronous load takes to reach 0.9 (default 5).
    void setLoadFrames(int frames) { loadFrames_ = frames < 1 ? 1 : frames; }

    // Fired after a scene's objects are built: (name, build index).
    Signal<const std::string&, int> sceneLoaded;

    // Phase 12.
    void advance();

private:
    struct Pending {
        int buildIndex;
        std::shared_ptr<AsyncOperation> op;
        int framesLeft;
        bool sync;
    };
    void activate(int buildIndex);

    struct Entry {
        std::string name;
        Builder build;
    };
    World& world_;
    std::vector<Entry> scenes_;
    std::vector<Pending> pending_;
    SceneInfo active_;
    int nextHandle_ = 1;
    int loadFrames_ = 5;
};

}  // namespace plat

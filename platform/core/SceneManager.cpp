/*
 * Queues scene loads by build index and carries them out later in advance(), so asking for a load
 * destroys nothing at the call itself. Synchronous and asynchronous requests share one queue, and
 * a waiting request holds back those behind it. Activation clears out the old scene's roots, runs
 * the new builder and then emits sceneLoaded.
 */
#include "platform/core/SceneManager.h"

#include "platform/app/Log.h"
#include "platform/core/Assert.h"
#include "platform/core/World.h"

namespace plat {
namespace {
SceneManager* gScenes = nullptr;
const std::string kEmpty;
}  // namespace

SceneManager::SceneManager(World& world) : world_(world) {
    gScenes = this;
    active_.handle = world.activeScene();
}

SceneManager::~SceneManager() {
    // A manager made later may have taken the slot, so only its own entry is cleared.
    if (gScenes == this) gScenes = nullptr;
}

SceneManager& SceneManager::current() {
    PLAT_ASSERT(gScenes, "SceneManager::current() called with no engine alive: make a plat::Engine first");
    return *gScenes;
}

int SceneManager::registerScene(std::string name, Builder build) {
    scenes_.push_back({std::move(name), std::move(build)});
    return static_cast<int>(scenes_.size()) - 1;
}

int SceneManager::buildIndexOf(std::string_view name) const {
    // With duplicate names the one registered first is found.
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool SceneManager::load(std::string_view name) {
    int index = buildIndexOf(name);
    if (index < 0) {
        Log::error("scene '", name, "' is not registered");
        return false;
    }
    return load(index);
}

bool SceneManager::load(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        Log::error("scene build index ", buildIndex, " is not registered");
        return false;
    }
    // A synchronous request carries an operation too, so advance() can complete both kinds alike.
    pending_.push_back({buildIndex, std::make_shared<AsyncOperation>(), 0, true});
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::loadAsync(std::string_view name) {
    int index = buildIndexOf(name);
    if (index < 0) {
        Log::error("scene '", name, "' is not registered");
        return nullptr;
    }
    return loadAsync(index);
}

std::shared_ptr<AsyncOperation> SceneManager::loadAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        Log::error("scene build index ", buildIndex, " is not registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    pending_.push_back({buildIndex, op, loadFrames_, false});
    return op;
}

void SceneManager::advance() {
    // Requests are served in order; only the first pending one progresses.
    while (!pending_.empty()) {
        Pending& p = pending_.front();
        if (!p.sync) {
            if (p.framesLeft > 0) {
                --p.framesLeft;
                // With 5 load frames the first call leaves 4, so steps is 1 and progress 0.18; the
                // fifth call reaches 0.9 and the next one tests for activation.
                float steps = static_cast<float>(loadFrames_ - p.framesLeft);
                p.op->setProgress(0.9f * steps / static_cast<float>(loadFrames_));
                return;
            }
            p.op->setProgress(0.9f);
            if (!p.op->allowActivation()) return;
        }
        // Taken out of the queue before activation, because a builder or listener may call load(),
        // and the push could move the storage p refers to.
        Pending done = std::move(p);
        pending_.erase(pending_.begin());
        activate(done.buildIndex);
        done.op->complete();
        if (!done.sync) return;  // one asynchronous activation per frame
    }
}

void SceneManager::activate(int buildIndex) {
    world_.destroyScene(active_.handle);
    // Roots made outside any load (before the first) belong to scene 0.
    if (active_.handle != 0) world_.destroyScene(0);
    active_.name = scenes_[static_cast<size_t>(buildIndex)].name;
    active_.buildIndex = buildIndex;
    active_.handle = nextHandle_++;
    world_.setActiveScene(active_.handle);
    // An entry with an empty builder gives an empty scene; calling the empty function would throw.
    if (scenes_[static_cast<size_t>(buildIndex)].build) scenes_[static_cast<size_t>(buildIndex)].build();
    sceneLoaded.emit(active_.name, buildIndex);
}

}  // namespace plat

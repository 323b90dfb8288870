/*
 * Ties a figure's data, tracks and skin to its life as a component. A figure counts as awake when
 * it is both enabled (live_) and built (valid_), and each change to either flag is followed by
 * recount(), which keeps the system's total in step.
 */
#include "platform/skeleton/SkeletonFigure.h"

#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonSystem.h"
#include "platform/time/Engine.h"

namespace plat {

SkeletonFigure::SkeletonFigure(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) { initialize(true); }

void SkeletonFigure::onCreate() { SkeletonSystem::current().add(*this); }

void SkeletonFigure::onEnable() {
    live_ = true;
    recount();
}

void SkeletonFigure::onDisable() {
    live_ = false;
    recount();
}

void SkeletonFigure::recount() {
    const bool awake = live_ && valid_;
    // counted_ remembers what this figure last added, so repeated calls change the total at most
    // once.
    if (awake == counted_) return;
    Engine* e = Engine::currentOrNull();
    SkeletonSystem* system = e ? e->findSystem<SkeletonSystem>() : nullptr;
    // counted_ stays as it was, so a later call can still settle the difference.
    if (!system) return;
    system->awake_ += awake ? 1 : -1;
    counted_ = awake;
}

void SkeletonFigure::initialize(bool overwrite) {
    if (valid_ && !overwrite) return;
    if (!data_) {
        clear();
        return;
    }
    // Also drops the tracks, so no entry from earlier data plays on.
    state_.setData(data_);
    skin_ = data_->defaultSkin();
    color_ = Color::white();
    valid_ = true;
    recount();
}

void SkeletonFigure::clear() {
    // Only the state's data is dropped; data_ stays, so initialize() can build the figure again.
    state_.setData(nullptr);
    skin_.clear();
    valid_ = false;
    recount();
}

bool SkeletonFigure::setSkin(std::string_view name) {
    if (!valid_) {
        Log::error("skeleton: cannot set skin '", name, "': the figure is not built from skeleton data");
        return false;
    }
    if (!data_->hasSkin(name)) {
        Log::error("skeleton: no skin '", name, "' in '", data_->name(), "'");
        return false;
    }
    skin_.assign(name);
    return true;
}

}  // namespace plat

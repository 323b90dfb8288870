/*
 * Combines the settings of the canvas groups on an object and its ancestors. The walk starts at
 * the object itself, and with no group found the results are full alpha and permission.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace plat::ui {
namespace {
// Disabled groups and groups being destroyed are skipped, so they neither fade nor block.
template <class F>
void eachGroup(const GameObject& object, F f) {
    for (const GameObject* g = &object; g; g = g->parent())
        for (int i = 0; i < g->componentCount(); ++i)
            if (auto* cg = dynamic_cast<const CanvasGroup*>(g->componentAt(i));
                cg && cg->enabled() && !cg->destroying())
                f(*cg);
}
}  // namespace

void CanvasGroup::setAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.f, 1.f); }

float CanvasGroup::effectiveAlpha(const GameObject& object) {
    float a = 1;
    // Alphas multiply: 0.5 inside 0.5 gives 0.25.
    eachGroup(object, [&](const CanvasGroup& g) { a *= g.alpha_; });
    return a;
}

bool CanvasGroup::allowsInteraction(const GameObject& object) {
    bool ok = true;
    eachGroup(object, [&](const CanvasGroup& g) { ok = ok && g.interactable_; });
    return ok;
}

bool CanvasGroup::allowsRaycasts(const GameObject& object) {
    bool ok = true;
    eachGroup(object, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts_; });
    return ok;
}

}  // namespace plat::ui

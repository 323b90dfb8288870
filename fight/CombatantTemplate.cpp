#include "fight/CombatantTemplate.h"

#include "platform/anim/AnimatorController.h"
#include "platform/app/Statics.h"

namespace {

plat::ProcessStatic<std::shared_ptr<const plat::AnimatorController>> gController{};

}  // namespace

std::shared_ptr<const plat::AnimatorController> CombatantTemplate::controller() {
    auto& held = gController.get();
    if (!held) held = plat::AnimatorController::load(kControllerFile);
    return held;
}

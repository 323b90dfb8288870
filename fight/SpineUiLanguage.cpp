/*
 * Sets the skin while the figure is transparent, then reveals and animates it from a routine once
 * the frame has ended.
 */
#include "fight/SpineUiLanguage.h"

#include "core/DataUtils.h"
#include "core/YielderScript.h"

namespace Base {

void SpineUiLanguage::AutoPlay() {
    plat::SkeletonGraphic* figure = skeletonGraphic.get();
    if (!figure) return;
    figure->setAlpha(0.f);
    // Any language other than ENG takes the vi skin.
    figure->setSkin(DataUtils::typeLaguage.get() == DataUtils::LAGUAGE::ENG ? eng : vi);
    startRoutine(PlayAnim());
}

plat::Routine SpineUiLanguage::PlayAnim() {
    co_await YielderScript::EndFrame();
    plat::SkeletonGraphic* figure = skeletonGraphic.get();
    if (!figure) co_return;
    figure->setAlpha(1.f);
    figure->setAnimation(0, anim, false);
}

}  // namespace Base

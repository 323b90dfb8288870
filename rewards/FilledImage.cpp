/*
 * Drains an image's fill in a routine that keeps its progress in the image itself, so a restarted
 * routine carries on from there.
 */
#include "rewards/FilledImage.h"

#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

void FilledImage::StartFiledImage(std::function<void()> action) {
    plat::ui::Image* image = img.get();
    if (image) {
        image->setFillAmount(1);
        image->gameObject().setActive(true);
    }
    onComplete = std::move(action);
    plat::Log::info("Active? ", gameObject().activeInHierarchy());
    restart();
}

void FilledImage::onEnable() { restart(); }

void FilledImage::onDisable() { countdown_ = {}; }

void FilledImage::restart() {
    if (countdown_) stopRoutine(countdown_);
    countdown_ = {};
    if (gameObject().activeInHierarchy() && enabled()) countdown_ = startRoutine(Countdown());
}

plat::Routine FilledImage::Countdown() {
    // With time 3 the step is 1/180; at 60 frames a second, one step per frame gives 180 frames,
    // or 3 s. A time of 0 or less makes the step infinite, and the loop ends at once.
    const float step = 1.f / ((time > 0 ? time : 0.f) * 60.f);
    while (plat::ui::Image* image = img.get()) {
        if (image->fillAmount() <= 0 || !(step < 1e30f)) break;
        image->setFillAmount(image->fillAmount() - step);
        co_await plat::wait::seconds(step);
    }
    countdown_ = {};
    // Cleared before the call, so the action can start a new countdown without losing its new
    // action.
    std::function<void()> action = std::move(onComplete);
    onComplete = nullptr;
    if (action) action();
}

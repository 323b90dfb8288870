#pragma once
// Making tweens, and acting on every tween of a target. Each maker starts a tween at once
// (it runs from the next tween phase) and returns its handle for the settings:
//
//     plat::tween::moveX(transform(), target, 0.3f).onComplete([self = plat::Ref(this)] {...});
//     plat::tween::to([] { return plat::Time::timeScale(); },
//                     [](float v) { plat::Time::setTimeScale(v); }, 0.3f, 0.25f).setUpdate(true);
//
// The target of a transform tween is the transform; of a UI tween the component it writes.
#include <functional>
#include <string>
#include <type_traits>

#include "platform/core/Color.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTarget.h"

namespace plat {
class Transform;
namespace ui {
class CanvasGroup;
class Graphic;
class Image;
class Text;
}  // namespace ui
}  // namespace plat

namespace plat::tween {

// World position; moveX / moveY change one axis and leave the others to whoever else moves them.
Tween move(Transform& t, Vector3 to, float duration);
Tween moveX(Transform& t, float x, float duration);
Tween moveY(Transform& t, float y, float duration);
Tween localMoveX(Transform& t, float x, float duration);
Tween localMoveY(Transform& t, float y, float duration);
// To a world point along hops of the given height above the straight line (y up).
Tween jump(Transform& t, Vector3 to, float jumpPower, int numJumps, float duration);
Tween scale(Transform& t, Vector3 to, float duration);
Tween scale(Transform& t, float to, float duration);

Tween fade(ui::CanvasGroup& group, float alpha, float duration);
Tween fade(ui::Graphic& graphic, float alpha, float duration);
Tween color(ui::Graphic& graphic, Color to, float duration);
Tween fillAmount(ui::Image& image, float fill, float duration);
// Types the text in over the duration, whatever its length; with richText, tags are not typed
// character by character but appear with the text around them.
Tween text(ui::Text& text, std::string to, float duration, bool richText = true);

// A float read and written through functions: the time scale, a volume, a throwaway value
// for a delay. With a target, kill / isTweening / pause find it, and it dies with an engine
// object target.
Tween to(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
         TweenTarget target = {});

// Volume of any source with volume() / setVolume(float); dies with the source.
template <class Source>
Tween volume(Source& source, float to, float duration) {
    static_assert(std::is_base_of_v<Object, Source>, "a volume tween needs an engine object");
    Ref<Source> ref(&source);
    return tween::to(
        [ref] {
            Source* s = ref.get();
            return s ? s->volume() : 0.f;
        },
        [ref](float v) {
            if (Source* s = ref.get()) s->setVolume(v);
        },
        to, duration, TweenTarget(source));
}

Sequence sequence();

int kill(const TweenTarget& target, bool complete = false);
bool isTweening(const TweenTarget& target);
int pause(const TweenTarget& target);
int play(const TweenTarget& target);
int togglePause(const TweenTarget& target);

}  // namespace plat::tween

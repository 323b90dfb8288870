/*
 * Builds the drivers that move a property from its start value to an end value, and hands them to
 * the current TweenSystem. A driver keeps the end value from construction, reads its start value
 * in startup(), and writes the blend for progress p in apply(), so startup() has to come first.
 * Engine objects are reached through a Ref that is looked up again at each use, and a null result
 * skips the read or write. The free functions at the end pair a driver with its target or forward
 * per-target actions to the system.
 */
#include "platform/tween/Tweens.h"

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenDriver.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace plat::tween {
namespace {

// Bits that can be combined: XYZ is 1 + 2 + 4 = 7.
enum Axes : unsigned { X = 1, Y = 2, Z = 4, XYZ = 7 };

// Takes the chosen axes from value and keeps the rest of current.
Vector3 mix(Vector3 current, Vector3 value, unsigned axes) {
    if (axes & X) current.x = value.x;
    if (axes & Y) current.y = value.y;
    if (axes & Z) current.z = value.z;
    return current;
}

class MoveDriver : public TweenDriver {
public:
    MoveDriver(Transform& t, Vector3 to, unsigned axes, bool local) : t_(&t), to_(to), axes_(axes), local_(local) {}
    void startup() override {
        if (Transform* t = t_.get()) from_ = local_ ? t->localPosition() : t->position();
    }
    // The current position is read again at each step, so axes outside the mask keep whatever
    // other code wrote since the last one. With moveX to 10 from (2, 4, 0), p = 0.5 blends to (6,
    // 2, 0), but only x = 6 is used and y stays as it is.
    void apply(float p) override {
        Transform* t = t_.get();
        if (!t) return;
        Vector3 v = Vector3::lerp(from_, to_, p);
        if (local_) {
            t->setLocalPosition(mix(t->localPosition(), v, axes_));
        } else {
            t->setPosition(mix(t->position(), v, axes_));
        }
    }

private:
    Ref<Transform> t_;
    Vector3 from_{}, to_;
    unsigned axes_;
    bool local_;
};

class JumpDriver : public TweenDriver {
public:
    // A hop count below 1 becomes 1, so there is always one arc.
    JumpDriver(Transform& t, Vector3 to, float power, int hops)
        : t_(&t), to_(to), power_(power), hops_(hops < 1 ? 1 : hops) {}
    void startup() override {
        if (Transform* t = t_.get()) from_ = t->position();
    }
    // Adds a parabola per hop to the straight line. h counts hops done and f is the fraction of
    // the current one; 4 * f * (1 - f) is 0 at both ends and 1 in the middle, so power_ is the
    // peak height. With 2 hops, p = 0.25 gives h = 0.5 and f = 0.5, the top of the first hop.
    // Unlike MoveDriver this writes all three axes.
    void apply(float p) override {
        Transform* t = t_.get();
        if (!t) return;
        Vector3 v = Vector3::lerp(from_, to_, p);
        float h = p * static_cast<float>(hops_);
        float f = h - std::floor(h);
        // Outside the open range 0 to 1 no arc is added, so progress that overshoots stays on the
        // line instead of beginning another hop.
        if (p >= 1 || p <= 0) f = 0;
        v.y += power_ * 4 * f * (1 - f);
        t->setPosition(v);
    }

private:
    Ref<Transform> t_;
    Vector3 from_{}, to_;
    float power_;
    int hops_;
};

class ScaleDriver : public TweenDriver {
public:
    ScaleDriver(Transform& t, Vector3 to) : t_(&t), to_(to) {}
    void startup() override {
        if (Transform* t = t_.get()) from_ = t->localScale();
    }
    void apply(float p) override {
        if (Transform* t = t_.get()) t->setLocalScale(Vector3::lerp(from_, to_, p));
    }

private:
    Ref<Transform> t_;
    Vector3 from_{}, to_;
};

class GroupFadeDriver : public TweenDriver {
public:
    GroupFadeDriver(ui::CanvasGroup& g, float to) : g_(&g), to_(to) {}
    void startup() override {
        if (auto* g = g_.get()) from_ = g->alpha();
    }
    // CanvasGroup::setAlpha clamps to 0..1, so an overshooting p cannot push the group past either
    // limit.
    void apply(float p) override {
        if (auto* g = g_.get()) g->setAlpha(from_ + (to_ - from_) * p);
    }

private:
    Ref<ui::CanvasGroup> g_;
    float from_ = 0, to_;
};

class ColorDriver : public TweenDriver {
public:
    ColorDriver(ui::Graphic& g, Color to, bool alphaOnly) : g_(&g), to_(to), alphaOnly_(alphaOnly) {}
    void startup() override {
        if (auto* g = g_.get()) from_ = g->color();
    }
    void apply(float p) override {
        ui::Graphic* g = g_.get();
        if (!g) return;
        // A fade writes alpha alone and leaves red, green and blue to whoever else sets them; a
        // color tween blends and writes the whole color.
        if (alphaOnly_) {
            g->setAlpha(from_.a + (to_.a - from_.a) * p);
        } else {
            g->setColor(Color::lerp(from_, to_, p));
        }
    }

private:
    Ref<ui::Graphic> g_;
    Color from_{}, to_;
    bool alphaOnly_;
};

class FillDriver : public TweenDriver {
public:
    FillDriver(ui::Image& i, float to) : i_(&i), to_(to) {}
    void startup() override {
        if (auto* i = i_.get()) from_ = i->fillAmount();
    }
    void apply(float p) override {
        if (auto* i = i_.get()) i->setFillAmount(from_ + (to_ - from_) * p);
    }

private:
    Ref<ui::Image> i_;
    float from_ = 0, to_;
};

class TypeDriver : public TweenDriver {
public:
    TypeDriver(ui::Text& t, std::string to, bool rich) : t_(&t), to_(std::move(to)), rich_(rich) {}
    void startup() override {
        // starts_ holds the byte offset in to_ where each typed character begins, worked out once
        // here so that apply() only has to cut the string.
        ui::RichText::characterStarts(to_, rich_, starts_);
        if (ui::Text* t = t_.get()) {
            t->setRichText(rich_);
            t->setText(to_);  // sizes the text's buffer once, so typing does not allocate
            t->setText({});
        }
    }
    void apply(float p) override {
        ui::Text* t = t_.get();
        if (!t) return;
        const size_t total = starts_.size();
        // Rounds to the nearest count of characters: 5 characters at p = 0.5 give 2.5, so 3 are
        // shown. Negative progress is raised to 0 first, because converting a negative float to an
        // unsigned type is undefined.
        size_t shown = p >= 1 ? total : static_cast<size_t>(std::round(std::max(0.f, p) * static_cast<float>(total)));
        if (shown > total) shown = total;
        // The cut falls where the first hidden character starts, so a multi-byte character is not
        // split. With all characters shown there is no such entry, and the full byte size is used,
        // which also takes in anything after the last character.
        size_t bytes = shown == 0 ? 0 : shown < total ? starts_[shown] : to_.size();
        t->setText(std::string_view(to_).substr(0, bytes));
    }

private:
    Ref<ui::Text> t_;
    std::string to_;
    bool rich_;
    std::vector<uint32_t> starts_;
};

class FloatDriver : public TweenDriver {
public:
    FloatDriver(std::function<float()> get, std::function<void(float)> set, float to)
        : get_(std::move(get)), set_(std::move(set)), to_(to) {}
    // Without a getter the start value is 0, and without a setter apply() does nothing, so a tween
    // used purely for its timing can leave both empty.
    void startup() override { from_ = get_ ? get_() : 0.f; }
    void apply(float p) override {
        if (set_) set_(from_ + (to_ - from_) * p);
    }

private:
    std::function<float()> get_;
    std::function<void(float)> set_;
    float from_ = 0, to_;
};

// The target goes to the system for matching and lifetime; the remaining arguments go to the
// constructor of D.
template <class D, class... A>
Tween make(float duration, TweenTarget target, A&&... args) {
    return TweenSystem::current().create<D>(duration, target, std::forward<A>(args)...);
}

}  // namespace

// The first t converts to the TweenTarget and the second is the transform the driver writes.
Tween move(Transform& t, Vector3 to, float duration) { return make<MoveDriver>(duration, t, t, to, XYZ, false); }
Tween moveX(Transform& t, float x, float duration) {
    // The zeros for y and z are placeholders that the X mask keeps from being written.
    return make<MoveDriver>(duration, t, t, Vector3{x, 0, 0}, X, false);
}
Tween moveY(Transform& t, float y, float duration) {
    return make<MoveDriver>(duration, t, t, Vector3{0, y, 0}, Y, false);
}
Tween localMoveX(Transform& t, float x, float duration) {
    return make<MoveDriver>(duration, t, t, Vector3{x, 0, 0}, X, true);
}
Tween localMoveY(Transform& t, float y, float duration) {
    return make<MoveDriver>(duration, t, t, Vector3{0, y, 0}, Y, true);
}

Tween jump(Transform& t, Vector3 to, float jumpPower, int numJumps, float duration) {
    return make<JumpDriver>(duration, t, t, to, jumpPower, numJumps);
}

Tween scale(Transform& t, Vector3 to, float duration) { return make<ScaleDriver>(duration, t, t, to); }
Tween scale(Transform& t, float to, float duration) { return scale(t, Vector3{to, to, to}, duration); }

Tween fade(ui::CanvasGroup& group, float alpha, float duration) {
    return make<GroupFadeDriver>(duration, group, group, alpha);
}

Tween fade(ui::Graphic& graphic, float alpha, float duration) {
    // Only the alpha of this color is read, since alphaOnly is true.
    return make<ColorDriver>(duration, graphic, graphic, Color{0, 0, 0, alpha}, true);
}

Tween color(ui::Graphic& graphic, Color to, float duration) {
    return make<ColorDriver>(duration, graphic, graphic, to, false);
}

Tween fillAmount(ui::Image& image, float fill, float duration) {
    return make<FillDriver>(duration, image, image, fill);
}

Tween text(ui::Text& text, std::string to, float duration, bool richText) {
    return make<TypeDriver>(duration, text, text, std::move(to), richText);
}

Tween to(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
         TweenTarget target) {
    return make<FloatDriver>(duration, target, std::move(getter), std::move(setter), to);
}

Sequence sequence() { return TweenSystem::current().createSequence(); }

// These act on the tweens of the current engine's system; the int results count the tweens acted
// on.
int kill(const TweenTarget& target, bool complete) { return TweenSystem::current().kill(target, complete); }
bool isTweening(const TweenTarget& target) { return TweenSystem::current().isTweening(target); }
int pause(const TweenTarget& target) { return TweenSystem::current().pause(target); }
int play(const TweenTarget& target) { return TweenSystem::current().play(target); }
int togglePause(const TweenTarget& target) { return TweenSystem::current().togglePause(target); }

}  // namespace plat::tween

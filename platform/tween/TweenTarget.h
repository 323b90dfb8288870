#pragma once
// What a tween works on, so that kill / isTweening / pause can act per target. An engine
// object (a game object, a transform or any component) is held by its generation-checked
// handle: once it is destroyed (from the destroy call on) its tweens are dropped silently.
// Anything else is named by an opaque key (the address of a field, a record, ...), which
// never dies.
#include <cstdint>

namespace plat {

class Object;

class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(const Object& object);  // NOLINT: implicit, so kill(transform) reads naturally
    TweenTarget(const Object* object);  // NOLINT: null gives no target
    static TweenTarget key(const void* key);

    bool empty() const { return kind_ == Kind::None; }
    // False once the engine object is destroyed or being destroyed; keys are always alive.
    bool alive() const;
    bool operator==(const TweenTarget& o) const;

private:
    enum class Kind : uint8_t { None, GameObject, Component, Object, Key };
    Kind kind_ = Kind::None;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
    const void* key_ = nullptr;
};

}  // namespace plat

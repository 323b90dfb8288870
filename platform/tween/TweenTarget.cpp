/*
 * Remembers what a tween acts on, so tweens can be matched by target and dropped once it is gone.
 * Engine objects are held by handle and resolved anew at each check, while opaque keys are only
 * compared by address.
 */
#include "platform/tween/TweenTarget.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace plat {

// The kind chosen here decides which static_cast alive() makes later, so the two must stay in
// step.
TweenTarget::TweenTarget(const Object& object)
    : index_(object.handleIndex()), generation_(object.handleGeneration()), key_(&object) {
    if (dynamic_cast<const GameObject*>(&object)) {
        kind_ = Kind::GameObject;
    } else if (dynamic_cast<const Component*>(&object)) {
        kind_ = Kind::Component;
    } else {
        kind_ = Kind::Object;
    }
}

TweenTarget::TweenTarget(const Object* object) {
    if (object) *this = TweenTarget(*object);
}

TweenTarget TweenTarget::key(const void* key) {
    TweenTarget t;
    if (key) {
        t.kind_ = Kind::Key;
        t.key_ = key;
    }
    return t;
}

bool TweenTarget::alive() const {
    if (kind_ == Kind::None || kind_ == Kind::Key) return true;
    Object* o = Object::resolve(index_, generation_);
    if (!o) return false;
    switch (kind_) {
        case Kind::GameObject:
            // An object that still resolves but is already being destroyed counts as dead.
            return !static_cast<GameObject*>(o)->destroying();
        case Kind::Component:
            return !static_cast<Component*>(o)->destroying();
        default:
            return true;
    }
}

bool TweenTarget::operator==(const TweenTarget& o) const {
    // No target matches only another empty target; a key never equals an engine object.
    if (kind_ == Kind::None || o.kind_ == Kind::None) return kind_ == o.kind_;
    if ((kind_ == Kind::Key) != (o.kind_ == Kind::Key)) return false;
    if (kind_ == Kind::Key) return key_ == o.key_;
    return index_ == o.index_ && generation_ == o.generation_;
}

}  // namespace plat

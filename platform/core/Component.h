#pragma once
// A part of a game object. Lifecycle hooks (see docs/frame-order.md):
// onCreate once, at the first activation of its object (at once when added to an active one);
// onEnable / onDisable as it becomes active and enabled or stops being so; onDestroy once at the
// end of the frame in which it or its object was destroyed.
#include <string>

#include "platform/core/Object.h"

namespace plat {

class GameObject;
class Transform;
class World;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    inline Transform& transform() const;  // inline (GameObject.h)
    // Active in the hierarchy, enabled, and not being destroyed. Inline (GameObject.h): the
    // frame's passes ask it of every camera, collider and receiver.
    inline bool isActiveAndEnabled() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    inline bool destroying() const;
    // True for components that take part in the frame's update phases (Behaviour and its
    // subclasses): a cheap test before a static_cast.
    virtual bool isBehaviour() const { return false; }

protected:
    Component() = default;

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // The object stopped being active (routines end) or is being destroyed (routines and
    // delayed calls end).
    virtual void engineDeactivated() {}
    virtual void engineDestroyed() {}

private:
    friend class GameObject;
    friend class World;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool enabledCalled_ = false;  // onEnable ran and onDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    bool destroying_ = false;
};

}  // namespace plat

// The inline members above read their object's flags.
#include "platform/core/GameObject.h"  // IWYU pragma: export

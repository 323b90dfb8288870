#pragma once
// Kinematic 2D trigger physics. Each fixed step finds the collider pairs that overlap at the
// current transforms and delivers "enter" to both sides of every pair that was not touching at
// the previous step: lower collider id first, pairs in id order. A collider that leaves (its
// object deactivated, it disabled or destroyed) forgets its contacts, so coming back gives a
// fresh enter. Nothing is delivered to an object inactive at that moment of the dispatch, and
// a pair one of whose colliders was switched off earlier in the dispatch is skipped.
// Layers collide unless the collision matrix says otherwise (a start-up setting).
#include <cstdint>
#include <vector>

#include "platform/core/LayerMask.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/physics2d/RaycastHit2D.h"
#include "platform/physics2d/Shape2D.h"
#include "platform/time/EngineSystem.h"

namespace plat {

class Collider2D;
class GameObject;

class Physics2D : public EngineSystem {
public:
    static constexpr SystemOrder kOrder = SystemOrder::Physics;

    Physics2D();

    // The first collider on the mask met along start→end (one holding the start counts, at
    // fraction 0); ties go to the lower id.
    static RaycastHit2D linecast(Vector2 start, Vector2 end, LayerMask mask = LayerMask::all());
    // A collider on the mask touching the circle (the lowest id), or null.
    static Collider2D* overlapCircle(Vector2 center, float radius, LayerMask mask = LayerMask::all());
    // Every collider on the mask the shape touches, in id order, appended to out.
    static void overlapShape(const Shape2D& shape, LayerMask mask, std::vector<Collider2D*>& out);

    static void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool getIgnoreLayerCollision(int layerA, int layerB);

    void fixedStep() override;

    size_t colliderCount() const { return live_; }
    size_t contactCount() const { return touching_.size(); }

    // Used by Collider2D.
    void add(Collider2D& collider);
    void remove(Collider2D& collider);

private:
    struct Body {
        Ref<Collider2D> collider;
        Shape2D shape;
        Shape2D::Bounds box;
        uint32_t id;
        int layer;
        const GameObject* object;
    };
    struct Pair {
        uint64_t key;
        uint32_t first, second;  // indices into bodies_, lower id first
    };

    // What the last gather took: each collider with its shape's version and its layer.
    struct Seen {
        const Collider2D* collider;
        uint32_t placedVersion;
        int layer;
    };

    static Physics2D* current();
    static bool collides(int layerA, int layerB);
    // The same colliders, active, with the same shapes and layers, under the same collision
    // matrix as at the last gather, and none left or came since: that step's contacts hold.
    bool unchangedSinceGather() const;
    void gather();
    void findPairs();
    void deliver(Collider2D& self, Collider2D& other);
    void compact();

    std::vector<Collider2D*> colliders_;
    size_t live_ = 0;
    bool dirty_ = false;
    bool stepping_ = false;
    uint32_t nextId_ = 1;
    uint64_t membership_ = 1;  // changes with every add and remove
    uint64_t gatheredMembership_ = 0;
    uint64_t gatheredMatrix_ = 0;
    std::vector<Seen> seen_;

    std::vector<Body> bodies_;
    std::vector<Pair> found_;
    std::vector<Pair> enters_;
    std::vector<uint64_t> touching_;
    std::vector<uint64_t> nextTouching_;
};

}  // namespace plat

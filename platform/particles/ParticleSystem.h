#pragma once
// A particle effect. Nothing is drawn headless; what the game sees is its play state and,
// when it has a collision volume, the particle collisions: while it plays, every hit interval
// of game time (first at the fixed step after play) it finds the colliders on its mask that
// the volume overlaps and sends onParticleCollision to the behaviours of its own object (with
// the object hit) and of each object hit (with this object), once per object and tick.
// Deactivating the object stops it.
#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Vector2.h"
#include "platform/physics2d/Shape2D.h"

namespace plat {

class ParticleSystem : public Component {
public:
    // Starts (or resumes when paused); nothing while the object is inactive.
    void play();
    // Holds a playing system where it is; play() goes on from there.
    void pause();
    void stop();
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }

    // The collision volume, in the object's own space like a collider's shape.
    void setCollisionCircle(float radius, Vector2 offset = {});
    void clearCollision() { hasVolume_ = false; }
    bool hasCollision() const { return hasVolume_; }
    LayerMask collidesWith() const { return mask_; }
    void setCollidesWith(LayerMask mask) { mask_ = mask; }
    // Game seconds between collision ticks; 0 ticks at every fixed step.
    float hitInterval() const { return hitInterval_; }
    void setHitInterval(float seconds) { hitInterval_ = seconds < 0 ? 0 : seconds; }

    Shape2D collisionShape() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class Particles;
    enum class State { Stopped, Playing, Paused };

    State state_ = State::Stopped;
    bool hasVolume_ = false;
    bool circle_ = false;
    Vector2 size_{1, 1};
    float radius_ = 0.5f;
    Vector2 offset_{};
    LayerMask mask_ = LayerMask::all();
    float hitInterval_ = 0.1f;
    double untilHit_ = 0;
    size_t slot_ = 0;
    bool registered_ = false;
};

}  // namespace plat

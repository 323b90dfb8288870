#pragma once
// Runs the collision ticks of the active particle systems after each fixed step's contacts.
#include <cstddef>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/time/EngineSystem.h"

namespace plat {

class Collider2D;
class GameObject;
class ParticleSystem;

class Particles : public EngineSystem {
public:
    static constexpr SystemOrder kOrder = SystemOrder::Particles;

    Particles();
    void fixedStep() override;

    size_t systemCount() const { return live_; }

    // Used by ParticleSystem.
    void add(ParticleSystem& system);
    void remove(ParticleSystem& system);

private:
    void tick(ParticleSystem& system);
    static void send(GameObject& receiver, GameObject& other);
    void compact();

    std::vector<ParticleSystem*> systems_;
    std::vector<Collider2D*> hits_;
    std::vector<Ref<GameObject>> targets_;
    size_t live_ = 0;
    bool dirty_ = false;
    bool running_ = false;
};

}  // namespace plat

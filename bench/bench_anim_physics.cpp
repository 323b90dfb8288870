// A fight's engine load per frame: 10 animators playing a combatant-like controller (clip
// events, parameter-driven transitions), a physics step over 200 moving trigger colliders
// (contacts entering and leaving), and together with the camera rig following.
// allocs_per_frame must be 0 in steady state.
#include <benchmark/benchmark.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "alloc_counter.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/EventTable.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraCinematics.h"
#include "platform/camera/CameraFollow.h"
#include "platform/camera/CameraShake.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/time/Engine.h"
#include "platform/time/Time.h"

namespace {

// Four looping or one-shot clips joined by transitions on walk, attack and skill1, the parameters
// Combatant sets as its phase advances. Walk goes in and out around 0.5, so values of 1 and 0
// switch it. The attack1 transition starts from "*" and holds for as long as attack is 1, so
// something has to put attack back to 0: the EndAttack event at 0.3, the very end of that clip,
// does it. The skill starts only from idle, so its trigger has to come when the attack is over.
constexpr const char* kController = R"({
  "parameters": [{"name": "walk", "type": "float"}, {"name": "attack", "type": "int"}, {"name": "skill1", "type": "trigger"}],
  "states": [{"name": "idle", "clip": "idle"}, {"name": "walk", "clip": "walk"},
             {"name": "attack1", "clip": "attack1"}, {"name": "skill1", "clip": "skill1"}],
  "transitions": [
    {"from": "idle", "to": "walk", "conditions": [{"param": "walk", "op": ">", "value": 0.5}], "duration": 0.1},
    {"from": "walk", "to": "idle", "conditions": [{"param": "walk", "op": "<", "value": 0.5}], "duration": 0.1},
    {"from": "*", "to": "attack1", "conditions": [{"param": "attack", "op": "==", "value": 1}]},
    {"from": "attack1", "to": "idle", "exitTime": 1, "duration": 0.05},
    {"from": "idle", "to": "skill1", "conditions": [{"param": "skill1"}], "duration": 0.1},
    {"from": "skill1", "to": "idle", "exitTime": 1, "duration": 0.1}
  ],
  "clips": {
    "idle": {"length": 1.0, "loop": true, "events": [{"time": 0, "name": "ResetIdle"}]},
    "walk": {"length": 0.4, "loop": true, "events": [{"time": 0, "name": "Run"}, {"time": 0.2, "name": "Step"}]},
    "attack1": {"length": 0.3, "events": [{"time": 0.1, "name": "NormalAttack", "int": 1}, {"time": 0.3, "name": "EndAttack", "int": 1}]},
    "skill1": {"length": 0.8, "events": [{"time": 0.3, "name": "Skill1"}, {"time": 0.8, "name": "EndSkill"}]}
  }
})";

// Drives its animator through walking, attacking and a skill, and answers every clip event.
class Combatant : public plat::Behaviour {
public:
    int events = 0;
    // Position in a cycle of 240 updates; makeCombatants gives each combatant its own start.
    int phase = 0;

protected:
    void onCreate() override {
        // The Animator has to be on the object already, which is why makeCombatants adds it before
        // the Combatant.
        animator_ = gameObject().getComponent<plat::Animator>();
        auto& table = plat::EventTable::of(gameObject());
        for (const char* name : {"ResetIdle", "Run", "Step", "NormalAttack", "EndAttack", "Skill1", "EndSkill"})
            table.on(*this, name, [this](int) { ++events; });
        // Clears the parameter that phase 90 sets; left at 1 it would keep the condition for
        // attack1 true and the combatant would not settle in idle for the skill.
        table.on(*this, "EndAttack", [this](int) {
            ++events;
            animator_->setInteger("attack", 0);
        });
    }
    void update() override {
        // At 1/60 s a frame the cycle lasts 4 s. The attack set at 90 takes 0.3 s, 18 frames, so
        // it is over well before the trigger at 150; the 0.8 s skill takes 48 more and ends near
        // 198, before walking starts again at 1.
        phase = (phase + 1) % 240;
        if (phase == 1) animator_->setFloat("walk", 1);
        if (phase == 60) animator_->setFloat("walk", 0);
        if (phase == 90) animator_->setInteger("attack", 1);
        if (phase == 150) animator_->setTrigger("skill1");
    }

private:
    plat::Animator* animator_ = nullptr;
};

// Swings along x so its contacts come and go.
class Swinger : public plat::Behaviour {
public:
    // The centre of the swing and the seconds run so far, both set by makeColliders.
    float base = 0, phase = 0;
    int contacts = 0;
    void onTriggerEnter2D(plat::Collider2D&) override { ++contacts; }

protected:
    void update() override {
        phase += plat::Time::deltaTime();
        auto p = transform().localPosition();
        // Computed from base each time rather than added to the last position, so the body does
        // not drift: it stays within 2 of base and swings once in about 2.1 s.
        p.x = base + 2 * std::sin(phase * 3);
        transform().setLocalPosition(p);
    }
};

// The returned pointers own nothing and are good only while the objects live. No engine is passed
// in, so callers construct theirs first.
std::vector<Combatant*> makeCombatants(int n) {
    // Parsed once and given to all the animators.
    auto controller = plat::AnimatorController::parse(nlohmann::json::parse(kController), "bench");
    std::vector<Combatant*> out;
    for (int i = 0; i < n; ++i) {
        plat::GameObject* g = plat::GameObject::create("Combatant");
        g->addComponent<plat::Animator>().setController(controller);
        auto& c = g->addComponent<Combatant>();
        // Staggers the combatants, 0, 23, 46 and so on, so they do not all change state in the
        // same frame.
        c.phase = i * 23;
        out.push_back(&c);
    }
    return out;
}

int eventCount(const std::vector<Combatant*>& combatants) {
    int n = 0;
    for (auto* c : combatants) n += c->events;
    return n;
}

void makeColliders(int n) {
    for (int i = 0; i < n; ++i) {
        plat::GameObject* g = plat::GameObject::create("Body");
        // Layers 8, 9 and 10 in turn; the pair 9 and 10 is ignored below, so the step also has
        // pairs to filter out.
        g->setLayer(8 + i % 3);
        // Rows of 40, using whole-number division for the row: body 45 is in column 5 of row 1, at
        // x = -18, y = 1.5.
        const float x = static_cast<float>(i % 40) * 1.2f - 24, y = static_cast<float>(i / 40) * 1.5f;
        g->transform().setPosition({x, y});
        if (i % 2)
            g->addComponent<plat::BoxCollider2D>(plat::Vector2{1, 1});
        else
            g->addComponent<plat::CircleCollider2D>(0.5f);
        auto& s = g->addComponent<Swinger>();
        s.base = x;
        s.phase = static_cast<float>(i) * 0.37f;
    }
    plat::Physics2D::ignoreLayerCollision(9, 10);
}

void measure(benchmark::State& state, plat::Engine& engine, float dt) {
    // 600 frames are two and a half Combatant cycles.
    for (int i = 0; i < 600; ++i) engine.frame(dt);  // warm up: every state and contact seen
    uint64_t frames = 0;
    const uint64_t steps = plat::Time::fixedStepCount();
    const uint64_t before = benchAllocCount();
    for (auto _ : state) {
        engine.frame(dt);
        ++frames;
    }
    // Read before the counters are filled in, since adding entries to that map can allocate and
    // would be charged to the frames.
    const uint64_t allocs = benchAllocCount() - before;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0;
    state.counters["physics_steps_per_frame"] =
        frames ? static_cast<double>(plat::Time::fixedStepCount() - steps) / static_cast<double>(frames) : 0;
}

void BM_Animators(benchmark::State& state) {
    plat::Engine engine;
    const auto combatants = makeCombatants(10);
    // Taken before measure, so clip_events includes the warm-up frames as well as the timed ones.
    const int before = eventCount(combatants);
    measure(state, engine, 1.f / 60.f);
    state.counters["clip_events"] = eventCount(combatants) - before;
    if (eventCount(combatants) == before) state.SkipWithError("no clip event fired: the animators did not play");
}
BENCHMARK(BM_Animators);

void BM_PhysicsStep(benchmark::State& state) {
    plat::Engine engine;
    makeColliders(200);
    measure(state, engine, plat::Time::kFixedDeltaTime);
    // The contacts at the end of the run, not a total over its frames.
    state.counters["contacts"] = static_cast<double>(engine.system<plat::Physics2D>().contactCount());
    if (engine.system<plat::Physics2D>().contactCount() == 0) state.SkipWithError("no contact: the step found nothing");
}
BENCHMARK(BM_PhysicsStep);

void BM_AnimatorsAndPhysics(benchmark::State& state) {
    plat::Engine engine;
    const auto combatants = makeCombatants(10);
    makeColliders(200);
    // The fight camera following two of them, with a cinematic listed but done.
    plat::GameObject* rig = plat::GameObject::create("Rig");
    rig->addComponent<plat::Camera>();
    auto& follow = rig->addComponent<plat::CameraFollow>();
    // Needs at least two combatants.
    follow.addTarget(combatants[0]->transform());
    follow.addTarget(combatants[1]->transform());
    auto& cinematics = rig->addComponent<plat::CameraCinematics>();
    cinematics.addTarget(combatants[0]->transform(), 0.2f, 0.5f, 1.5f);
    cinematics.play();
    rig->addComponent<plat::CameraShake>();
    // Frames as long as the fixed step, as in BM_PhysicsStep; the warm-up inside also gives the
    // cinematic time to finish before timing starts.
    measure(state, engine, plat::Time::kFixedDeltaTime);
}
BENCHMARK(BM_AnimatorsAndPhysics);

}  // namespace

BENCHMARK_MAIN();

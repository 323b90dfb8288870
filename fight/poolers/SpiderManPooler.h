/*
 * Ties a set of pool handles to the templates they are made from, as plain data with no logic of
 * its own. The class passes itself to PoolOwner as the template argument, so the base can read
 * kResourcePath, kClassName and pools() at compile time without virtual calls. Each public
 * PoolerRef has a private template pointer with the same stem, and both lists stand in the same
 * order.
 */
#pragma once
// Pool owner of the effects and projectiles of the hero SpiderMan, all three forms.
// Written by tools/gen_pool_owners.py from its owner table; change the table there.
#include <span>

#include "fight/poolers/PoolOwner.h"
#include "fight/poolers/PoolRow.h"
#include "fight/poolers/PoolerRef.h"
#include "platform/core/Template.h"

namespace Base::Pooler {

class SpiderManPooler : public PoolOwner<SpiderManPooler> {
public:
    static constexpr const char* kResourcePath = "ObjectPooler/SpiderManPooler";
    static constexpr const char* kClassName = "SpiderManPooler";
    // The pools in making order, with the template each is made from.
    static std::span<const PoolRow<SpiderManPooler>> pools();

    // The stem is what links a handle to its template: skill1PlayerPooler goes with
    // skill1PlayerPrefab, skill2F3Pooler with skill2F3Prefab.
    PoolerRef skill1PlayerPooler;
    PoolerRef skill1EnemyPooler;
    PoolerRef tuLucSkill3F1Pooler;
    PoolerRef effectSkill2F1Pooler;
    PoolerRef effectSkill2FinalF1Pooler;
    PoolerRef effectSkill3F1Pooler;
    PoolerRef effectSkill3FinalF1Pooler;
    PoolerRef skill2F1Pooler;
    // The forms do not have matching sets: F1 has no tuLucSkill2 pool and F2 has no effectSkill3
    // pool, only effectSkill3FinalF2, while F3 has both.
    PoolerRef tuLucSkill2F2Pooler;
    PoolerRef tuLucSkill3F2Pooler;
    PoolerRef effectSkill2F2Pooler;
    PoolerRef effectSkill2FinalF2Pooler;
    PoolerRef effectSkill3FinalF2Pooler;
    PoolerRef skill2F2Pooler;
    PoolerRef tuLucSkill2F3Pooler;
    PoolerRef tuLucSkill3F3Pooler;
    PoolerRef effectSkill2F3Pooler;
    PoolerRef effectSkill2FinalF3Pooler;
    PoolerRef effectSkill3F3Pooler;
    PoolerRef effectSkill3FinalF3Pooler;
    PoolerRef skill2F3Pooler;

private:
    // These stay null until something fills them in. They are plain pointers to const templates,
    // and the class has no destructor that would free them.
    const plat::Template* skill1PlayerPrefab = nullptr;
    const plat::Template* skill1EnemyPrefab = nullptr;
    const plat::Template* tuLucSkill3F1Prefab = nullptr;
    const plat::Template* effectSkill2F1Prefab = nullptr;
    const plat::Template* effectSkill2FinalF1Prefab = nullptr;
    const plat::Template* effectSkill3F1Prefab = nullptr;
    const plat::Template* effectSkill3FinalF1Prefab = nullptr;
    const plat::Template* skill2F1Prefab = nullptr;
    const plat::Template* tuLucSkill2F2Prefab = nullptr;
    const plat::Template* tuLucSkill3F2Prefab = nullptr;
    const plat::Template* effectSkill2F2Prefab = nullptr;
    const plat::Template* effectSkill2FinalF2Prefab = nullptr;
    const plat::Template* effectSkill3FinalF2Prefab = nullptr;
    const plat::Template* skill2F2Prefab = nullptr;
    const plat::Template* tuLucSkill2F3Prefab = nullptr;
    const plat::Template* tuLucSkill3F3Prefab = nullptr;
    const plat::Template* effectSkill2F3Prefab = nullptr;
    const plat::Template* effectSkill2FinalF3Prefab = nullptr;
    const plat::Template* effectSkill3F3Prefab = nullptr;
    const plat::Template* effectSkill3FinalF3Prefab = nullptr;
    const plat::Template* skill2F3Prefab = nullptr;
};

}  // namespace Base::Pooler

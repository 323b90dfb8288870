/*
 * Declares Loki's pool owner: public pools to take effects from and private templates to make them
 * with. The base class supplies the rest, from creating the single owner object to clearing the
 * stored instance when that owner is destroyed. Both groups of fields start empty and are reached
 * through the member pointers in pools().
 */
#pragma once
// Pool owner of the effects and projectiles of the hero Loki, all three forms.
// Written by tools/gen_pool_owners.py from its owner table; change the table there.
#include <span>

#include "fight/poolers/PoolOwner.h"
#include "fight/poolers/PoolRow.h"
#include "fight/poolers/PoolerRef.h"
#include "platform/core/Template.h"

namespace Base::Pooler {

// The stored instance is a static of PoolOwner<LokiPooler>, so it is shared with no other owner
// class.
class LokiPooler : public PoolOwner<LokiPooler> {
public:
    // Must match where the resource is stored; it is looked up at run time, so a wrong path
    // compiles and shows up as a null Instance.
    static constexpr const char* kResourcePath = "ObjectPooler/LokiPooler";
    static constexpr const char* kClassName = "LokiPooler";
    // The pools in making order, with the template each is made from.
    static std::span<const PoolRow<LokiPooler>> pools();

    // Player and Enemy variants are separate pools, so objects in use on one side do not use up
    // the copies of the other.
    PoolerRef skill1F1PlayerPooler;
    PoolerRef skill1F1EnemyPooler;
    PoolerRef skill1F3PlayerPooler;
    PoolerRef skill1F3EnemyPooler;
    PoolerRef tuLucSkill2F1Pooler;
    PoolerRef tuLucSkill3F1Pooler;
    PoolerRef effectSkill2F1Pooler;
    PoolerRef effectSkill3F1Pooler;
    PoolerRef skill2F1Pooler;
    PoolerRef skill3F1Pooler;
    PoolerRef tuLucSkill3F2Pooler;
    PoolerRef effectSkill3F2Pooler;
    PoolerRef skill3F2Pooler;
    PoolerRef tuLucSkill2F3Pooler;
    PoolerRef tuLucSkill3F3Pooler;
    PoolerRef effectSkill2F3Pooler;
    PoolerRef effectSkill3F3Pooler;
    PoolerRef skill3F3Pooler;

private:
    // Plain pointers that this class does not delete; the templates have to stay alive until the
    // pools are made from them.
    const plat::Template* skill1F1PlayerPrefab = nullptr;
    const plat::Template* skill1F1EnemyPrefab = nullptr;
    const plat::Template* skill1F3PlayerPrefab = nullptr;
    const plat::Template* skill1F3EnemyPrefab = nullptr;
    const plat::Template* tuLucSkill2F1Prefab = nullptr;
    const plat::Template* tuLucSkill3F1Prefab = nullptr;
    const plat::Template* effectSkill2F1Prefab = nullptr;
    const plat::Template* effectSkill3F1Prefab = nullptr;
    const plat::Template* skill2F1Prefab = nullptr;
    const plat::Template* skill3F1Prefab = nullptr;
    const plat::Template* tuLucSkill3F2Prefab = nullptr;
    const plat::Template* effectSkill3F2Prefab = nullptr;
    const plat::Template* skill3F2Prefab = nullptr;
    const plat::Template* tuLucSkill2F3Prefab = nullptr;
    const plat::Template* tuLucSkill3F3Prefab = nullptr;
    const plat::Template* effectSkill2F3Prefab = nullptr;
    const plat::Template* effectSkill3F3Prefab = nullptr;
    const plat::Template* skill3F3Prefab = nullptr;
};

}  // namespace Base::Pooler

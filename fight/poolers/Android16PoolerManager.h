#pragma once
// Pool owner of four effect pools that no combatant uses yet.
// Written by tools/gen_pool_owners.py from its owner table; change the table there.
#include <span>

#include "fight/poolers/PoolOwner.h"
#include "fight/poolers/PoolRow.h"
#include "fight/poolers/PoolerRef.h"
#include "platform/core/Template.h"

class Android16PoolerManager : public PoolOwner<Android16PoolerManager> {
public:
    static constexpr const char* kResourcePath = "ObjectPooler/Android16PoolerManager";
    static constexpr const char* kClassName = "Android16PoolerManager";
    // The pools in making order, with the template each is made from.
    static std::span<const PoolRow<Android16PoolerManager>> pools();

    PoolerRef skill3PlayerPooler;
    PoolerRef skill3EnemyPooler;
    PoolerRef effectPunchPooler;
    PoolerRef effectSkill3Pooler;

private:
    const plat::Template* skill3PlayerPrefab = nullptr;
    const plat::Template* skill3EnemyPrefab = nullptr;
    const plat::Template* effectSkill3Prefab = nullptr;
    const plat::Template* effectPunchPrefab = nullptr;
};

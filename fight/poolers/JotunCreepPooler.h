/*
 * Declares the pool owner shared by the Jotun creep and its elites. Code that needs an effect gets
 * the owner through Instance and takes from one of the public pool fields. The fields are filled
 * by the base class, which reads the private templates through the rows of pools(). A field added
 * here without a row there still compiles, but it gets neither a template nor a pool.
 */
#pragma once
// Pool owner of the effects and projectiles of the Jotun creep family: its creeps and elites.
// Written by tools/gen_pool_owners.py from its owner table; change the table there.
#include <span>

#include "fight/poolers/PoolOwner.h"
#include "fight/poolers/PoolRow.h"
#include "fight/poolers/PoolerRef.h"
#include "platform/core/Template.h"

namespace Base::Pooler_Creep {

// The template argument must be this class itself, because the base uses static_cast to turn
// itself into that type.
class JotunCreepPooler : public PoolOwner<JotunCreepPooler> {
public:
    // Read by Instance at first access; when nothing loads from this path, Instance returns null,
    // so callers have to be ready for that.
    static constexpr const char* kResourcePath = "ObjectPooler/CreepPooler/JotunCreepPooler";
    // Prefixes the error for an empty template, for example "JotunCreepPooler: template field
    // skill3Elite1Prefab is empty; skill3Elite1Pooler gives no effects".
    static constexpr const char* kClassName = "JotunCreepPooler";
    // The pools in making order, with the template each is made from.
    static std::span<const PoolRow<JotunCreepPooler>> pools();

    // Each field is this stem plus "Pooler", with "Prefab" for its template; the rows spell the
    // stem as a string, so a rename has to be made in both places.
    PoolerRef tuLucSkill2CreepPooler;
    PoolerRef effectSkill2CreepPooler;
    PoolerRef tuLucSkill2Elite1Pooler;
    PoolerRef effectSkill2Elite1Pooler;
    PoolerRef tuLucSkill2Elite2Pooler;
    PoolerRef effectSkill2Elite2Pooler;
    PoolerRef tuLucSkill2Elite3Pooler;
    PoolerRef effectSkill2Elite3Pooler;
    PoolerRef tuLucSkill2Elite4Pooler;
    PoolerRef effectSkill2Elite4Pooler;
    PoolerRef tuLucSkill3Elite1Pooler;
    PoolerRef effectSkill3Elite1Pooler;
    PoolerRef tuLucSkill3Elite2Pooler;
    PoolerRef effectSkill3Elite2Pooler;
    PoolerRef tuLucSkill3Elite3Pooler;
    PoolerRef effectSkill3Elite3Pooler;
    PoolerRef tuLucSkill3Elite4Pooler;
    PoolerRef effectSkill3Elite4Pooler;
    PoolerRef skill3Elite1Pooler;
    PoolerRef skill3Elite2Pooler;
    PoolerRef skill3Elite3Pooler;
    PoolerRef skill3Elite4Pooler;

private:
    // Null means not set. Such a field is reported when the pools are made, and the loop goes on
    // with the next row.
    const plat::Template* tuLucSkill2CreepPrefab = nullptr;
    const plat::Template* effectSkill2CreepPrefab = nullptr;
    const plat::Template* tuLucSkill2Elite1Prefab = nullptr;
    const plat::Template* effectSkill2Elite1Prefab = nullptr;
    const plat::Template* tuLucSkill2Elite2Prefab = nullptr;
    const plat::Template* effectSkill2Elite2Prefab = nullptr;
    const plat::Template* tuLucSkill2Elite3Prefab = nullptr;
    const plat::Template* effectSkill2Elite3Prefab = nullptr;
    const plat::Template* tuLucSkill2Elite4Prefab = nullptr;
    const plat::Template* effectSkill2Elite4Prefab = nullptr;
    const plat::Template* tuLucSkill3Elite1Prefab = nullptr;
    const plat::Template* effectSkill3Elite1Prefab = nullptr;
    const plat::Template* tuLucSkill3Elite2Prefab = nullptr;
    const plat::Template* effectSkill3Elite2Prefab = nullptr;
    const plat::Template* tuLucSkill3Elite3Prefab = nullptr;
    const plat::Template* effectSkill3Elite3Prefab = nullptr;
    const plat::Template* tuLucSkill3Elite4Prefab = nullptr;
    const plat::Template* effectSkill3Elite4Prefab = nullptr;
    const plat::Template* skill3Elite1Prefab = nullptr;
    const plat::Template* skill3Elite2Prefab = nullptr;
    const plat::Template* skill3Elite3Prefab = nullptr;
    const plat::Template* skill3Elite4Prefab = nullptr;
};

}  // namespace Base::Pooler_Creep

/*
 * Declares the owner class whose public pool fields hand out Hulk's effects and whose private
 * template fields feed them. Instance, from the base class, creates the owner from its resource on
 * first access; Initialized then turns each template field into a pool, following the rows of
 * pools(). Each pair of fields is linked only by its row there, not by its position in the class.
 */
#pragma once
// Pool owner of the effects and projectiles of the hero Hulk, all three forms.
// Written by tools/gen_pool_owners.py from its owner table; change the table there.
#include <span>

#include "fight/poolers/PoolOwner.h"
#include "fight/poolers/PoolRow.h"
#include "fight/poolers/PoolerRef.h"
#include "platform/core/Template.h"

namespace Base::Pooler {

// Passing itself to the base gives this class its own Instance, apart from that of other owners,
// and lets the base cast itself to HulkPooler to reach these fields.
class HulkPooler : public PoolOwner<HulkPooler> {
public:
    // The object made from this resource must carry a HulkPooler component, or Instance logs an
    // error, destroys the object and returns null.
    static constexpr const char* kResourcePath = "ObjectPooler/HulkPooler";
    // Appears only in log lines, such as the one for an empty template field.
    static constexpr const char* kClassName = "HulkPooler";
    // The pools in making order, with the template each is made from.
    static std::span<const PoolRow<HulkPooler>> pools();

    // Until its pool is made, a field names nothing, and GetPooledObject on it returns null.
    PoolerRef skill1F1PlayerPooler;
    PoolerRef skill1F1EnemyPooler;
    PoolerRef skill1F2PlayerPooler;
    PoolerRef skill1F2EnemyPooler;
    PoolerRef skill1F3PlayerPooler;
    PoolerRef skill1F3EnemyPooler;
    PoolerRef tuLucSkill2F1Pooler;
    PoolerRef effectSkill2F1Pooler;
    PoolerRef effectSkill3F1Pooler;
    PoolerRef tuLucSkill2F2Pooler;
    PoolerRef tuLucSkill3F2Pooler;
    PoolerRef effectSkill2F2Pooler;
    PoolerRef effectSkill3F2Pooler;
    PoolerRef tuLucSkill2F3Pooler;
    PoolerRef tuLucSkill3F3Pooler;
    PoolerRef effectSkill2F3Pooler;
    PoolerRef effectSkill3F3Pooler;
    PoolerRef effectSkill3FinalF3Pooler;

private:
    // Private, yet settable through setPrefab: pools() is a member and may form pointers to these
    // fields, which the shared code then uses.
    const plat::Template* skill1F1PlayerPrefab = nullptr;
    const plat::Template* skill1F1EnemyPrefab = nullptr;
    const plat::Template* skill1F2PlayerPrefab = nullptr;
    const plat::Template* skill1F2EnemyPrefab = nullptr;
    const plat::Template* skill1F3PlayerPrefab = nullptr;
    const plat::Template* skill1F3EnemyPrefab = nullptr;
    const plat::Template* tuLucSkill2F1Prefab = nullptr;
    const plat::Template* effectSkill2F1Prefab = nullptr;
    const plat::Template* effectSkill3F1Prefab = nullptr;
    const plat::Template* tuLucSkill2F2Prefab = nullptr;
    const plat::Template* tuLucSkill3F2Prefab = nullptr;
    const plat::Template* effectSkill2F2Prefab = nullptr;
    const plat::Template* effectSkill3F2Prefab = nullptr;
    const plat::Template* tuLucSkill2F3Prefab = nullptr;
    const plat::Template* tuLucSkill3F3Prefab = nullptr;
    const plat::Template* effectSkill2F3Prefab = nullptr;
    const plat::Template* effectSkill3F3Prefab = nullptr;
    const plat::Template* effectSkill3FinalF3Prefab = nullptr;
};

}  // namespace Base::Pooler

#pragma once
// Pool owner of the effects and projectiles of the boss Cam13Boss2.
// Written by tools/gen_pool_owners.py from its owner table; change the table there.
#include <span>

#include "fight/poolers/PoolOwner.h"
#include "fight/poolers/PoolRow.h"
#include "fight/poolers/PoolerRef.h"
#include "platform/core/Template.h"

namespace Base::Pooler_Creep {

class Cam13Boss2Pooler : public PoolOwner<Cam13Boss2Pooler> {
public:
    static constexpr const char* kResourcePath = "ObjectPooler/CreepPooler/Cam13Boss2Pooler";
    static constexpr const char* kClassName = "Cam13Boss2Pooler";
    // The pools in making order, with the template each is made from.
    static std::span<const PoolRow<Cam13Boss2Pooler>> pools();

    PoolerRef skill1Pooler;
    PoolerRef tuLucSkill2Pooler;
    PoolerRef effectSkill2Pooler;
    PoolerRef skill2Pooler;
    PoolerRef tuLucSkill3Pooler;
    PoolerRef effectSkill3Pooler;
    PoolerRef skill3Pooler;

private:
    const plat::Template* skill1Prefab = nullptr;
    const plat::Template* tuLucSkill2Prefab = nullptr;
    const plat::Template* effectSkill2Prefab = nullptr;
    const plat::Template* skill2Prefab = nullptr;
    const plat::Template* tuLucSkill3Prefab = nullptr;
    const plat::Template* effectSkill3Prefab = nullptr;
    const plat::Template* skill3Prefab = nullptr;
};

}  // namespace Base::Pooler_Creep

#pragma once
// One pool of copies of one effect or projectile template. A copy is free exactly when it is
// not active in the hierarchy; a user takes one, sets it up, activates it, and the copy goes
// back by deactivating itself. The pool only grows: a miss makes one more copy. Spare copies
// made ahead (MakeSpares) are kept aside, out of the pool, and a miss takes the next of them
// before making a new one, so a burst the spares cover allocates nothing mid-fight.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"

class ObjectPooler : public plat::Component {
public:
    // Adds one kind of component to a new copy.
    using ComponentAdder = void (*)(plat::GameObject&);

    // Where new copies are placed; the pool's own object when not set.
    plat::Ref<plat::Transform> Parent;
    // The template that is copied; a pool without one makes empty objects.
    const plat::Template* PooledObject = nullptr;
    // Copies made when the pool is initialised.
    int PoolLength = 0;

    void Initialize(int length);
    void Initialize(std::vector<ComponentAdder> componentsToAdd, int length);
    // Makes count copies now, kept aside as spares: the pool's misses take them in order, as
    // if each were made at that miss. They are children of the pool's parent like any copy.
    void MakeSpares(int count);

    // The first free copy, or one new copy when every copy is in use. The copy is neither
    // activated, placed nor reset. Copies destroyed from outside are skipped.
    plat::Ref<plat::GameObject> GetPooledObject();
    // Deactivates every copy whose own active flag is set.
    void DisableAllObject();
    // Whether any copy is active in the hierarchy (in use).
    bool CheckPoolerObjectActive() const;

    // Every copy made so far, in making order.
    const std::vector<plat::Ref<plat::GameObject>>& pooledObjects() const { return PooledObjects; }

    // The pool-making step the manager and the owners share: a new active object named like
    // the template under owner, with a pool of the given number of copies. Null (no pool)
    // when the template is missing.
    // spares copies more are made aside (MakeSpares) for a burst larger than copies.
    static ObjectPooler* makePool(plat::GameObject& owner, const plat::Template* tpl, int copies, int spares = 0);

private:
    plat::GameObject* CreateObjectInPool();
    plat::GameObject* MakeCopy();

    std::vector<plat::Ref<plat::GameObject>> PooledObjects;
    std::vector<ComponentAdder> componentsToAdd;
    std::vector<plat::Ref<plat::GameObject>> spares_;
    size_t nextSpare_ = 0;
};

#pragma once
// A pool field of the pool manager or of a pool owner. It names the pool, or nothing when the
// pool's template was left empty; taking from nothing gives no effect (null), so a missing
// template costs the effect, never the fight.
#include "fight/ObjectPooler.h"
#include "platform/core/Ref.h"

class PoolerRef {
public:
    PoolerRef() = default;
    PoolerRef(ObjectPooler* pool) : pool_(pool) {}  // NOLINT: implicit, like a pointer

    // The first free copy of the pool (one new copy when all are in use), or null.
    plat::Ref<plat::GameObject> GetPooledObject() const {
        ObjectPooler* pool = pool_.get();
        return pool ? pool->GetPooledObject() : plat::Ref<plat::GameObject>();
    }
    void DisableAllObject() const {
        if (ObjectPooler* pool = pool_.get()) pool->DisableAllObject();
    }
    bool CheckPoolerObjectActive() const {
        ObjectPooler* pool = pool_.get();
        return pool && pool->CheckPoolerObjectActive();
    }

    ObjectPooler* get() const { return pool_.get(); }
    explicit operator bool() const { return pool_.get() != nullptr; }

private:
    plat::Ref<ObjectPooler> pool_;
};

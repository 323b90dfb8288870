/*
 * Keeps one owner's pools and runs its expiry timer. LoadData registers the owner and restarts the
 * timer; when it fires, DestroyGameObject waits again if a copy is active, and otherwise gives the
 * owner to the pool manager for removal, or destroys it directly when there is no manager.
 */
#include "fight/BasePoolerManager.h"

#include "fight/ObjectPoolerManager.h"

namespace {
constexpr const char* kExpiry = "DestroyGameObject";
}

void BasePoolerManager::LoadData() {
    if (auto* manager = Other::PoolerManager::ObjectPoolerManager::Instance()) manager->AddPooler(&gameObject());
    // Dropping the pending call keeps a single timer: with loads at 0 s and 400 s, the expiry
    // comes at 1000 s, not at 600 s.
    if (isInvoking(kExpiry)) cancelInvoke(kExpiry);
    invoke(kExpiry, _timeDelay, [this] { DestroyGameObject(); });
}

void BasePoolerManager::DisableAllObject() {
    for (const auto& ref : _objectPoolers)
        if (ObjectPooler* pool = ref.get()) pool->DisableAllObject();
}

bool BasePoolerManager::CheckPoolerObjectActive() const {
    for (const auto& ref : _objectPoolers)
        if (ObjectPooler* pool = ref.get(); pool && pool->CheckPoolerObjectActive()) return true;
    return false;
}

ObjectPooler* BasePoolerManager::InstancePooler(const plat::Template* tpl, int copies, int spares) {
    ObjectPooler* pool = ObjectPooler::makePool(gameObject(), tpl, copies, spares);
    if (pool) _objectPoolers.emplace_back(pool);
    return pool;
}

void BasePoolerManager::DestroyGameObject() {
    // A copy still on screen (a long training fight) keeps its owner: destroying the owner
    // would take the copy with it mid-effect.
    if (CheckPoolerObjectActive()) {
        invoke(kExpiry, _timeDelay, [this] { DestroyGameObject(); });
        return;
    }
    if (auto* manager = Other::PoolerManager::ObjectPoolerManager::Instance()) {
        manager->RemovePooler(&gameObject());
    } else {
        plat::destroy(&gameObject());
    }
}

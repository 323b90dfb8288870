#pragma once
// The base of the pool owners: the pools of one hero (all three forms), creep family, elite
// line or boss. An owner lives across scene loads, is registered with the pool manager by
// every LoadData and destroys itself 600 s of game time after its last registration, unless
// one of its copies is still in use: then it waits another 600 s.
#include <vector>

#include "fight/ObjectPooler.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

class BasePoolerManager : public plat::Behaviour {
public:
    // Registers this owner with the manager as the most recently used and restarts its expiry.
    void LoadData();
    // Deactivates every copy of every pool of this owner.
    void DisableAllObject();
    // Whether any copy of this owner is in use.
    bool CheckPoolerObjectActive() const;

    // The pools this owner made, in making order.
    const std::vector<plat::Ref<ObjectPooler>>& objectPoolers() const { return _objectPoolers; }
    // Seconds from the last registration to the expiry.
    float timeDelay() const { return _timeDelay; }

protected:
    // Makes one pool under this owner; null (no pool) when the template is missing.
    ObjectPooler* InstancePooler(const plat::Template* tpl, int copies, int spares = 0);

private:
    void DestroyGameObject();

    float _timeDelay = 600.f;
    std::vector<plat::Ref<ObjectPooler>> _objectPoolers;
};

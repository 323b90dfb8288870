#pragma once
// The persistent pool manager: twelve shared pools of fight-wide effects (impact, shield,
// landing, team change, the creeps' bullet, ...) and the list of the registered pool owners,
// at most ten, least recently registered first.
#include <span>
#include <string_view>
#include <vector>

#include "fight/ObjectPooler.h"
#include "fight/poolers/PoolRow.h"
#include "fight/poolers/PoolerRef.h"
#include "platform/app/Statics.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace Other::PoolerManager {

class ObjectPoolerManager : public plat::Behaviour {
public:
    static constexpr const char* kResourcePath = "ObjectPooler/ObjectPoolerManager";
    static constexpr const char* kClassName = "ObjectPoolerManager";

    // The manager, made on first access from its resource template (null when that is missing).
    static ObjectPoolerManager* Instance();
    // The shared pools in making order, with the template each is made from.
    static std::span<const PoolRow<ObjectPoolerManager>> pools();

    // Does nothing: calling it through Instance makes sure the manager exists.
    void LoadData() {}
    // Registers an owner's object as the most recently used; the eleventh distinct owner
    // destroys the least recently registered one.
    void AddPooler(plat::GameObject* addPooler);
    // Removes an owner's object from the list (if listed) and destroys it.
    void RemovePooler(plat::GameObject* removePooler);
    // End of a fight: deactivates every copy of the shared pools and of the registered owners.
    void DisableAllObject();

    // Authoring: sets a template field by its stem; false when there is no such field.
    bool setPrefab(std::string_view stem, const plat::Template* tpl);
    // The registered owners' objects, least recently registered first.
    const std::vector<plat::Ref<plat::GameObject>>& registeredPoolers() const { return _listPooler; }
    const std::vector<plat::Ref<ObjectPooler>>& objectPoolers() const { return _objectPoolers; }

    PoolerRef effectBuffHeroPooler;
    PoolerRef effectBuffCreepPooler;
    PoolerRef effectShieldPooler;
    PoolerRef effectAwakeningPooler;
    PoolerRef effectChangeHeroPooler;
    PoolerRef effectNormalHitPooler;
    PoolerRef effectHitPooler;
    PoolerRef effectBlinkPooler;
    PoolerRef effectLandingPooler;
    PoolerRef effectFallPooler;
    PoolerRef effectCinematicPooler;
    PoolerRef skill1CreepPooler;

protected:
    void onCreate() override;

private:
    ObjectPooler* InstancePooler(const plat::Template* tpl, int copies, int spares = 0);
    void Initialized();

    static inline plat::ProcessStatic<plat::Ref<ObjectPoolerManager>> _instance{};
    std::vector<plat::Ref<ObjectPooler>> _objectPoolers;
    const plat::Template* effectBuffHeroPrefab = nullptr;
    const plat::Template* effectBuffCreepPrefab = nullptr;
    const plat::Template* effectShieldPrefab = nullptr;
    const plat::Template* effectAwakeningPrefab = nullptr;
    const plat::Template* effectChangeHeroPrefab = nullptr;
    const plat::Template* effectNormalHitPrefab = nullptr;
    const plat::Template* effectHitPrefab = nullptr;
    const plat::Template* effectBlinkPrefab = nullptr;
    const plat::Template* effectLandingPrefab = nullptr;
    const plat::Template* effectFallPrefab = nullptr;
    const plat::Template* effectCinematicPrefab = nullptr;
    const plat::Template* skill1CreepPrefab = nullptr;
    int poolLenght = 10;
    std::vector<plat::Ref<plat::GameObject>> _listPooler;
};

}  // namespace Other::PoolerManager

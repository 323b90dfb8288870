/*
 * Builds the shared effect pools from one table and keeps a bounded list of the objects that own
 * further pools. Instance creates the manager from its resource template and keeps it across scene
 * loads; onCreate then makes a pool for the table's rows. The same table serves setPrefab, so a
 * template has to be set before the pools are made to have an effect on them. Ending a fight
 * deactivates copies in both groups without destroying them.
 */
#include "fight/ObjectPoolerManager.h"

#include <algorithm>

#include "fight/BasePoolerManager.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"

namespace Other::PoolerManager {

using M = ObjectPoolerManager;

// Each row ties a pool field to the template field it is made from, so a new shared effect needs
// both members and a row here. The rows are static because the returned span only points at them.
std::span<const PoolRow<M>> ObjectPoolerManager::pools() {
    static constexpr PoolRow<M> kRows[] = {
        {"effectBuffHero", "effectBuffHero", 2, &M::effectBuffHeroPooler, &M::effectBuffHeroPrefab},
        {"effectBuffCreep", "effectBuffCreep", 1, &M::effectBuffCreepPooler, &M::effectBuffCreepPrefab},
        {"effectShield", "effectShield", 10, &M::effectShieldPooler, &M::effectShieldPrefab},
        {"effectAwakening", "effectAwakening", 1, &M::effectAwakeningPooler, &M::effectAwakeningPrefab},
        {"effectChangeHero", "effectChangeHero", 2, &M::effectChangeHeroPooler, &M::effectChangeHeroPrefab},
        {"effectNormalHit", "effectNormalHit", 5, &M::effectNormalHitPooler, &M::effectNormalHitPrefab},
        {"effectHit", "effectHit", 15, &M::effectHitPooler, &M::effectHitPrefab},
        {"effectBlink", "effectBlink", 2, &M::effectBlinkPooler, &M::effectBlinkPrefab},
        {"effectLanding", "effectLanding", 3, &M::effectLandingPooler, &M::effectLandingPrefab},
        {"effectFall", "effectFall", 2, &M::effectFallPooler, &M::effectFallPrefab},
        {"effectCinematic", "effectCinematic", 1, &M::effectCinematicPooler, &M::effectCinematicPrefab, 2},
        {"skill1Creep", "skill1Creep", 5, &M::skill1CreepPooler, &M::skill1CreepPrefab},
    };
    return kRows;
}

ObjectPoolerManager* ObjectPoolerManager::Instance() {
    // A manager that is being destroyed counts as absent, and a new one is made in its place.
    if (M* current = _instance.get().get(); current && !current->destroying()) return current;
    const plat::Template* tpl = plat::Resources::load(kResourcePath);
    if (!tpl) return nullptr;
    plat::GameObject* object = plat::instantiate(*tpl);
    if (!object) return nullptr;
    plat::dontDestroyOnLoad(object);
    M* made = object->getComponent<M>();
    // A template without this component is unusable: the object is destroyed again and null
    // returned. _instance is not set, so the next call tries once more, and callers have to test
    // the result.
    if (!made) {
        plat::Log::error("resource '", kResourcePath, "' has no ", kClassName);
        plat::destroy(object);
        return nullptr;
    }
    _instance = made;
    return made;
}

void ObjectPoolerManager::onCreate() { Initialized(); }

void ObjectPoolerManager::Initialized() {
    makePoolsFromTable(*this, pools(), kClassName, [this](const plat::Template* tpl, int copies, int spares) {
        return InstancePooler(tpl, copies, spares);
    });
}

ObjectPooler* ObjectPoolerManager::InstancePooler(const plat::Template* tpl, int copies, int spares) {
    ObjectPooler* pool = ObjectPooler::makePool(gameObject(), tpl, copies, spares);
    // A missing template yields no pool, and nothing is listed for it.
    if (pool) _objectPoolers.emplace_back(pool);
    return pool;
}

bool ObjectPoolerManager::setPrefab(std::string_view stem, const plat::Template* tpl) {
    return setPrefabByStem(*this, pools(), stem, tpl);
}

// Dead entries are removed first so that they do not count towards the limit. An owner already
// listed then moves to the end, and no other owner is destroyed for it.
void ObjectPoolerManager::AddPooler(plat::GameObject* addPooler) {
    if (!addPooler) return;
    // Owners destroyed from elsewhere leave empty entries; they hold no place.
    std::erase_if(_listPooler, [](const plat::Ref<plat::GameObject>& r) { return !r || r->destroying(); });
    if (_listPooler.empty()) {
        _listPooler.emplace_back(addPooler);
        return;
    }
    auto listed = std::find(_listPooler.begin(), _listPooler.end(), addPooler);
    if (listed != _listPooler.end()) {
        _listPooler.erase(listed);
    } else if (static_cast<int>(_listPooler.size()) >= poolLenght) {
        // With ten owners listed, a new one pushes out the front entry and the list stays at ten.
        // The entry is erased before the object is destroyed, so the list never holds an owner
        // already given up.
        plat::GameObject* oldest = _listPooler.front().get();
        _listPooler.erase(_listPooler.begin());
        plat::destroy(oldest);
    }
    _listPooler.emplace_back(addPooler);
}

// The object is destroyed even when it was not listed.
void ObjectPoolerManager::RemovePooler(plat::GameObject* removePooler) {
    if (!removePooler) return;
    auto listed = std::find(_listPooler.begin(), _listPooler.end(), removePooler);
    if (listed != _listPooler.end()) _listPooler.erase(listed);
    plat::destroy(removePooler);
}

void ObjectPoolerManager::DisableAllObject() {
    for (const auto& ref : _objectPoolers)
        if (ObjectPooler* pool = ref.get()) pool->DisableAllObject();
    for (const auto& ref : _listPooler) {
        plat::GameObject* owner = ref.get();
        if (!owner) continue;
        // Owners are listed as plain objects, so the component is looked up here; an owner without
        // it is passed over.
        if (auto* base = owner->getComponent<BasePoolerManager>()) base->DisableAllObject();
    }
}

}  // namespace Other::PoolerManager

/*
 * Hands out reusable copies of one template and makes more on demand. A request scans the list for
 * a free copy; on a miss the next usable spare joins the list, or else a newly made copy does.
 * Copies and spares come from the same step, which leaves them inactive with the extra components
 * added.
 */
#include "fight/ObjectPooler.h"

#include <utility>

// Clearing only drops the references; copies made earlier are not destroyed here.
void ObjectPooler::Initialize(int length) {
    PoolLength = length;
    PooledObjects.clear();
    PooledObjects.reserve(static_cast<size_t>(length > 0 ? length : 0));
    for (int i = 0; i < PoolLength; ++i) CreateObjectInPool();
}

// The adders are stored first because the copies made by the next call already need them.
void ObjectPooler::Initialize(std::vector<ComponentAdder> adders, int length) {
    componentsToAdd = std::move(adders);
    Initialize(length);
}

plat::Ref<plat::GameObject> ObjectPooler::GetPooledObject() {
    for (const auto& ref : PooledObjects) {
        plat::GameObject* copy = ref.get();
        // Nothing marks a copy as taken until it is activated, so two requests without an
        // activation between them return the same copy.
        if (copy && !copy->destroying() && !copy->activeInHierarchy()) return copy;
    }
    return CreateObjectInPool();
}

// Tests the copy's own flag, so a copy under an inactive parent is switched off too and does not
// reappear with that parent.
void ObjectPooler::DisableAllObject() {
    for (const auto& ref : PooledObjects)
        if (plat::GameObject* copy = ref.get(); copy && copy->activeSelf()) copy->setActive(false);
}

bool ObjectPooler::CheckPoolerObjectActive() const {
    for (const auto& ref : PooledObjects)
        if (plat::GameObject* copy = ref.get(); copy && copy->activeInHierarchy()) return true;
    return false;
}

void ObjectPooler::MakeSpares(int count) {
    if (count <= 0) return;
    spares_.reserve(spares_.size() + static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        if (plat::GameObject* copy = MakeCopy()) spares_.emplace_back(copy);
    // Reserves room for the unused spares as well: 5 pooled copies and 2 spares give 7, so taking
    // a spare later does not reallocate the list.
    PooledObjects.reserve(PooledObjects.size() + spares_.size() - nextSpare_);
}

plat::GameObject* ObjectPooler::CreateObjectInPool() {
    // The cursor passes each spare once, so none is handed over twice; destroyed ones are skipped.
    while (nextSpare_ < spares_.size()) {
        plat::GameObject* spare = spares_[nextSpare_++].get();
        if (spare && !spare->destroying()) {
            PooledObjects.emplace_back(spare);
            return spare;
        }
    }
    plat::GameObject* copy = MakeCopy();
    if (copy) PooledObjects.emplace_back(copy);
    return copy;
}

plat::GameObject* ObjectPooler::MakeCopy() {
    plat::Transform* parent = Parent.get();
    plat::GameObject& under = parent ? parent->gameObject() : gameObject();
    plat::GameObject* copy = PooledObject ? plat::instantiate(*PooledObject, &under)
                                          : plat::GameObject::create(gameObject().name() + " PooledObject", &under);
    if (!copy) return nullptr;
    copy->setActive(false);
    for (ComponentAdder add : componentsToAdd)
        if (add) add(*copy);
    return copy;
}

ObjectPooler* ObjectPooler::makePool(plat::GameObject& owner, const plat::Template* tpl, int copies, int spares) {
    if (!tpl) return nullptr;
    plat::GameObject* holder = plat::GameObject::create(tpl->name(), &owner);
    holder->setActive(true);
    auto& pool = holder->addComponent<ObjectPooler>();
    // The template must be set before Initialize, which copies it at once. Spares come last, or
    // Initialize would use them up as the first copies.
    pool.PooledObject = tpl;
    pool.Initialize(copies);
    pool.MakeSpares(spares);
    return &pool;
}

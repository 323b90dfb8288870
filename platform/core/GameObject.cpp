/*
 * Builds the object tree and keeps three things in step: the parent and child links, the world's
 * list of roots, and the active state. An object is either in its parent's children_ or in the
 * world's roots, and a parent owns its children. Changes of activity are worked out here from
 * activeSelf_ and the parent's state, then handed to the world, which carries them through the
 * tree. The searches walk down from the roots in order and take the first match.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/app/Log.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/time/Time.h"

namespace plat {
namespace {
// Cuts the first name off path: "a/b/c" gives "a" and leaves "b/c". A trailing slash adds no
// segment, while a leading or doubled one gives an empty name.
bool nextSegment(std::string_view& path, std::string_view& segment) {
    if (path.empty()) return false;
    size_t slash = path.find('/');
    segment = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    return true;
}

// Depth first, the object before its children. An inactive object hides its whole subtree.
GameObject* findByName(GameObject& g, std::string_view name) {
    if (!g.activeInHierarchy()) return nullptr;
    if (g.name() == name) return &g;
    for (int i = 0; i < g.childCount(); ++i)
        if (auto* f = findByName(*g.child(i), name)) return f;
    return nullptr;
}

void collectTagged(GameObject& g, std::string_view tag, std::vector<GameObject*>& out) {
    if (!g.activeInHierarchy()) return;
    if (g.compareTag(tag)) out.push_back(&g);
    for (int i = 0; i < g.childCount(); ++i) collectTagged(*g.child(i), tag, out);
}
}  // namespace

GameObject::GameObject(std::string name, bool ui) : name_(std::move(name)) {
    std::unique_ptr<Transform> t = ui ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    t->gameObject_ = this;
    // The transform bypasses attach(), so the world is not told of it; it is marked as created
    // here instead.
    t->created_ = true;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // A child's destructor does not unlink it from its parent, so this list stays intact during
    // the loop.
    for (auto* ch : children_) delete ch;
    children_.clear();
    // Components go in reverse order of addition, the transform last.
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::make(std::string name, GameObject* parent, bool ui) {
    World& w = World::current();
    auto* g = new GameObject(std::move(name), ui);
    if (parent) {
        // Local values are kept as they are, and setParent also activates the object if the parent
        // is active. A root needs both steps done by hand.
        g->setParent(parent, false);
    } else {
        w.addRoot(*g, w.activeScene());
        w.activateTree(*g);
    }
    return g;
}

GameObject* GameObject::create(std::string name, GameObject* parent) { return make(std::move(name), parent, false); }
GameObject* GameObject::createUI(std::string name, GameObject* parent) { return make(std::move(name), parent, true); }

RectTransform* GameObject::rectTransform() const { return dynamic_cast<RectTransform*>(transform_); }

GameObject* GameObject::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

void GameObject::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    // The list is one shorter after the erase: moving A of A, B, C to index 2 leaves B, C and
    // gives B, C, A. An index of 9 is clamped to 2 as well.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World& w = World::current();
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    // Under an inactive parent only activeSelf_ changes.
    if (active && parentActive && !activeInHierarchy_) {
        w.activateTree(*this);
    } else if (!active && activeInHierarchy_) {
        w.deactivateTree(*this);
    }
}

void GameObject::createComponents() {
    if (!activeInHierarchy_) World::current().runCreateHooks(*this);
}

void GameObject::setParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Starts at the new parent itself, so an object cannot become its own parent either.
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) {
            Log::error("cannot parent '", name_, "' under its own descendant");
            return;
        }
    World& w = World::current();
    // World values and the scene are read before the links change, since they depend on the old
    // ancestors.
    Vector3 worldPos = transform_->position();
    Vector3 worldScale = transform_->lossyScale();
    Vector3 worldEuler = transform_->eulerAngles();
    bool wasActive = activeInHierarchy_;
    int scene = sceneHandle();
    if (parent_) {
        auto& sib = parent_->children_;
        // An object fresh from make() has no parent and is not yet among the roots, hence the
        // search below before removing it.
        sib.erase(std::find(sib.begin(), sib.end(), this));
    } else if (std::find(w.roots().begin(), w.roots().end(), this) != w.roots().end()) {
        w.removeRoot(*this);
    }
    parent_ = parent;
    if (transform_->kept_) transform_->dropKept();
    if (parent) {
        parent->children_.push_back(this);
    } else {
        // A child leaving a persistent tree stays persistent; others join the active scene,
        // whichever scene they came from.
        w.addRoot(*this, scene == World::kPersistentScene ? scene : w.activeScene());
    }
    if (worldPositionStays) {
        transform_->setPosition(worldPos);
        transform_->setEulerAngles(worldEuler);
        Vector3 ps = parent ? parent->transform_->lossyScale() : Vector3::one();
        // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. On an axis where the
        // parent's scale is zero, the world scale is used undivided.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        transform_->setLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    // Comes last, so the activation starts with the final parent and placement.
    bool nowActive = activeSelf_ && (parent ? parent->activeInHierarchy_ : true);
    if (nowActive && !wasActive) {
        w.activateTree(*this);
    } else if (!nowActive && wasActive) {
        w.deactivateTree(*this);
    }
}

GameObject* GameObject::root() {
    GameObject* g = this;
    while (g->parent_) g = g->parent_;
    return g;
}

int GameObject::sceneHandle() const {
    const GameObject* g = this;
    while (g->parent_) g = g->parent_;
    return g->scene_;
}

// An empty path returns this object. Inactive children count too. Each step commits to the first
// child of that name: if only the second "a" holds "b", then "a/b" finds nothing.
GameObject* GameObject::findChild(std::string_view path) const {
    const GameObject* at = this;
    std::string_view segment;
    while (nextSegment(path, segment)) {
        const GameObject* next = nullptr;
        for (auto* ch : at->children_)
            if (ch->name_ == segment) {
                next = ch;
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<GameObject*>(at);
}

void GameObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    // Raised before the world hears of the component, so a cached lookup made from there on
    // searches again.
    ++componentsVersion_;
    World::current().attached(*this, *raw);
}

GameObject* GameObject::find(std::string_view path) {
    World& w = World::current();
    if (path.find('/') != std::string_view::npos) {
        std::string_view rest = path, first;
        nextSegment(rest, first);
        // Unlike the steps below a root, roots of the same name are tried in turn until one leads
        // to an active object.
        for (auto* r : w.roots())
            if (r->activeInHierarchy_ && r->name_ == first) {
                GameObject* f = r->findChild(rest);
                if (f && f->activeInHierarchy_) return f;
            }
        return nullptr;
    }
    for (auto* r : w.roots())
        if (auto* f = findByName(*r, path)) return f;
    return nullptr;
}

// Walks all the active trees even when the first object matches.
GameObject* GameObject::findWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    findGameObjectsWithTag(tag, found);
    return found.empty() ? nullptr : found.front();
}

void GameObject::findGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) {
    for (auto* r : World::current().roots()) collectTagged(*r, tag, out);
}

void destroy(GameObject* object, float delaySeconds) {
    if (!object) return;
    World::current().destroy(*object, delaySeconds, Time::time());
}

void destroy(Component* component) {
    if (component) World::current().destroy(*component);
}

void dontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // The whole tree moves, even when a child is passed in, because the scene is stored on the
    // root.
    GameObject* r = object->root();
    World& w = World::current();
    w.removeRoot(*r);
    w.addRoot(*r, World::kPersistentScene);
}

}  // namespace plat

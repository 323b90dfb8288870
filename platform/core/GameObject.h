#pragma once
// A named node of the scene tree: tag, layer, active flag, parent and ordered children, and
// the components that give it behaviour. Every object has a Transform (a RectTransform for UI).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Assert.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace plat {

class Transform;
class RectTransform;
class World;

class GameObject final : public Object {
public:
    // A new root in the active scene, or a child of parent. Active unless made under an
    // inactive parent; its components run their hooks as they are added.
    static GameObject* create(std::string name, GameObject* parent = nullptr);
    static GameObject* createUI(std::string name, GameObject* parent = nullptr);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // How many times the object became active in the hierarchy: whoever remembers a pooled
    // copy tells by it whether the copy was shown again since.
    uint32_t activations() const { return activations_; }
    void setActive(bool active);
    // Runs now the creation hook (onCreate) of each component of this inactive object and of
    // its children that has not had it, as their first activation would; that activation then
    // only enables them. For an object that comes on in the middle of a scene (a form a fighter
    // changes into), so that its set-up is done with the scene's. Nothing for an active object.
    void createComponents();
    // Destroy was called: from then on the object gets no callbacks.
    bool destroying() const { return destroying_; }

    Transform& transform() const { return *transform_; }
    RectTransform* rectTransform() const;

    GameObject* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* child(int index) const;
    void setSiblingIndex(int index);
    // Moves under a new parent (null for a root of the active scene), keeping the world
    // position unless told otherwise.
    void setParent(GameObject* parent, bool worldPositionStays = true);
    GameObject* root();
    // The direct or indirect child at a '/'-separated path of names.
    GameObject* findChild(std::string_view path) const;

    // The scene this object belongs to (its root's); -1 for the persistent scene.
    int sceneHandle() const;

    template <class T, class... A>
    T& addComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }

    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
        return nullptr;
    }
    // A getComponent<T>() result kept by a caller that asks every frame: looked up again only
    // after the object's components changed (one added, destroyed or removed).
    template <class T>
    struct ComponentCache {
        uint32_t version = 0;
        T* component = nullptr;
    };
    template <class T>
    T* getComponent(ComponentCache<T>& cache) const {
        if (cache.version != componentsVersion_) {
            cache.component = getComponent<T>();
            cache.version = componentsVersion_;
        }
        return cache.component;
    }
    template <class T>
    void getComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto* ch : children_)
            if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        getComponents<T>(out);
        for (auto* ch : children_) ch->getComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* t = g->getComponent<T>()) return t;
        return nullptr;
    }
    int componentCount() const { return static_cast<int>(components_.size()); }
    Component* componentAt(int i) const {
        PLAT_ASSERT(i >= 0 && i < componentCount(), "GameObject::componentAt: index out of range of componentCount()");
        return components_[static_cast<size_t>(i)].get();
    }

    // Searches: a '/'-separated path from a root ("Canvas/HomeMenu/btn_start"), or a bare name
    // anywhere; active objects only.
    static GameObject* find(std::string_view path);
    static GameObject* findWithTag(std::string_view tag);
    static void findGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out);

private:
    friend class World;
    friend class Transform;
    GameObject(std::string name, bool ui);
    static GameObject* make(std::string name, GameObject* parent, bool ui);
    void attach(std::unique_ptr<Component> c);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    uint32_t activations_ = 0;
    int scene_ = 0;  // roots only
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    // Changes whenever the set of live components changes (see ComponentCache).
    uint32_t componentsVersion_ = 1;
};

// Destroys an object at the end of the frame (or after a delay in game seconds).
void destroy(GameObject* object, float delaySeconds = 0);
void destroy(Component* component);
// Moves a root object to the persistent scene, which loading a scene never clears.
void dontDestroyOnLoad(GameObject* object);

inline Transform& Component::transform() const { return gameObject_->transform(); }

inline bool Component::destroying() const { return destroying_ || gameObject_->destroying(); }

inline bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroying() && gameObject_->activeInHierarchy();
}

}  // namespace plat

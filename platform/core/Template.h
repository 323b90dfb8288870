#pragma once
// A template ("prefab"): a named factory that builds an object tree. Copies are made with
// instantiate(); a template authored inactive gives inactive copies, whose hooks wait for
// their first activation.
#include <functional>
#include <string>

#include "platform/core/Vector3.h"

namespace plat {

class GameObject;

class Template {
public:
    using Build = std::function<void(GameObject& root)>;

    Template() = default;
    Template(std::string name, Build build, bool active = true)
        : name_(std::move(name)), build_(std::move(build)), active_(active) {}
    // A template of a UI tree: its copies' roots carry a RectTransform.
    static Template makeUi(std::string name, Build build, bool active = true) {
        Template t(std::move(name), std::move(build), active);
        t.ui_ = true;
        return t;
    }

    const std::string& name() const { return name_; }
    bool active() const { return active_; }
    void setActive(bool active) { active_ = active; }
    bool valid() const { return static_cast<bool>(build_); }
    bool isUi() const { return ui_; }

private:
    friend GameObject* instantiate(const Template&, GameObject*);
    std::string name_;
    Build build_;
    bool active_ = true;
    bool ui_ = false;
};

// Copies a template under a parent (a root of the active scene when null). An active copy
// has run onCreate and onEnable of every component before this returns.
GameObject* instantiate(const Template& tpl, GameObject* parent = nullptr);

}  // namespace plat

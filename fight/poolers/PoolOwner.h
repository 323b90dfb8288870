#pragma once
// What every pool owner class shares besides BasePoolerManager: its own Instance, made on
// first access from the class's resource template and kept across scene loads, and the
// making of its pools from the table the class hands over (T::pools(), in making order).
//
// An owner made by Instance is registered and timed at once, like one a skill script
// registers, so every live owner is listed (and reset at the end of a fight) and expires.
#include <span>
#include <string_view>

#include "fight/BasePoolerManager.h"
#include "fight/poolers/PoolRow.h"
#include "platform/app/Log.h"
#include "platform/app/Statics.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/core/Template.h"

template <class T>
class PoolOwner : public BasePoolerManager {
public:
    // The owner, made on first access (null when its resource template is missing).
    static T* Instance() {
        if (T* current = _instance.get().get(); current && !current->destroying()) return current;
        const plat::Template* tpl = plat::Resources::load(T::kResourcePath);
        if (!tpl) return nullptr;
        plat::GameObject* object = plat::instantiate(*tpl);
        if (!object) return nullptr;
        plat::dontDestroyOnLoad(object);
        T* made = object->getComponent<T>();
        if (!made) {
            plat::Log::error("resource '", T::kResourcePath, "' has no ", T::kClassName);
            plat::destroy(object);
            return nullptr;
        }
        _instance = made;
        made->LoadData();
        return made;
    }

    // Authoring: sets a template field by its stem; false when the class has no such field.
    bool setPrefab(std::string_view prefabStem, const plat::Template* tpl) {
        return setPrefabByStem(static_cast<T&>(*this), T::pools(), prefabStem, tpl);
    }

protected:
    void onCreate() override { Initialized(); }
    void onDestroy() override {
        if (_instance.get() == static_cast<T*>(this)) _instance = plat::Ref<T>();
    }

private:
    void Initialized() {
        makePoolsFromTable(
            static_cast<T&>(*this), T::pools(), T::kClassName,
            [this](const plat::Template* tpl, int copies, int spares) { return InstancePooler(tpl, copies, spares); });
    }

    static inline plat::ProcessStatic<plat::Ref<T>> _instance{};
};

#pragma once
// Base of the persistent services. The first instance of each class survives scene loads,
// becomes Instance() and runs Init once; a later duplicate destroys its own object and leaves
// Instance() alone. Derived classes that override onCreate or onDestroy call the base first.
#include "platform/app/Statics.h"
#include "platform/core/Assert.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

template <class T>
class Singleton : public plat::Behaviour {
public:
    // The registered instance, or null.
    static T* Instance() { return instance_.get().get(); }

    // The registered instance where its absence means the scene was built wrong: a dev build
    // stops there with the sentence, which says what is missing and what builds it. A release
    // build gets null for the caller's guard. Where absence is a legal state, use Instance().
    static T* Require([[maybe_unused]] const char* sentence) {
        T* instance = Instance();
        PLAT_ASSERT(instance, sentence);
        return instance;
    }

    virtual void Init() {}

    // Whether this object is the registered instance (false for a duplicate).
    bool isRegisteredInstance() const { return Instance() == static_cast<const T*>(this); }

protected:
    void onCreate() override {
        T* current = Instance();
        if (current && current != static_cast<T*>(this)) {
            plat::destroy(&gameObject());
            return;
        }
        instance_ = plat::Ref<T>(static_cast<T*>(this));
        plat::dontDestroyOnLoad(&gameObject());
        Init();
    }

    void onDestroy() override {
        if (Instance() == static_cast<T*>(this)) instance_ = plat::Ref<T>();
    }

private:
    static inline plat::ProcessStatic<plat::Ref<T>> instance_{};
};

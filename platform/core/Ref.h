#pragma once
// A weak, generation-checked handle to an engine object: reads null once the object is freed.
// Keep a Ref, never a raw pointer, to an engine object across a frame.
#include <cstdint>
#include <type_traits>

#include "platform/core/Assert.h"
#include "platform/core/Object.h"

namespace plat {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* object) {        // NOLINT: implicit, like assigning a pointer
        if (object) {
            const Object* o = object;
            index_ = o->handleIndex();
            generation_ = o->handleGeneration();
            cached_ = object;
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}  // NOLINT

    T* get() const {
        if (!cached_) return nullptr;
        return Object::resolve(index_, generation_) ? cached_ : nullptr;
    }
    T* operator->() const {
        T* p = get();
        PLAT_ASSERT(p, "an empty or dangling Ref was dereferenced: check it (or use get()) first");
        return p;
    }
    T& operator*() const {
        T* p = get();
        PLAT_ASSERT(p, "an empty or dangling Ref was dereferenced: check it (or use get()) first");
        return *p;
    }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() { *this = Ref(); }

private:
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
    T* cached_ = nullptr;
};

}  // namespace plat

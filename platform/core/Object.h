#pragma once
// Base of every engine object that can be referred to by a generation-checked handle.
#include <cstdint>

namespace plat {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t handleIndex() const { return index_; }
    uint32_t handleGeneration() const { return generation_; }
    // How many handle indices have been handed out: every live object's index is below it.
    static uint32_t handleCount() { return slotCount_; }

    // The live object behind a handle, or null once it has been freed.
    static Object* resolve(uint32_t index, uint32_t generation) {
        if (index >= slotCount_) return nullptr;
        const Slot& s = slots_[index];
        return s.generation == generation ? s.object : nullptr;
    }

private:
    struct Slot {
        Object* object;
        uint32_t generation;
    };
    // The handle table: one slot per object index, reused after a free with the next
    // generation. It lives for the whole process (objects may outlive static destructors).
    static inline Slot* slots_ = nullptr;
    static inline uint32_t slotCount_ = 0;
    static inline uint32_t slotCapacity_ = 0;
    static inline uint32_t* free_ = nullptr;
    static inline uint32_t freeCount_ = 0;

    uint32_t index_;
    uint32_t generation_;
};

}  // namespace plat

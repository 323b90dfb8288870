/*
 * Hands each new object a slot in the handle table and takes it back on destruction, reusing the
 * last freed slot first.
 */
#include "platform/core/Object.h"

#include <algorithm>

namespace plat {

Object::Object() {
    if (freeCount_ > 0) {
        index_ = free_[--freeCount_];
    } else {
        if (slotCount_ == slotCapacity_) {
            // Grows both arrays together: the free list never holds more than every slot.
            const uint32_t capacity = std::max<uint32_t>(1024, slotCapacity_ * 2);
            auto* slots = new Slot[capacity];
            auto* freeList = new uint32_t[capacity];
            std::copy(slots_, slots_ + slotCount_, slots);
            std::copy(free_, free_ + freeCount_, freeList);
            delete[] slots_;
            delete[] free_;
            slots_ = slots;
            free_ = freeList;
            slotCapacity_ = capacity;
        }
        index_ = slotCount_++;
        slots_[index_].generation = 1;
    }
    slots_[index_].object = this;
    generation_ = slots_[index_].generation;
}

Object::~Object() {
    slots_[index_].object = nullptr;
    // Makes old handles stale: after the object at index 7, generation 1 is freed, the next one
    // there gets generation 2, so (7, 1) resolves to null.
    ++slots_[index_].generation;
    free_[freeCount_++] = index_;
}

}  // namespace plat

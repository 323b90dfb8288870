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

    // The live object behind a handle, or null once it has been freed.
    static Object* resolve(uint32_t index, uint32_t generation);

private:
    uint32_t index_;
    uint32_t generation_;
};

}  // namespace plat

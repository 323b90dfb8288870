#pragma once
// What a stretch of a frame drew, as the bytes of what each draw call was given: every
// shape's vertices and fill, every text with its object, rect, colours and words, every clip,
// in the order they were drawn, cut into steps (one an interface image, a text, the fight's
// background). The pixels a step puts down follow from those bytes alone, so two logs whose
// leading steps hold the same bytes drew the same picture there: that is how a kept layer is
// known to be current, with no list of what might have changed. Its room is kept between
// frames, so a steady frame logs without allocating.
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

namespace plat::desktop {

class DrawLog {
public:
    DrawLog();

    void clear() {
        bytes_.clear();
        ends_.clear();
    }
    void add(const void* data, size_t size) {
        const auto* from = static_cast<const unsigned char*>(data);
        bytes_.insert(bytes_.end(), from, from + size);
    }
    template <class T>
    void put(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        add(&value, sizeof value);
    }
    // A record: its kind, then its value (each kind of a fixed size or with its size first), so
    // one run of bytes reads as one list of calls only.
    template <class T>
    void put(char kind, const T& value) {
        put(kind);
        put(value);
    }
    // Ends the step being logged.
    void endStep() { ends_.push_back(bytes_.size()); }

    size_t steps() const { return ends_.size(); }
    // The bytes of the first n steps.
    size_t bytesOf(size_t n) const { return n == 0 ? 0 : ends_[n - 1]; }
    // Whether both logs' first n steps hold the same bytes, cut at the same places.
    bool sameSteps(const DrawLog& other, size_t n) const;
    // How many leading steps both logs drew alike.
    size_t commonSteps(const DrawLog& other) const;
    // This log becomes the first n steps of other (within the room it has once it held as much).
    void assignSteps(const DrawLog& other, size_t n);
    void swap(DrawLog& other) noexcept {
        bytes_.swap(other.bytes_);
        ends_.swap(other.ends_);
    }

private:
    std::vector<unsigned char> bytes_;
    std::vector<size_t> ends_;  // where each step ends in bytes_
};

}  // namespace plat::desktop

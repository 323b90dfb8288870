/*
 * Erases the type of the stored callable behind a static table of three functions (call, move,
 * destroy), which the converting constructor picks by where the object went. ops_ doubles as the
 * full/empty flag: storage_ holds something exactly while ops_ is set. Moving and resetting go
 * through the same table, so the rest of the class never needs the type.
 */
#pragma once
// A move-only void() callable kept inline when it is small (a lambda capturing a few refs and
// values), so storing a completion on a per-frame path allocates nothing; a larger one goes
// on the heap. Built implicitly from any callable, like std::function.
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace plat {

class Callback {
public:
    static constexpr size_t kInlineBytes = 48;

    Callback() = default;
    Callback(std::nullptr_t) {}  // NOLINT: implicit, like std::function
    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<D, Callback> && std::is_invocable_r_v<void, D&>>>
    Callback(F&& f) {  // NOLINT: implicit, like std::function
        // A null pointer or an empty std::function makes an empty Callback, so operator bool tells
        // the truth about it.
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D> || std::is_same_v<D, std::function<void()>>) {
            if (!f) return;
        }
        if constexpr (fitsInline<D>()) {
            ::new (static_cast<void*>(storage_)) D(std::forward<F>(f));
            ops_ = &kInlineOps<D>;
        } else {
            *reinterpret_cast<D**>(storage_) = new D(std::forward<F>(f));
            ops_ = &kHeapOps<D>;
        }
    }
    Callback(Callback&& other) noexcept { take(other); }
    Callback& operator=(Callback&& other) noexcept {
        // Without this test a self-move would destroy the callable before taking it.
        if (this != &other) {
            reset();
            take(other);
        }
        return *this;
    }
    Callback& operator=(std::nullptr_t) {
        reset();
        return *this;
    }
    Callback(const Callback&) = delete;
    Callback& operator=(const Callback&) = delete;
    ~Callback() { reset(); }

    explicit operator bool() const { return ops_ != nullptr; }
    // Must not be empty. The callable stays stored, so it can be called again.
    void operator()() { ops_->call(storage_); }

private:
    struct Ops {
        void (*call)(void* storage);
        void (*move)(void* from, void* to);  // leaves from destroyed
        void (*destroy)(void* storage);
    };
    template <class D>
    static constexpr bool fitsInline() {
        // Six captured 8-byte pointers (48 bytes) fit, a seventh goes to the heap. A type whose
        // move may throw goes there too, because the move constructor is noexcept.
        return sizeof(D) <= kInlineBytes && alignof(D) <= alignof(std::max_align_t) &&
               std::is_nothrow_move_constructible_v<D>;
    }
    template <class D>
    static constexpr Ops kInlineOps = {
        [](void* s) { (*static_cast<D*>(s))(); },
        [](void* from, void* to) {
            ::new (to) D(std::move(*static_cast<D*>(from)));
            static_cast<D*>(from)->~D();
        },
        [](void* s) { static_cast<D*>(s)->~D(); },
    };
    template <class D>
    static constexpr Ops kHeapOps = {
        [](void* s) { (**static_cast<D**>(s))(); },
        [](void* from, void* to) { *static_cast<D**>(to) = *static_cast<D**>(from); },
        [](void* s) { delete *static_cast<D**>(s); },
    };

    // Expects this to be empty: the constructor starts so, the assignment resets first.
    void take(Callback& other) {
        if (!other.ops_) return;
        other.ops_->move(other.storage_, storage_);
        ops_ = other.ops_;
        other.ops_ = nullptr;
    }
    void reset() {
        if (!ops_) return;
        const Ops* ops = ops_;
        // Cleared before the destroy, so a destructor that reaches back here finds it empty.
        ops_ = nullptr;
        ops->destroy(storage_);
    }

    alignas(std::max_align_t) unsigned char storage_[kInlineBytes];
    const Ops* ops_ = nullptr;
};

}  // namespace plat

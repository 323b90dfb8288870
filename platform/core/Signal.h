#pragma once
// A multicast event: listeners connect and are called in connection order.
#include <functional>
#include <vector>

namespace plat {

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    int connect(Listener fn) {
        listeners_.push_back({next_, std::move(fn)});
        return next_++;
    }
    void disconnect(int id) {
        for (auto& l : listeners_)
            if (l.id == id) l.fn = nullptr;
    }
    void clear() { listeners_.clear(); }
    bool empty() const {
        for (auto& l : listeners_)
            if (l.fn) return false;
        return true;
    }

    // Listeners added while emitting are called from the next emit on.
    void emit(Args... args) {
        const size_t n = listeners_.size();
        for (size_t i = 0; i < n && i < listeners_.size(); ++i)
            if (listeners_[i].fn) {
                auto fn = listeners_[i].fn;  // a listener may disconnect itself
                fn(args...);
            }
        compact();
    }
    void operator()(Args... args) { emit(args...); }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    void compact() {
        std::erase_if(listeners_, [](const Entry& e) { return !e.fn; });
    }
    std::vector<Entry> listeners_;
    int next_ = 1;
};

}  // namespace plat

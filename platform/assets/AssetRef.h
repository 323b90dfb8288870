#pragma once
// A reference to an asset by address, as authored in a table or on a component. It holds at
// most one load: the first loadAsync() starts it, and every later one gives that same load
// (and so its result) until releaseAsset(). Copies of a reference are the same reference and
// share its load, as the records copied from one authored table do.
#include <memory>
#include <string>

#include "platform/assets/AssetCatalog.h"
#include "platform/assets/AsyncLoad.h"

namespace plat {

template <class T>
class AssetRef {
public:
    AssetRef() : state_(std::make_shared<State>()) {}
    explicit AssetRef(std::string address) : state_(std::make_shared<State>()) { state_->address = std::move(address); }

    const std::string& address() const { return state_->address; }
    // An address is set (not whether anything is registered under it).
    bool runtimeKeyIsValid() const { return !state_->address.empty(); }

    // The reference holds a load (running or done).
    bool isValid() const { return static_cast<bool>(state_->load); }
    bool isDone() const { return state_->load && state_->load->isDone(); }
    const std::shared_ptr<AsyncLoad<T>>& operationHandle() const { return state_->load; }
    // The loaded asset; null before the load completes or when it failed.
    std::shared_ptr<const T> asset() const { return state_->load ? state_->load->result() : nullptr; }

    std::shared_ptr<AsyncLoad<T>> loadAsync() {
        if (!state_->load) state_->load = AssetCatalog::loadAsync<T>(state_->address);
        return state_->load;
    }
    // Drops the held load; the next loadAsync starts a new one.
    void releaseAsset() { state_->load.reset(); }

    bool operator==(const AssetRef& other) const { return state_ == other.state_; }

private:
    struct State {
        std::string address;
        std::shared_ptr<AsyncLoad<T>> load;
    };
    std::shared_ptr<State> state_;
};

}  // namespace plat

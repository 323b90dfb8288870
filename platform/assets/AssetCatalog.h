#pragma once
// The assets that can be loaded by address ("Audio/MainMenuBGM", "Heroes/HulkForm1/Idle"),
// registered by the authoring side and loaded asynchronously: a load completes on the main
// thread after loadFrames() frames. Registration lasts for the process.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "platform/app/Log.h"
#include "platform/assets/AsyncLoad.h"
#include "platform/time/MainThread.h"

namespace plat {

class AssetCatalog {
public:
    template <class T>
    static void add(std::string address, std::shared_ptr<const T> asset) {
        addUntyped(std::move(address), typeid(T), std::move(asset));
    }
    template <class T>
    static std::shared_ptr<const T> find(std::string_view address) {
        return std::static_pointer_cast<const T>(findUntyped(address, typeid(T)));
    }
    static bool has(std::string_view address);
    static void remove(std::string_view address);
    static void clear();

    // Frames from the start of a load to its completion (at least 1; 2 unless set).
    static int loadFrames();
    static void setLoadFrames(int frames);

    // Starts a load; it fails (with a warning when it completes) for an address with nothing of
    // type T registered under it.
    template <class T>
    static std::shared_ptr<AsyncLoad<T>> loadAsync(std::string address) {
        auto load = std::make_shared<AsyncLoad<T>>(std::move(address));
        MainThread::postAfterFrames(loadFrames(), [load] {
            if (auto asset = find<T>(load->address())) {
                load->finish(std::move(asset), {});
                return;
            }
            std::string why = describeMissing(load->address(), typeid(T));
            Log::warning("assets: ", why);
            load->finish(nullptr, std::move(why));
        });
        return load;
    }

private:
    static void addUntyped(std::string address, std::type_index type, std::shared_ptr<const void> asset);
    static std::shared_ptr<const void> findUntyped(std::string_view address, std::type_index type);
    static std::string describeMissing(std::string_view address, std::type_index type);
};

}  // namespace plat

/*
 * Maps each address to one type-erased asset and the type it was added under; the header's
 * templates pass typeid(T) in and cast back out. loadAsync() looks the address up only when the
 * load completes, so an asset added, replaced or removed meanwhile changes the result. One reset,
 * registered on the first call to entries(), restores both the map and the load time.
 */
#include "platform/assets/AssetCatalog.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "platform/app/Statics.h"

namespace plat {
namespace {
struct Entry {
    std::type_index type;
    std::shared_ptr<const void> asset;
};

constexpr int kDefaultLoadFrames = 2;
int gLoadFrames = kDefaultLoadFrames;

// The catalogue lasts for the process: a process restart empties it.
struct Catalogue {
    Catalogue() {
        Statics::add([this] {
            entries.clear();
            gLoadFrames = kDefaultLoadFrames;
        });
    }
    std::map<std::string, Entry, std::less<>> entries;
};

std::map<std::string, Entry, std::less<>>& entries() {
    static Catalogue c;
    return c.entries;
}

std::string readable(std::type_index type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : type.name();
    // The demangler allocates the name with malloc, so it is freed once copied; freeing null does
    // nothing.
    std::free(name);
    return out;
}
}  // namespace

void AssetCatalog::addUntyped(std::string address, std::type_index type, std::shared_ptr<const void> asset) {
    // A second add at an address replaces the first, whatever its type; holders of the old pointer
    // keep that asset alive.
    entries().insert_or_assign(std::move(address), Entry{type, std::move(asset)});
}

std::shared_ptr<const void> AssetCatalog::findUntyped(std::string_view address, std::type_index type) {
    auto& e = entries();
    auto it = e.find(address);
    // The match is exact: an asset added as a derived type is not found under its base. The
    // header's static cast relies on this.
    if (it == e.end() || it->second.type != type) return nullptr;
    return it->second.asset;
}

// Meant for use after a failed findUntyped(): a registered address is taken to hold the wrong
// type.
std::string AssetCatalog::describeMissing(std::string_view address, std::type_index type) {
    if (address.empty()) return "a load without an address";
    auto& e = entries();
    auto it = e.find(address);
    if (it == e.end()) return "nothing is registered at the address \"" + std::string(address) + "\"";
    return "the asset at \"" + std::string(address) + "\" is a " + readable(it->second.type) + ", not a " +
           readable(type);
}

bool AssetCatalog::has(std::string_view address) { return entries().find(address) != entries().end(); }

void AssetCatalog::remove(std::string_view address) {
    auto& e = entries();
    if (auto it = e.find(address); it != e.end()) e.erase(it);
}

void AssetCatalog::clear() { entries().clear(); }

int AssetCatalog::loadFrames() { return gLoadFrames; }
void AssetCatalog::setLoadFrames(int frames) {
    entries();  // the catalogue's restart also restores the load time
    gLoadFrames = std::max(1, frames);
}

}  // namespace plat

#include "platform/core/Resources.h"

#include <map>

#include "platform/app/Log.h"

namespace plat {
namespace {
std::map<std::string, Template, std::less<>>& registry() {
    static std::map<std::string, Template, std::less<>> r;
    return r;
}
}  // namespace

void Resources::add(std::string path, Template tpl) { registry()[std::move(path)] = std::move(tpl); }

const Template* Resources::load(std::string_view path) {
    auto& r = registry();
    auto it = r.find(path);
    if (it == r.end()) {
        Log::warning("no resource at '", path, "'");
        return nullptr;
    }
    return &it->second;
}

bool Resources::has(std::string_view path) { return registry().count(path) > 0; }

void Resources::remove(std::string_view path) {
    auto& r = registry();
    auto it = r.find(path);
    if (it != r.end()) r.erase(it);
}

void Resources::clear() { registry().clear(); }

}  // namespace plat

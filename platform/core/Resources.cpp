/*
 * Keeps one process-wide map from path to Template, made on first use and emptied through Statics.
 * Pointers handed out by load() point into that map, so they hold until the path is removed or the
 * map is cleared.
 */
#include "platform/core/Resources.h"

#include <map>

#include "platform/app/Log.h"
#include "platform/app/Statics.h"

namespace plat {
namespace {
// Registration lasts for the process: a process restart empties it.
struct Registry {
    Registry() {
        Statics::add([this] { templates.clear(); });
    }
    std::map<std::string, Template, std::less<>> templates;
};

std::map<std::string, Template, std::less<>>& registry() {
    static Registry r;
    return r.templates;
}
}  // namespace

// Adding under a taken path assigns over the old template in place, so pointers loaded earlier see
// the new one.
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

}  // namespace plat

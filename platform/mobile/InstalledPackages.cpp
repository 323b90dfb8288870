/*
 * Looks names up in a scripted list, which each script call replaces whole.
 */
#include "platform/mobile/InstalledPackages.h"

#include <algorithm>

#include "platform/app/Statics.h"

namespace plat::mobile {
namespace {
ProcessStatic<std::vector<std::string>> gInstalled{};
}

bool InstalledPackages::isInstalled(std::string_view package) {
    const auto& list = gInstalled.get();
    // Names must match exactly; an empty one is refused even if listed.
    return !package.empty() && std::find(list.begin(), list.end(), package) != list.end();
}

void InstalledPackages::script(std::vector<std::string> installed) { gInstalled = std::move(installed); }

}  // namespace plat::mobile

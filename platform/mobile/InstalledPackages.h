#pragma once
// The local stand-in for the installed-app query: it answers for the one package asked, from
// the packages a test or a run has declared installed (none unless told).
#include <string>
#include <string_view>
#include <vector>

namespace plat::mobile {

class InstalledPackages {
public:
    static bool isInstalled(std::string_view package);
    static void script(std::vector<std::string> installed);
};

}  // namespace plat::mobile

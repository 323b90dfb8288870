#pragma once
// Templates registered under resource paths ("ObjectPooler/ObjectPoolerManager"), the way the
// game finds what the editor authored. Registration lasts for the process (a restart of the
// process statics empties it).
#include <string>
#include <string_view>

#include "platform/core/Template.h"

namespace plat {

class Resources {
public:
    static void add(std::string path, Template tpl);
    // Null (and a warning) when nothing is registered under the path.
    static const Template* load(std::string_view path);
    static bool has(std::string_view path);
    static void remove(std::string_view path);
};

}  // namespace plat

#pragma once
// The skill scripts that are built, by class name: their base, their handler table, whether a
// pool name exists on their pool owner (without making the owner), and how to put one on a
// combatant's object. Templates and checks look scripts up here; a combatant whose script is
// not in the catalogue cannot be made yet.
#include <span>
#include <string>
#include <string_view>

#include "skills/SkillHandler.h"

namespace plat {
class GameObject;
}

namespace Base {

class SkillScript;
class SkillRows;

class SkillScriptCatalogue {
public:
    struct Entry {
        std::string_view name;
        std::string_view base;
        std::string_view owner;  // the pool owner's class; empty for none
        std::span<const SkillHandler> (*handlers)();
        bool (*hasPool)(std::string_view field);
        SkillScript& (*add)(plat::GameObject& object);
    };

    static std::span<const Entry> all();
    // Null when no script of that name is built.
    static const Entry* find(std::string_view name);
    // Whether a pool name resolves: on the script's owner, or shared on the pool manager.
    static bool poolExists(const Entry& entry, PoolName pool);
    // Throws plat::DataError naming file, the script and row, and the member, unless every
    // script of rows is built under the base the rows name, every pool a row names exists, and
    // every row's kind has the pool its objects come from.
    static void checkRows(const SkillRows& rows, const std::string& file);
};

}  // namespace Base

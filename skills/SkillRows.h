#pragma once
// Every skill script's handler rows, read from data/skills.json: the one place where a form's
// rows (kind, pools, damage base and share, push rule, placement, timing, notice, sound) are
// written. The game's scripts take their tables from here and tools/gen_clips.py reads the same
// file to time and check the clips. A broken file throws at start-up, naming the file, the
// entry and the member.
//
//     "ThorForm1Event": {"base": "BaseForm1Skill", "rows": [{"event": "Skill1", "kind": "Bullet", ...}]}
//     "JotunEliteEvent": {"base": "BaseCreepSkill", "species": {"Elite1": [...], "Elite2": "Elite1"}}
//
// Pools are field names of the script's pool owner, or "shared:<field>" on the shared pool
// manager; shares are numbers or "m/n"; members left out take the row's defaults.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fight/physics/EliteSpecies.h"
#include "platform/data/TableFile.h"
#include "skills/SkillHandler.h"

namespace Base {

class SkillRows {
public:
    static constexpr const char* kFile = "skills.json";
    static constexpr size_t kSpecies = 4;

    struct Script {
        std::string name;
        std::string base;
        // One table per elite species (all four the same for a script without species).
        std::vector<SkillHandler> species[kSpecies];
        bool bySpecies = false;
    };

    // Reads and converts the whole file (a relative path from the content folder).
    static SkillRows load(const std::string& path = kFile);
    // A script's rows (of the given species) in the content folder's file; empty for a script
    // the file does not list. The file is read once per process and each script converted at
    // its first call (a fight converts the scripts that fight), kept for the process's lifetime
    // (the scripts point into them); the start-up content check converts every one with load().
    static std::span<const SkillHandler> of(std::string_view script,
                                            Creeps::EliteSpecies species = Creeps::EliteSpecies::Elite1);

    const std::vector<Script>& scripts() const { return scripts_; }
    const Script* find(std::string_view name) const;

private:
    struct Process;

    static plat::TableFile readFile(const std::string& path);
    // Converts one script's entry; the rows' names are kept by this object.
    Script read(const plat::TableEntry& script);
    std::string_view keep(std::string text);

    std::vector<Script> scripts_;
    std::vector<std::unique_ptr<std::string>> texts_;  // what the rows' names point into
};

}  // namespace Base

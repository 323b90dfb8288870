#pragma once
// The animator controller of a combatant: the states, parameters and transitions every
// combatant shares (data/animators/combatant.json), playing the shared locomotion, combo and
// reaction clips (data/clips/shared.json) and the skill clips of the combatant's script
// (data/clips/<Script>.json), which replace the shared controller's clips of the same names.
// Made once per script and process; the shared controller with the shared clips is read once
// for all of them and each script's clips are put over it. A missing or broken file throws,
// naming it.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace plat {
class AnimatorController;
}

class CombatantClips {
public:
    static constexpr const char* kController = "animators/combatant.json";
    static constexpr const char* kShared = "clips/shared.json";

    static std::shared_ptr<const plat::AnimatorController> controllerFor(std::string_view script);
    // Throws what controllerFor would throw for any of the scripts (or any other clip file in
    // clips/), without building their controllers: the shared controller with the shared clips
    // is read whole once, each script's clips on their own.
    static void check(const std::vector<std::string>& scripts);
    // The merged controller document, as controllerFor parses it.
    static nlohmann::json document(std::string_view script);
    // Where a script's clips are, relative to the content folder.
    static std::string scriptClipsPath(std::string_view script);
};

#include "skills/CombatantClips.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/anim/AnimatorController.h"
#include "platform/app/Application.h"
#include "platform/app/Statics.h"
#include "platform/data/DataError.h"
#include "platform/data/Json.h"
#include "skills/CombatantMap.h"

namespace {

using Cache = std::map<std::string, std::shared_ptr<const plat::AnimatorController>, std::less<>>;
plat::ProcessStatic<Cache> gControllers{};
// The shared controller with the shared clips, read once for every script while both files'
// documents stay the ones it was read from.
struct SharedPart {
    std::shared_ptr<const nlohmann::json> controller;
    std::shared_ptr<const nlohmann::json> shared;
    std::shared_ptr<const plat::AnimatorController> built;
};
plat::ProcessStatic<SharedPart> gBase{};
// A content file's document, parsed once per process (Json keeps it).
std::shared_ptr<const nlohmann::json> read(const std::string& relative) {
    const std::filesystem::path file = std::filesystem::path(plat::Application::contentPath()) / relative;
    return plat::Json::documentPlain(file.string());  // strict; a DataError names the file
}

void overlay(nlohmann::json& clips, const nlohmann::json& from, const std::string& file) {
    const auto it = from.find("clips");
    if (it == from.end() || !it->is_object())
        throw plat::DataError(file, "", "clips", "must be an object of clips by name");
    for (auto c = it->begin(); c != it->end(); ++c) clips[c.key()] = c.value();
}

// The engine's controller reader reports "<source>: <entry>: <problem>"; thrown as the loaders'
// DataError with the same text.
[[noreturn]] void failLoad(const std::string& source, const std::string& error) {
    const std::string prefix = source + ": ";
    throw plat::DataError(source, "", "", error.rfind(prefix, 0) == 0 ? error.substr(prefix.size()) : error);
}

// The shared controller with the shared clips, or null when the two do not make a controller
// by themselves.
const plat::AnimatorController* sharedBase() {
    SharedPart& base = gBase.get();
    auto controller = read(CombatantClips::kController);
    auto shared = read(CombatantClips::kShared);
    if (base.controller != controller || base.shared != shared) {
        nlohmann::json doc = *controller;
        nlohmann::json& clips = doc["clips"];
        if (!clips.is_object()) clips = nlohmann::json::object();
        overlay(clips, *shared, CombatantClips::kShared);
        base = SharedPart{controller, shared, plat::AnimatorController::parse(doc, CombatantClips::kController)};
    }
    return base.built.get();
}

}  // namespace

std::string CombatantClips::scriptClipsPath(std::string_view script) {
    return "clips/" + std::string(script) + ".json";
}

nlohmann::json CombatantClips::document(std::string_view script) {
    nlohmann::json doc = *read(kController);
    nlohmann::json& clips = doc["clips"];
    if (!clips.is_object()) clips = nlohmann::json::object();
    overlay(clips, *read(kShared), kShared);
    const std::string own = scriptClipsPath(script);
    overlay(clips, *read(own), own);
    return doc;
}

void CombatantClips::check(const std::vector<std::string>& scripts) {
    const auto controller = read(kController);
    const auto shared = read(kShared);
    nlohmann::json base = *controller;
    nlohmann::json& clips = base["clips"];
    if (!clips.is_object()) clips = nlohmann::json::object();
    overlay(clips, *shared, kShared);
    std::string error;
    const std::filesystem::path folder = std::filesystem::path(plat::Application::contentPath());
    const std::string baseSource = (folder / kController).string() + " + " + (folder / kShared).string();
    auto built = plat::AnimatorController::parse(base, baseSource, &error);
    if (!built) failLoad(baseSource, error);
    gBase = SharedPart{controller, shared, std::move(built)};  // the fights after the check build on it
    auto checkOwn = [&](const std::string& relative) {
        const std::string file = (folder / relative).string();
        if (!plat::AnimatorController::checkClips(*read(relative), file, &error)) failLoad(file, error);
    };
    for (const std::string& script : scripts) checkOwn(scriptClipsPath(script));
    // The clip files of scripts no combatant fights with yet are whole too, for their turn.
    for (const auto& e : std::filesystem::directory_iterator(folder / "clips")) {
        const std::string name = e.path().filename().string();
        if (e.path().extension() != ".json" || "clips/" + name == kShared) continue;
        if ("clips/" + name == CombatantMap::kFile) continue;  // the combatant map, read on its own
        if (std::find(scripts.begin(), scripts.end(), e.path().stem().string()) == scripts.end())
            checkOwn("clips/" + name);
    }
}

std::shared_ptr<const plat::AnimatorController> CombatantClips::controllerFor(std::string_view script) {
    Cache& cache = gControllers.get();
    if (auto it = cache.find(script); it != cache.end()) return it->second;
    const std::string own = scriptClipsPath(script);
    const std::string source = std::string(kController) + " + " + own;
    std::string error;
    std::shared_ptr<const plat::AnimatorController> controller;
    if (const plat::AnimatorController* base = sharedBase()) {
        const auto clips = read(own);
        if (const auto it = clips->find("clips"); it == clips->end() || !it->is_object())
            throw plat::DataError(own, "", "clips", "must be an object of clips by name");
        controller = base->withClips(*clips, source, &error);
    } else {
        // The shared part does not read on its own (its states may play a script's clips):
        // the merged document tells what is wrong.
        controller = plat::AnimatorController::parse(document(script), source, &error);
    }
    if (!controller) failLoad(source, error);
    cache.emplace(std::string(script), controller);
    return controller;
}

#include "skills/CombatantClips.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/anim/AnimatorController.h"
#include "platform/app/Application.h"
#include "platform/app/Statics.h"
#include "platform/data/Json.h"

namespace {

using Cache = std::map<std::string, std::shared_ptr<const plat::AnimatorController>, std::less<>>;
plat::ProcessStatic<Cache> gControllers{};
// The controller and the shared clips every script's document starts from, parsed once.
using Documents = std::map<std::string, nlohmann::json, std::less<>>;
plat::ProcessStatic<Documents> gShared{};

nlohmann::json read(const std::string& relative) {
    const std::filesystem::path file = std::filesystem::path(plat::Application::contentPath()) / relative;
    return plat::Json::readFilePlain(file.string());  // strict; a DataError names the file
}

const nlohmann::json& readShared(const std::string& relative) {
    Documents& docs = gShared.get();
    const std::string key = plat::Application::contentPath() + "/" + relative;
    if (auto it = docs.find(key); it != docs.end()) return it->second;
    return docs.emplace(key, read(relative)).first->second;
}

void overlay(nlohmann::json& clips, const nlohmann::json& from, const std::string& file) {
    const auto it = from.find("clips");
    if (it == from.end() || !it->is_object())
        throw std::runtime_error(file + ": 'clips' must be an object of clips by name");
    for (auto c = it->begin(); c != it->end(); ++c) clips[c.key()] = c.value();
}

}  // namespace

std::string CombatantClips::scriptClipsPath(std::string_view script) {
    return "clips/" + std::string(script) + ".json";
}

nlohmann::json CombatantClips::document(std::string_view script) {
    nlohmann::json doc = readShared(kController);
    nlohmann::json& clips = doc["clips"];
    if (!clips.is_object()) clips = nlohmann::json::object();
    overlay(clips, readShared(kShared), kShared);
    const std::string own = scriptClipsPath(script);
    overlay(clips, read(own), own);
    return doc;
}

std::shared_ptr<const plat::AnimatorController> CombatantClips::controllerFor(std::string_view script) {
    Cache& cache = gControllers.get();
    if (auto it = cache.find(script); it != cache.end()) return it->second;
    const std::string source = std::string(kController) + " + " + scriptClipsPath(script);
    std::string error;
    auto controller = plat::AnimatorController::parse(document(script), source, &error);
    if (!controller) throw std::runtime_error(error);
    cache.emplace(std::string(script), controller);
    return controller;
}

/*
 * Holds a figure's animation lengths and skin names and builds them from JSON. fromJson() checks
 * each member it reads before converting it, so bad input ends in a DataError that names the
 * member, and then hands the lists to the constructor, which applies its own defaults for callers
 * that build the data directly.
 */
#include "platform/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/data/DataError.h"

namespace plat {

SkeletonData::SkeletonData(std::string name, std::vector<Animation> animations, std::vector<std::string> skins)
    : name_(std::move(name)), animations_(std::move(animations)), skins_(std::move(skins)) {
    // The list is never left empty, since defaultSkin() takes its front.
    if (skins_.empty()) skins_.push_back("default");
    // A negative length becomes 0, and so does NaN, because std::max returns its first argument
    // when the comparison is false.
    for (auto& a : animations_) a.duration = std::max(0.f, a.duration);
}

std::shared_ptr<const SkeletonData> SkeletonData::fromJson(const nlohmann::ordered_json& json,
                                                           const std::string& origin) {
    if (!json.is_object()) throw DataError(origin, {}, {}, "skeleton data must be an object");
    std::string name;
    // The name is optional and stays empty when absent.
    if (auto it = json.find("name"); it != json.end()) {
        if (!it->is_string()) throw DataError(origin, {}, "name", "must be a string");
        name = it->get<std::string>();
    }
    auto anims = json.find("animations");
    // This member is required, though an empty object passes and gives a figure without
    // animations.
    if (anims == json.end() || !anims->is_object())
        throw DataError(origin, {}, "animations", "must be an object of animation names to lengths in seconds");
    std::vector<Animation> animations;
    for (auto it = anims->begin(); it != anims->end(); ++it) {
        // The type is tested first, since get<double>() on a value that is not a number would
        // throw the JSON library's own error.
        if (!it.value().is_number() || !std::isfinite(it.value().get<double>()) || it.value().get<double>() < 0)
            throw DataError(origin, {}, "animations." + it.key(), "must be a length in seconds, 0 or more");
        animations.push_back({it.key(), it.value().get<float>()});
    }
    std::vector<std::string> skins;
    if (auto it = json.find("skins"); it != json.end()) {
        if (!it->is_array()) throw DataError(origin, {}, "skins", "must be an array of skin names");
        for (size_t i = 0; i < it->size(); ++i) {
            if (!(*it)[i].is_string())
                throw DataError(origin, {}, "skins[" + std::to_string(i) + "]", "must be a string");
            skins.push_back((*it)[i].get<std::string>());
        }
    }
    // An empty array is treated like a missing one.
    if (skins.empty()) skins.push_back("default");
    return std::make_shared<const SkeletonData>(std::move(name), std::move(animations), std::move(skins));
}

// The first match wins. The pointer refers into this object, so it must not outlive it.
const SkeletonData::Animation* SkeletonData::findAnimation(std::string_view name) const {
    for (const auto& a : animations_)
        if (a.name == name) return &a;
    return nullptr;
}

bool SkeletonData::hasSkin(std::string_view name) const {
    return std::find(skins_.begin(), skins_.end(), name) != skins_.end();
}

}  // namespace plat

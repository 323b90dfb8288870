#pragma once
// The data of a skeleton figure as the game sees it: its animations (name and length in
// seconds) and its skins. Shared, read-only, and loaded by address like other assets.
//
// JSON form: {"name": "hulk_idle", "animations": {"IDLE": 1.0, "ATTACK": 0.5},
//             "skins": ["default", "eng", "vi"]}   (skins optional; the first is the default)
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class SkeletonData {
public:
    struct Animation {
        std::string name;
        float duration = 0;
    };

    SkeletonData(std::string name, std::vector<Animation> animations, std::vector<std::string> skins = {"default"});

    // Throws DataError naming origin and the member at fault.
    static std::shared_ptr<const SkeletonData> fromJson(const nlohmann::ordered_json& json, const std::string& origin);

    const std::string& name() const { return name_; }
    const std::vector<Animation>& animations() const { return animations_; }
    const std::vector<std::string>& skins() const { return skins_; }
    // Null when there is no animation of that name.
    const Animation* findAnimation(std::string_view name) const;
    bool hasSkin(std::string_view name) const;
    const std::string& defaultSkin() const { return skins_.front(); }

private:
    std::string name_;
    std::vector<Animation> animations_;
    std::vector<std::string> skins_;
};

}  // namespace plat

#pragma once
// The fight backgrounds as data (data/backgrounds.json): the manager's pool switch and, per
// BackgroundType in value order, the background's parallax layers. It registers the ten
// background templates ("Backgrounds/<type>") and the manager's template with plat::Resources.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "fight/LayerBackground.h"
#include "platform/core/Template.h"

class BackgroundCatalogue {
public:
    static constexpr const char* kFileName = "backgrounds.json";

    struct Background {
        std::string name;  // the BackgroundType value's name
        std::vector<LayerBackground> layers;
    };

    // Reads a backgrounds file. A broken file throws plat::DataError naming the file, the
    // background and the member.
    static BackgroundCatalogue load(const std::string& path);
    static BackgroundCatalogue parse(const nlohmann::json& doc, const std::string& fileName);

    bool pool = true;
    std::vector<Background> backgrounds;  // one per BackgroundType, in value order

    // Where a background template is registered: "Backgrounds/<name>".
    static std::string backgroundPath(std::string_view name);
    // The template of one background, authored inactive; the manager shows it.
    static plat::Template makeTemplate(const Background& background);

    // Registers the ten background templates and the manager's template.
    void registerTemplates() const;
    // Reads <content path>/backgrounds.json and registers everything.
    static void registerAll();
};

/*
 * Turns the backgrounds file into templates: load reads the document, parse checks it and builds
 * the catalogue, and registerTemplates hands the result to plat::Resources. Parsing throws at the
 * first broken rule, so a bad document yields no catalogue and registerAll registers nothing from
 * it. List order matters throughout, because the manager later picks a template by the numeric
 * value of its type.
 */
#include "fight/BackgroundCatalogue.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "fight/BackgroundInGameManager.h"
#include "fight/BackgroundType.h"
#include "fight/BaseBackground.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/data/DataError.h"
#include "platform/data/Json.h"

namespace {

using Json = nlohmann::json;

[[noreturn]] void fail(const std::string& file, const std::string& entry, const std::string& what) {
    throw plat::DataError(file, entry, "", what);
}

[[noreturn]] void fail(const std::string& file, const std::string& entry, const std::string& member,
                       const std::string& what) {
    throw plat::DataError(file, entry, member, what);
}

LayerBackground parseLayer(const Json& l, const std::string& file, const std::string& entry) {
    if (!l.is_object()) fail(file, entry, "must be an object");
    // Unknown members are refused before the known ones are read, so a misspelt "sped" is reported
    // under its own name and not as a missing speed.
    for (const auto& [key, value] : l.items())
        if (key != "material" && key != "speed") fail(file, entry, key, "is not a member of this table");
    if (!l.contains("material") || !l.at("material").is_string() || l.at("material").get<std::string>().empty())
        fail(file, entry, "material", "must be a material name");
    // The finite check matters for a document built in memory, where a number can hold infinity or
    // NaN; such a speed would spread into the layer's texture offset.
    if (!l.contains("speed") || !l.at("speed").is_number() || !std::isfinite(l.at("speed").get<double>()))
        fail(file, entry, "speed", "must be a number");
    LayerBackground out;
    out.layer.name = l.at("material").get<std::string>();
    out.speed = l.at("speed").get<float>();
    return out;
}

}  // namespace

BackgroundCatalogue BackgroundCatalogue::load(const std::string& path) {
    return parse(*plat::Json::documentPlain(path), path);  // strict; a DataError names the file
}

BackgroundCatalogue BackgroundCatalogue::parse(const Json& doc, const std::string& fileName) {
    if (!doc.is_object()) fail(fileName, "", "must be an object");
    BackgroundCatalogue out;
    if (!doc.contains("pool") || !doc.at("pool").is_boolean()) fail(fileName, "", "pool", "must be true or false");
    out.pool = doc.at("pool").get<bool>();
    if (!doc.contains("backgrounds") || !doc.at("backgrounds").is_array())
        fail(fileName, "", "backgrounds", "must be a list");
    const Json& list = doc.at("backgrounds");
    // The exact count makes index i valid in both the list and the name table below; a list of
    // nine fails here instead of leaving Utah without an entry.
    if (list.size() != kBackgroundTypeNames.size())
        fail(fileName, "", "backgrounds",
             "must list " + std::to_string(kBackgroundTypeNames.size()) + " backgrounds, one per type in type order");
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& b = list[i];
        const std::string expected(kBackgroundTypeNames[i]);
        const std::string entry = "backgrounds[" + std::to_string(i) + "]";
        // Entry 3 must say "NewYork", so two swapped entries fail here instead of showing the
        // wrong arena. Until the type is confirmed, errors name the entry by its index; after
        // that, by its type name.
        if (!b.is_object() || !b.contains("type") || b.at("type") != expected)
            fail(fileName, entry, "type", "must be \"" + expected + "\"");
        if (!b.contains("layers") || !b.at("layers").is_array()) fail(fileName, expected, "layers", "must be a list");
        Background bg;
        bg.name = expected;
        const Json& layers = b.at("layers");
        // An empty list is accepted and gives a background with nothing to scroll.
        for (size_t k = 0; k < layers.size(); ++k)
            bg.layers.push_back(parseLayer(layers[k], fileName, expected + ": layers[" + std::to_string(k) + "]"));
        out.backgrounds.push_back(std::move(bg));
    }
    return out;
}

std::string BackgroundCatalogue::backgroundPath(std::string_view name) {
    std::string path = "Backgrounds/";
    path.append(name);
    return path;
}

// The build function carries its own copy of the layers, because the catalogue in registerAll is a
// temporary that is gone once registration ends.
plat::Template BackgroundCatalogue::makeTemplate(const Background& background) {
    return plat::Template(
        background.name,
        [layers = background.layers](plat::GameObject& root) {
            root.addComponent<Base::BaseBackground>().layerBackgrounds = layers;
        },
        false);
}

void BackgroundCatalogue::registerTemplates() const {
    for (const auto& b : backgrounds) plat::Resources::add(backgroundPath(b.name), makeTemplate(b));
    plat::Resources::add(
        Base::BackgroundInGameManager::kResourcePath,
        plat::Template("BackgroundInGameManager", [pool = pool](plat::GameObject& root) {
            auto& manager = root.addComponent<Base::BackgroundInGameManager>();
            manager.pool = pool;
            // Walking the name table puts Asgard in slot 0 and Utah in slot 9, the indices
            // ShowBackground uses. A name with no resource still takes its slot, as null, so the
            // ones after it are not shifted.
            for (std::string_view name : kBackgroundTypeNames) {
                const std::string path = backgroundPath(name);
                manager.backgrounds.push_back(plat::Resources::has(path) ? plat::Resources::load(path) : nullptr);
            }
        }));
}

void BackgroundCatalogue::registerAll() {
    load(plat::Application::contentPath() + "/" + kFileName).registerTemplates();
}

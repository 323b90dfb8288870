#pragma once
// The effect catalogue (data/effects.json): one entry per template that a pool copies, for
// the pool manager and every pool owner. It registers the effect templates, the manager's
// and every owner's resource template with plat::Resources (docs/effects.md).
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "fight/EffectEntry.h"
#include "platform/core/Template.h"

class EffectCatalogue {
public:
    static constexpr const char* kFileName = "effects.json";

    // Reads a catalogue file. A broken file throws plat::DataError naming the file, the
    // entry and the member.
    static EffectCatalogue load(const std::string& path);
    static EffectCatalogue parse(const nlohmann::json& doc, const std::string& fileName);

    const std::vector<EffectEntry>& entries() const { return entries_; }
    // Null when the catalogue has no such entry.
    const EffectEntry* find(std::string_view owner, std::string_view stem) const;

    // Where an effect template is registered: "Effects/<owner>/<stem>".
    static std::string effectPath(std::string_view owner, std::string_view stem);
    // The template of one entry, authored inactive: its copies' hooks wait for activation.
    static plat::Template makeTemplate(const EffectEntry& entry);

    // Registers every effect template, the manager's template and every owner's template.
    // Throws (naming the file and the entry) when an owner's template is missing from the
    // catalogue or an entry names a template no owner has.
    void registerTemplates() const;
    // Reads <content path>/effects.json and registers everything.
    static void registerAll();

private:
    std::string fileName_;
    std::vector<EffectEntry> entries_;
};

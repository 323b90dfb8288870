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

    // Reads a catalogue file and checks it against the pool owners (check). A broken file
    // throws plat::DataError naming the file, the entry and the member.
    static EffectCatalogue load(const std::string& path);
    // <content path>/effects.json.
    static std::string contentFile();
    static EffectCatalogue parse(const nlohmann::json& doc, const std::string& fileName);

    const std::vector<EffectEntry>& entries() const { return entries_; }
    // Null when the catalogue has no such entry.
    const EffectEntry* find(std::string_view owner, std::string_view stem) const;

    // Where an effect template is registered: "Effects/<owner>/<stem>".
    static std::string effectPath(std::string_view owner, std::string_view stem);
    // The template of one entry, authored inactive: its copies' hooks wait for activation.
    static plat::Template makeTemplate(const EffectEntry& entry);

    // Throws (naming the file and the entry) when an owner's template is missing from the
    // catalogue, an entry names a template no owner has or an entry's sound is no effect sound.
    void check() const;
    // Registers every effect template, the manager's template and every owner's template;
    // throws as check does.
    void registerTemplates() const;
    // Reads <content path>/effects.json and registers everything; checks it as load does unless
    // the content check vouched for the folder (setContentChecked).
    static void registerAll();
    // Registers the manager's and every owner's template; the first copy of one of them reads
    // <content path>/effects.json and registers the effect templates (as registerAll), so a
    // process that fights no fight never reads the catalogue. Once the content check vouched
    // for the folder (setContentChecked), each copy's first one registers its own effect
    // templates only, converting only its own entries.
    static void registerOnFirstUse();
    // Told by the start-up content check once the content folder's files have passed it (in
    // this process, or in a start of this program on the same content): the catalogue of that
    // folder is then not checked again (registerAll, registerOnFirstUse).
    static void setContentChecked();

private:
    static void registerOwners();

    std::string fileName_;
    std::vector<EffectEntry> entries_;
    bool checked_ = false;  // load checked it already
};

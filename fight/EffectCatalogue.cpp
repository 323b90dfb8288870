/*
 * Turns the JSON catalogue into the resource templates that the pools copy. Parsing validates the
 * members of each entry, the check compares the entries with the pool tables in both directions,
 * and registration adds one template per entry and one per pool owner. An owner's template first
 * makes sure that its effect templates are registered, then looks each one up by path and hands it
 * to the owner as a prefab. Process-wide state remembers what is registered and which content
 * folder was vouched for, which decides between reading the whole catalogue and converting a
 * single owner's entries.
 */
#include "fight/EffectCatalogue.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "fight/EffectInfo.h"
#include "fight/EffectSelfHide.h"
#include "fight/ObjectPoolerManager.h"
#include "fight/physics/EffectAttacher.h"
#include "fight/poolers/PoolOwnerList.h"
#include "platform/app/Application.h"
#include "platform/app/Statics.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/data/AtomicFile.h"
#include "platform/data/DataError.h"
#include "platform/data/Json.h"

namespace {

using Json = nlohmann::json;

// For errors that concern a whole entry or the whole document, so the member stays empty.
[[noreturn]] void fail(const std::string& file, const std::string& entry, const std::string& what) {
    throw plat::DataError(file, entry, "", what);
}

[[noreturn]] void fail(const std::string& file, const std::string& entry, const std::string& member,
                       const std::string& what) {
    throw plat::DataError(file, entry, member, what);
}

template <class E, size_t N, class J>
E readChoice(const J& e, const char* member, const char* const (&names)[N], const std::string& file,
             const std::string& entry) {
    const auto at = e.find(member);
    if (at == e.end()) fail(file, entry, member, "is missing");
    // A value that is not a string gives null here and ends in the same error as an unknown word.
    if (const std::string* text = at->template get_ptr<const std::string*>())
        for (size_t i = 0; i < N; ++i)
            if (*text == names[i]) return static_cast<E>(i);
    std::string allowed;
    for (size_t i = 0; i < N; ++i) allowed += std::string(i ? ", " : "") + "\"" + names[i] + "\"";
    fail(file, entry, member, "must be one of " + allowed);
}

template <class J>
float readPositive(const J& e, const char* member, const std::string& file, const std::string& entry) {
    const auto at = e.find(member);
    if (at == e.end()) fail(file, entry, member, "is missing");
    // Zero is refused as well as negative numbers: with a hideAfter of 0, EffectSelfHide would not
    // count and the copy would stay visible.
    if (!at->is_number() || at->template get<double>() <= 0) fail(file, entry, member, "must be a number above 0");
    return at->template get<float>();
}

// The order of these three lists must follow EffectSide, EffectTag and EffectMover, because
// readChoice casts the index to the enum: "Ball" at index 2 of kTags becomes EffectTag::Ball.
constexpr const char* kSides[] = {"none", "Player", "Enemy"};
constexpr const char* kTags[] = {"none", "Bullet", "Ball"};
constexpr const char* kMovers[] = {"none", "bullet", "ball"};
// Any other member is an error, which catches misspelt names. A new member has to be added here as
// well as read in parseEntry.
constexpr std::string_view kMembers[] = {"side", "tag", "mover", "speed", "hideAfter", "sound"};

// An entry of a plain or an ordered document.
template <class J>
EffectEntry parseEntry(const J& e, std::string owner, std::string stem, const std::string& file) {
    // Built before owner and stem are moved from, so that the errors below can still name the
    // entry.
    const std::string name = owner + "/" + stem;
    if (!e.is_object()) fail(file, name, "must be an object");
    for (const auto& [key, value] : e.items())
        if (std::find(std::begin(kMembers), std::end(kMembers), key) == std::end(kMembers))
            fail(file, name, key, "is not a member of this table");
    EffectEntry out;
    out.owner = std::move(owner);
    out.stem = std::move(stem);
    out.side = readChoice<EffectSide>(e, "side", kSides, file, name);
    out.tag = readChoice<EffectTag>(e, "tag", kTags, file, name);
    out.mover = readChoice<EffectMover>(e, "mover", kMovers, file, name);
    // A bullet must state its speed and the other movers must not, so a speed that would have no
    // effect is reported instead of ignored.
    if (out.mover == EffectMover::Bullet) {
        out.speed = readPositive(e, "speed", file, name);
    } else if (e.contains("speed")) {
        fail(file, name, "speed", "belongs to a \"bullet\" mover only");
    }
    out.hideAfter = readPositive(e, "hideAfter", file, name);
    // Absent and null both leave the sound empty, which means none; an empty string in the file is
    // an error. Whether the name is a known effect sound is tested later, in check.
    if (e.contains("sound") && !e.at("sound").is_null()) {
        const auto& s = e.at("sound");
        if (!s.is_string() || s.template get<std::string>().empty())
            fail(file, name, "sound", "must be a sound name or null");
        out.sound = s.template get<std::string>();
    }
    return out;
}

using Key = std::pair<std::string_view, std::string_view>;

// Every template field of the manager and of the owners, as (owner, template stem), sorted
// and each once. The names are the pool tables' own constants.
std::vector<Key> requiredTemplates() {
    std::vector<Key> out;
    using Other::PoolerManager::ObjectPoolerManager;
    for (const auto& row : ObjectPoolerManager::pools())
        out.emplace_back(ObjectPoolerManager::kClassName, row.prefabStem);
    forEachPoolOwner([&]<class T>() {
        for (const auto& row : T::pools()) out.emplace_back(T::kClassName, row.prefabStem);
    });
    // The sort serves twice: unique drops only neighbouring duplicates, and holds searches by
    // halving. Two pool rows of one owner with the same stem thus ask for a single entry.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// The list must be sorted by owner and then stem, or present keys may be reported as absent.
bool holds(const std::vector<Key>& sorted, const Key& key) {
    return std::binary_search(sorted.begin(), sorted.end(), key);
}

// Null when nothing is registered under the path, so the effect templates must be added before an
// owner asks for its prefabs.
const plat::Template* registeredEffect(std::string_view owner, std::string_view stem) {
    const std::string path = EffectCatalogue::effectPath(owner, stem);
    return plat::Resources::has(path) ? plat::Resources::load(path) : nullptr;
}

// Whether the effect templates of this process are registered; until they are, the first copy
// of the manager or of an owner reads the catalogue and registers them.
plat::ProcessStatic<bool> gEffectsRegistered{false};

// The content folder whose catalogue the start-up content check vouched for in this process.
plat::ProcessStatic<std::string> gCheckedContent{};

// The folder is compared again at each call, so a content path changed after the check no longer
// counts as vouched for. An empty record means that no folder was.
bool contentVouched() { return !gCheckedContent->empty() && gCheckedContent.get() == plat::Application::contentPath(); }

// A catalogue the content check vouched for is registered one owner at a time: the owners whose
// effect templates are registered, and the file's text they come from.
struct OwnersRegistered {
    // Where the text was read from; another content path makes registerEffectsOf read again.
    std::string path;
    std::string text;
    std::vector<std::string> owners;
};
plat::ProcessStatic<OwnersRegistered> gOwnersRegistered{};

void registerEntry(const EffectEntry& entry) {
    plat::Resources::add(EffectCatalogue::effectPath(entry.owner, entry.stem), EffectCatalogue::makeTemplate(entry));
}

// Registers the owner's effect templates, reading only its own member of the file; false when
// the file must be read whole instead.
bool registerEffectsOf(std::string_view owner) {
    OwnersRegistered& done = gOwnersRegistered.get();
    // An owner handled before counts as success, so its later copies convert nothing.
    if (std::find(done.owners.begin(), done.owners.end(), owner) != done.owners.end()) return true;
    const std::string path = EffectCatalogue::contentFile();
    // The text is kept after the first read, and the owners that follow take their members from it
    // without opening the file again.
    if (done.path != path) {
        if (!plat::AtomicFile::read(path, done.text)) return false;
        done.path = path;
    }
    const std::optional<std::string_view> group = plat::Json::memberText(done.text, owner);
    if (!group) return false;
    // Recorded even when the owner turns out to have nothing to register, so its next copy returns
    // at the top.
    done.owners.emplace_back(owner);
    if (group->empty()) return true;
    const plat::ordered_json entries = plat::Json::parse(*group, path);  // strict
    if (!entries.is_object()) return true;
    for (const auto& [stem, e] : entries.items()) registerEntry(parseEntry(e, std::string(owner), stem, path));
    return true;
}

// The first copy of the manager or of an owner registers its effect templates: every owner's
// from a catalogue read and checked whole, or only its own from a catalogue the content check
// vouched for.
void registerEffectsOnce(std::string_view owner) {
    // Only registerTemplates sets this flag. While owners register one by one it stays false, and
    // the list of owners does the remembering.
    if (gEffectsRegistered) return;
    if (!contentVouched() || !registerEffectsOf(owner)) EffectCatalogue::registerAll();
}

template <class T>
void registerOwnerTemplate() {
    // The order inside the builder matters: registeredEffect gives null for a path that is not yet
    // added, so the effect templates are registered before the prefabs are set.
    plat::Resources::add(T::kResourcePath, plat::Template(T::kClassName, [](plat::GameObject& root) {
                             registerEffectsOnce(T::kClassName);
                             auto& owner = root.addComponent<T>();
                             for (const auto& row : T::pools())
                                 owner.setPrefab(row.prefabStem, registeredEffect(T::kClassName, row.prefabStem));
                         }));
}

}  // namespace

EffectCatalogue EffectCatalogue::load(const std::string& path) {
    EffectCatalogue out = parse(*plat::Json::documentPlain(path), path);  // strict; a DataError names the file
    out.check();
    // Spares registerTemplates a second check of the same entries.
    out.checked_ = true;
    return out;
}

std::string EffectCatalogue::contentFile() { return plat::Application::contentPath() + "/" + kFileName; }

EffectCatalogue EffectCatalogue::parse(const Json& doc, const std::string& fileName) {
    EffectCatalogue out;
    out.fileName_ = fileName;
    if (!doc.is_object()) fail(fileName, "", "must be an object of pool owners");
    // Owner and stem names are taken as they come here; only check compares them with the pool
    // tables.
    for (const auto& [owner, group] : doc.items()) {
        if (!group.is_object()) fail(fileName, owner, "must be an object of templates");
        for (const auto& [stem, e] : group.items()) out.entries_.push_back(parseEntry(e, owner, stem, fileName));
    }
    return out;
}

const EffectEntry* EffectCatalogue::find(std::string_view owner, std::string_view stem) const {
    // A linear search. The result points into entries_, so it must not outlive the catalogue.
    for (const auto& e : entries_)
        if (e.owner == owner && e.stem == stem) return &e;
    return nullptr;
}

std::string EffectCatalogue::effectPath(std::string_view owner, std::string_view stem) {
    std::string path = "Effects/";
    path.append(owner).append("/").append(stem);
    return path;
}

plat::Template EffectCatalogue::makeTemplate(const EffectEntry& entry) {
    // Runs when the template is made, ahead of any copy of it.
    EffectAttacher::Check(entry);
    // The builder captures the entry by value because the template outlives the catalogue: in
    // registerAll the catalogue is a local that is gone when copies are made.
    return plat::Template(
        entry.stem,
        [entry](plat::GameObject& root) {
            if (entry.tag == EffectTag::Bullet) root.setTag("Bullet");
            if (entry.tag == EffectTag::Ball) root.setTag("Ball");
            root.addComponent<EffectInfo>(entry);
            root.addComponent<EffectSelfHide>(entry.hideAfter);
            // The damage collider, the mover and the sound (fight/physics/EffectAttacher).
            EffectAttacher::Attach(root, entry);
        },
        false);
}

// The first pass rejects entries that no pool asks for and unknown sounds, the second finds
// templates that pools ask for but the file lacks. The first error throws, so one problem is
// reported at a time.
void EffectCatalogue::check() const {
    const std::vector<Key> required = requiredTemplates();
    std::vector<Key> listed;
    listed.reserve(entries_.size());
    for (const auto& e : entries_) {
        if (!holds(required, {e.owner, e.stem}))
            fail(fileName_, e.owner + "/" + e.stem, "no pool owner has this template");
        if (!e.sound.empty() && !EffectAttacher::soundTypeOf(e.sound))
            fail(fileName_, e.owner + "/" + e.stem, "sound", "names no effect sound (\"" + e.sound + "\")");
        listed.emplace_back(e.owner, e.stem);
    }
    // The second pass searches this list with holds, which needs it sorted.
    std::sort(listed.begin(), listed.end());
    for (const Key& key : required)
        if (!holds(listed, key))
            fail(fileName_, std::string(key.first) + "/" + std::string(key.second), "entry is missing");
}

void EffectCatalogue::registerTemplates() const {
    // A catalogue that comes straight from parse has not been compared with the pool tables yet.
    if (!checked_) check();
    for (const auto& e : entries_) plat::Resources::add(effectPath(e.owner, e.stem), makeTemplate(e));
    registerOwners();
    // Set last: if the check or a registration throws, the flag is not raised and a later copy
    // tries again.
    gEffectsRegistered = true;
}

void EffectCatalogue::registerOwners() {
    using Other::PoolerManager::ObjectPoolerManager;
    plat::Resources::add(
        ObjectPoolerManager::kResourcePath, plat::Template(ObjectPoolerManager::kClassName, [](plat::GameObject& root) {
            // Same order as for the other owners: effect templates first, then the prefab lookups.
            registerEffectsOnce(ObjectPoolerManager::kClassName);
            auto& manager = root.addComponent<ObjectPoolerManager>();
            for (const auto& row : ObjectPoolerManager::pools())
                manager.setPrefab(row.prefabStem, registeredEffect(ObjectPoolerManager::kClassName, row.prefabStem));
        }));
    forEachPoolOwner([]<class T>() { registerOwnerTemplate<T>(); });
}

void EffectCatalogue::registerAll() {
    const std::string path = contentFile();
    EffectCatalogue catalogue = parse(*plat::Json::documentPlain(path), path);  // strict, as load
    // Checked already when the content check vouched for this folder's content.
    catalogue.checked_ = contentVouched();
    catalogue.registerTemplates();
}

void EffectCatalogue::setContentChecked() { gCheckedContent = plat::Application::contentPath(); }

void EffectCatalogue::registerOnFirstUse() {
    // Both records are reset, so the next copy of the manager or of an owner registers its effect
    // templates anew. Only the owners' templates are added right now.
    gEffectsRegistered = false;
    gOwnersRegistered->owners.clear();
    registerOwners();
}

/*
 * Turns the JSON table of skill scripts into SkillHandler rows, rejecting entries that break its
 * rules. Two paths share the converter read(): load() converts the whole file into an object of
 * its own, while of() goes through a single Process that reads the file once and converts a script
 * when it is first asked for. Rows hold their names as views, so the texts live in the SkillRows
 * object that converted them, and rows must not outlive it.
 */
#include "skills/SkillRows.h"

#include <charconv>
#include <filesystem>
#include <map>
#include <memory>

#include "platform/app/Application.h"
#include "platform/data/TableFile.h"

namespace Base {

namespace {

// A member that is left out gives the fallback, but a misspelt one is an error and never silently
// becomes the default. The failure lists the accepted names, and nothing is returned after it
// because fail() throws.
template <class E, size_t N>
E parseName(const plat::TableEntry& e, const char* member, E fallback, const std::pair<const char*, E> (&names)[N]) {
    if (!e.has(member)) return fallback;
    const std::string text = e.get<std::string>(member);
    for (const auto& [name, value] : names)
        if (text == name) return value;
    std::string known;
    for (const auto& [name, value] : names) known += std::string(known.empty() ? "" : ", ") + name;
    e.fail(member, "unknown value \"" + text + "\" (one of " + known + ")");
}

// These tables are the vocabulary of the file: a new enumerator cannot be used in a row until it
// has a pair here. Matching is exact, including case.
constexpr std::pair<const char*, HandlerKind> kKinds[] = {
    {"Bullet", HandlerKind::Bullet}, {"Charge", HandlerKind::Charge}, {"Hit", HandlerKind::Hit},
    {"Throw", HandlerKind::Throw},   {"Aim", HandlerKind::Aim},       {"Visual", HandlerKind::Visual},
    {"Sweep", HandlerKind::Sweep},   {"Drop", HandlerKind::Drop},     {"Flight", HandlerKind::Flight},
    {"Orb", HandlerKind::Orb},       {"Spread", HandlerKind::Spread},
};
constexpr std::pair<const char*, DamageBase> kBases[] = {
    {"None", DamageBase::None},
    {"Bullet", DamageBase::Bullet},
    {"Skill2", DamageBase::Skill2},
    {"Skill3", DamageBase::Skill3},
};
constexpr std::pair<const char*, PushRule> kPushes[] = {
    {"Collider", PushRule::Collider},     {"Never", PushRule::Never},           {"Always", PushRule::Always},
    {"SttNonZero", PushRule::SttNonZero}, {"SttAtLeast", PushRule::SttAtLeast},
};
constexpr std::pair<const char*, Spot> kSpots[] = {
    {"AttackPoint", Spot::AttackPoint}, {"Chest", Spot::Chest},
    {"Opponent", Spot::Opponent},       {"OpponentGround", Spot::OpponentGround},
    {"Caster", Spot::Caster},           {"AtPos", Spot::AtPos},
    {"Anchor", Spot::Anchor},
};
constexpr std::pair<const char*, Scaling> kScalings[] = {
    {"Keep", Scaling::Keep},
    {"CasterXY", Scaling::CasterXY},
    {"Caster", Scaling::Caster},
};
constexpr std::pair<const char*, Aiming> kAims[] = {
    {"None", Aiming::None}, {"Chest", Aiming::Chest}, {"OpponentPlus", Aiming::OpponentPlus},
    {"Tilt", Aiming::Tilt}, {"AtPos", Aiming::AtPos},
};
constexpr std::pair<const char*, AiNotice> kNotices[] = {
    {"None", AiNotice::None},
    {"Skill1", AiNotice::Skill1},
    {"Other", AiNotice::Other},
};
constexpr std::pair<const char*, Extra> kExtras[] = {
    {"None", Extra::None},
    {"Sweep", Extra::Sweep},
    {"Aim", Extra::Aim},
    {"Hit", Extra::Hit},
};
// The position in this list is the slot in Script::species, and of() picks the slot by the number
// of the enumerator, so the order must agree with EliteSpecies.
constexpr const char* kSpeciesNames[SkillRows::kSpecies] = {"Elite1", "Elite2", "Elite3", "Elite4"};

// A share: a number, or "m/n" (divided in single precision, as the game computes it).
float parseShare(const plat::TableEntry& e, const char* member, float fallback) {
    if (!e.has(member)) return fallback;
    const auto& v = e.json()[member];
    // Anything but a string is read as a plain number; just strings are taken apart as fractions.
    if (!v.is_string()) return e.get<float>(member);
    const std::string text = v.get<std::string>();
    const size_t slash = text.find('/');
    int m = 0, n = 0;
    // Both numbers must fill their side of the slash completely. "3/4" gives 0.75, while "3",
    // "1.5/3", "1/3x" and "1/0" are refused. The slash is tested first because the pointers after
    // it are built from its position, and n > 0 rules out a division by zero.
    const bool ok =
        slash != std::string::npos && std::from_chars(text.data(), text.data() + slash, m).ptr == text.data() + slash &&
        std::from_chars(text.data() + slash + 1, text.data() + text.size(), n).ptr == text.data() + text.size() &&
        n > 0;
    if (!ok) e.fail(member, "a number or \"m/n\" expected, found \"" + text + "\"");
    return static_cast<float>(m) / static_cast<float>(n);
}

plat::Vector2 parseOffset(const plat::TableEntry& e) {
    if (!e.has("offset")) return {};
    const auto xy = e.get<std::vector<float>>("offset");
    // Checked before indexing, since a shorter list would be read past its end.
    if (xy.size() != 2) e.fail("offset", "two numbers [x, y] expected");
    return {xy[0], xy[1]};
}

}  // namespace

// Each text gets its own allocation, so its address stays the same when texts_ grows or the
// SkillRows object is moved. Strings stored directly in the vector could move with it and leave
// earlier views dangling.
std::string_view SkillRows::keep(std::string text) {
    texts_.push_back(std::make_unique<std::string>(std::move(text)));
    return *texts_.back();
}

SkillRows::Script SkillRows::read(const plat::TableEntry& s) {
    SkillRows& out = *this;
    // "shared:hit" becomes the name "hit" with the shared flag set, and "hit" alone refers to the
    // script's own pool owner. A missing member gives an empty name, but an empty text, or
    // "shared:" with nothing behind it, is an error.
    auto pool = [&out](const plat::TableEntry& e, const char* member) -> PoolName {
        if (!e.has(member)) return {};
        std::string text = e.get<std::string>(member);
        constexpr std::string_view kShared = "shared:";
        const bool shared = text.rfind(kShared, 0) == 0;
        if (shared) text.erase(0, kShared.size());
        if (text.empty()) e.fail(member, "a pool name expected");
        return {out.keep(std::move(text)), shared};
    };
    auto rowsOf = [&](const plat::TableEntry& parent, const char* member) {
        std::vector<SkillHandler> rows;
        for (const plat::TableEntry& e : parent.list(member)) {
            SkillHandler r;
            const std::string event = e.get<std::string>("event");
            // An event may have one row per table, so a lookup by event is never ambiguous.
            for (const SkillHandler& earlier : rows)
                if (earlier.event == event) e.fail("event", "repeats an earlier row");
            r.event = out.keep(event);
            r.takesStt = e.get<bool>("takesStt", false);
            r.kind = parseName(e, "kind", HandlerKind::Hit, kKinds);
            // The Hit fallback above never survives: a row without a kind is refused here.
            if (!e.has("kind")) e.fail("kind", "every row names its kind");
            r.pool = pool(e, "pool");
            r.enemyPool = pool(e, "enemyPool");
            r.effect = pool(e, "effect");
            r.effectZero = pool(e, "effectZero");
            r.base = parseName(e, "base", DamageBase::None, kBases);
            r.fraction = parseShare(e, "fraction", 0.f);
            r.fractionFinal = parseShare(e, "fractionFinal", -1.f);
            r.push = parseName(e, "push", PushRule::Never, kPushes);
            r.pushFrom = e.get<int>("pushFrom", 0);
            r.spot = parseName(e, "spot", Spot::AttackPoint, kSpots);
            r.offset = parseOffset(e);
            r.scaling = parseName(e, "scaling", Scaling::CasterXY, kScalings);
            r.aim = parseName(e, "aim", Aiming::None, kAims);
            r.aimDy = e.get<float>("aimDy", 0.f);
            r.effectSpot = parseName(e, "effectSpot", Spot::Chest, kSpots);
            r.effectCasterScale = e.get<bool>("effectCasterScale", false);
            r.setsPos = e.get<bool>("setsPos", false);
            r.distance = e.get<float>("distance", 0.f);
            r.duration = e.get<float>("duration", 0.f);
            r.jitter = e.get<bool>("jitter", false);
            r.anchor = e.get<int>("anchor", 2);
            // anchorOf treats any number but 3 as 2, so a wrong number has to be caught here.
            if (r.anchor != 2 && r.anchor != 3) e.fail("anchor", "2 or 3 (skill2TuLuc or skill3TuLuc)");
            r.drift = e.get<bool>("drift", false);
            r.orbCount = e.get<int>("orbCount", 0);
            r.orbSend = e.get<bool>("orbSend", false);
            r.extra = parseName(e, "extra", Extra::None, kExtras);
            r.notice = parseName(e, "notice", AiNotice::None, kNotices);
            r.playShot = e.get<bool>("playShot", false);
            // A base without a share would multiply to zero damage, so it is rejected. The
            // reverse, a share without a base, is accepted and deals nothing.
            if (r.base != DamageBase::None && r.fraction <= 0) e.fail("fraction", "a damaging row deals a share");
            rows.push_back(r);
        }
        return rows;
    };
    Script script;
    script.name = s.key();
    script.base = s.get<std::string>("base");
    // Equal answers mean that both members are present or both are missing, and either is an
    // error.
    if (s.has("rows") == s.has("species")) s.fail("rows", "a script lists either rows or species");
    if (s.has("rows")) {
        script.species[0] = rowsOf(s, "rows");
        // The table is copied to all the slots, so of() can index by species without asking
        // whether the script distinguishes them. The copied rows still point to the same kept
        // texts.
        for (size_t i = 1; i < kSpecies; ++i) script.species[i] = script.species[0];
    } else {
        script.bySpecies = true;
        const plat::TableEntry species = s.child("species");
        for (size_t i = 0; i < kSpecies; ++i) {
            const char* name = kSpeciesNames[i];
            if (!species.has(name)) species.fail(name, "every species has rows");
            if (species.json()[name].is_string()) {
                const std::string same = species.get<std::string>(name);
                // A species given as a text takes the rows of one listed before it, whose slot is
                // already filled. "Elite3": "Elite1" works, while a later name, its own name or an
                // unknown one leaves j equal to i and fails. It follows that Elite1 must list its
                // own rows.
                size_t j = 0;
                while (j < i && same != kSpeciesNames[j]) ++j;
                if (j == i) species.fail(name, "names no earlier species");
                script.species[i] = script.species[j];
            } else {
                script.species[i] = rowsOf(species, name);
            }
            // The first species sets the number of rows that the others must match.
            if (script.species[i].size() != script.species[0].size())
                species.fail(name, "every species answers the same events");
        }
    }
    return script;
}

plat::TableFile SkillRows::readFile(const std::string& path) {
    std::filesystem::path file(path);
    // An absolute path is used as given; a relative one no longer depends on the working
    // directory.
    if (file.is_relative()) file = std::filesystem::path(plat::Application::contentPath()) / file;
    return plat::TableFile::load(file.string());
}

SkillRows SkillRows::load(const std::string& path) {
    const plat::TableFile table = readFile(path);
    SkillRows out;
    // The texts are kept by out itself, so the rows stay valid for as long as the returned object
    // does.
    for (const plat::TableEntry& s : table.entries("scripts")) out.scripts_.push_back(out.read(s));
    return out;
}

// The rows of the content folder in this process: the file read at the first call of of(), each
// script converted at its first call.
struct SkillRows::Process {
    plat::TableFile table;
    // Declared after table because members are initialised in this order and the entries are taken
    // from it.
    std::vector<plat::TableEntry> entries;
    // The transparent comparison lets find() search with a string_view without building a string.
    std::map<std::string, size_t, std::less<>> index;  // a script's place in entries
    SkillRows keeper;                                  // holds the converted rows' texts
    std::map<size_t, std::unique_ptr<Script>> converted;

    Process() : table(readFile(kFile)), entries(table.entries("scripts")) {
        // emplace does not overwrite, so if a key occurred twice the first entry would be used.
        for (size_t i = 0; i < entries.size(); ++i) index.emplace(entries[i].key(), i);
    }

    const Script* find(std::string_view name) {
        auto at = index.find(name);
        if (at == index.end()) return nullptr;
        // A conversion that throws leaves this slot null, so the next call tries again. Once
        // filled, the Script stays at the same address, which is what lets of() hand out spans
        // into it.
        std::unique_ptr<Script>& slot = converted[at->second];
        if (!slot) slot = std::make_unique<Script>(keeper.read(entries[at->second]));
        return slot.get();
    }
};

// Searches the scripts that load() converted; the pointer is good while this object holds them.
const SkillRows::Script* SkillRows::find(std::string_view name) const {
    for (const Script& s : scripts_)
        if (s.name == name) return &s;
    return nullptr;
}

std::span<const SkillHandler> SkillRows::of(std::string_view script, Creeps::EliteSpecies species) {
    // Built on the first call. If reading the file throws, the static counts as not initialised,
    // and the next call reads again.
    static Process process;  // kept for the process's lifetime: the scripts point into it
    const Script* s = process.find(script);
    if (!s) return {};
    const auto i = static_cast<size_t>(species);
    // A number outside the four species, including a negative one that wraps to a huge value,
    // takes the first table.
    return s->species[i < kSpecies ? i : 0];
}

}  // namespace Base

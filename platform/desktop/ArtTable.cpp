/*
 * Turns a JSON document of art rules into an ArtTable and answers look-ups of that art by name.
 * load goes through the sections in turn, and a Reader carries the current file, section and entry
 * so that a bad member ends in a DataError saying where it is. The rules stay in lists that the
 * look-ups scan, so their order helps decide between several that fit. Texts compared without
 * regard to case are lowered while loading, and a look-up folds only the name it is given. Some
 * answers go into caches that nothing clears, so the rules must be final before the first look-up.
 */
#include "platform/desktop/ArtTable.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/data/DataError.h"
#include "platform/data/Json.h"
#include "platform/ui/HtmlColor.h"

namespace plat::desktop {
namespace {

using J = nlohmann::ordered_json;

// The place in the document being read, plus typed access to its members. It refers to the
// caller's file string without copying it, so a Reader must not outlive that string.
struct Reader {
    const std::string& file;
    std::string section;
    std::string entry;

    // Joins entry and member with a dot: entry "[3]" and member "shape" report "[3].shape". It
    // does not return, which lets the callers go on without a value of their own after a failed
    // check.
    [[noreturn]] void fail(const std::string& member, const std::string& what) const {
        throw DataError(file, section, entry + (member.empty() ? "" : "." + member), what);
    }
    // A null fallback makes the member required. contains is false for a JSON value that is not an
    // object, so a list entry of the wrong kind is reported as a missing member here.
    std::string text(const J& j, const char* member, const char* fallback = nullptr) const {
        if (!j.contains(member)) {
            if (fallback) return fallback;
            fail(member, "is missing");
        }
        // A member that is present with the wrong type fails even when there is a fallback; the
        // fallback stands in for absence only.
        if (!j.at(member).is_string()) fail(member, "must be a text");
        return j.at(member).get<std::string>();
    }
    // An absent member keeps the fallback, while one that is present but does not parse stops the
    // load, so a typing error can't pass as the default colour.
    Color color(const J& j, const char* member, Color fallback) const {
        if (!j.contains(member)) return fallback;
        if (!j.at(member).is_string()) fail(member, "must be a colour such as \"#RRGGBB\"");
        auto c = ui::HtmlColor::parse(j.at(member).get<std::string>());
        if (!c) fail(member, "is not a colour: " + j.at(member).get<std::string>());
        return *c;
    }
};

// Maps a text to its enum value by an exact, case-sensitive comparison. The array's length is part
// of the parameter type, so a table can grow without a count to keep in step.
template <class E, size_t N>
E pick(const Reader& r, const std::string& member, const std::string& value,
       const std::pair<const char*, E> (&names)[N]) {
    for (const auto& [n, e] : names)
        if (value == n) return e;
    // Built only on failure: the message lists the accepted names, for example "tap, hold, stick".
    std::string list;
    for (const auto& [n, e] : names) list += std::string(list.empty() ? "" : ", ") + n;
    r.fail(member, "unknown value \"" + value + "\"; one of: " + list);
}

// The spellings the document may use. An enum value without a row here, or in the tables below,
// can't be chosen from the document.
const std::pair<const char*, Shape> kShapes[] = {
    {"panel", Shape::Panel},       {"button", Shape::Button},     {"roundButton", Shape::RoundButton},
    {"coin", Shape::Coin},         {"gem", Shape::Gem},           {"star", Shape::Star},
    {"lock", Shape::Lock},         {"dot", Shape::Dot},           {"bar", Shape::Bar},
    {"ring", Shape::Ring},         {"joystick", Shape::Joystick}, {"avatar", Shape::Avatar},
    {"fog", Shape::Fog},           {"close", Shape::Close},       {"mark", Shape::Mark},
    {"backdrop", Shape::Backdrop}, {"hand", Shape::Hand},         {"banner", Shape::Banner},
    {"wheel", Shape::Wheel},       {"pointer", Shape::Pointer},   {"video", Shape::Video},
    {"none", Shape::None},
};
const std::pair<const char*, EffectShape> kEffects[] = {
    {"burst", EffectShape::Burst}, {"orb", EffectShape::Orb},     {"shield", EffectShape::Shield},
    {"aura", EffectShape::Aura},   {"flash", EffectShape::Flash}, {"dust", EffectShape::Dust},
    {"beam", EffectShape::Beam},   {"none", EffectShape::None},
};
const std::pair<const char*, LayerShape> kLayers[] = {
    {"sky", LayerShape::Sky},       {"skyline", LayerShape::Skyline}, {"peaks", LayerShape::Peaks},
    {"hills", LayerShape::Hills},   {"ground", LayerShape::Ground},   {"bridge", LayerShape::Bridge},
    {"clouds", LayerShape::Clouds}, {"water", LayerShape::Water},
};
const std::pair<const char*, KeyBinding::Action> kActions[] = {
    {"tap", KeyBinding::Action::Tap}, {"hold", KeyBinding::Action::Hold}, {"stick", KeyBinding::Action::Stick}};

// The cast to unsigned char matters: tolower is undefined for a negative char, which bytes above
// 127 become where char is signed.
char lowerChar(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Where the lower-case part occurs in s read in lower case, without a lower-case copy of s.
size_t findLower(std::string_view s, std::string_view part) {
    // Sizes are unsigned, so the loop bound adds to i and does not subtract from s.size(), which
    // could wrap. An empty part is found at 0 in any s, so callers for whom an empty text means
    // "no rule" test for it first.
    if (part.size() > s.size()) return std::string_view::npos;
    for (size_t i = 0; i + part.size() <= s.size(); ++i) {
        // Compares in place from i: "thor" in "avatar_ThorForm1" fails at 0 to 6 and matches at 7.
        size_t k = 0;
        while (k < part.size() && lowerChar(s[i + k]) == part[k]) ++k;
        if (k == part.size()) return i;
    }
    return std::string_view::npos;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Makes a section optional: an absent one reads as an empty list. That list is static because the
// result is a reference the callers hold while they loop.
const J& list(const J& doc, const char* member, const std::string& file) {
    static const J empty = J::array();
    if (!doc.contains(member)) return empty;
    if (!doc.at(member).is_array()) throw DataError(file, member, "", "must be a list");
    return doc.at(member);
}

// Serves both the keyboard and the controller list, which differ only in the member naming the
// key. The key text is stored as written, without a check that such a key exists.
std::vector<KeyBinding> bindings(const J& doc, const char* member, const char* keyMember, const std::string& file) {
    std::vector<KeyBinding> out;
    const J& l = list(doc, member, file);
    for (size_t i = 0; i < l.size(); ++i) {
        Reader r{file, member, "[" + std::to_string(i) + "]"};
        KeyBinding b;
        b.key = r.text(l[i], keyMember);
        b.node = r.text(l[i], "node");
        b.action = pick(r, "action", r.text(l[i], "action", "tap"), kActions);
        if (l[i].contains("dir")) {
            if (!l[i].at("dir").is_number_integer()) r.fail("dir", "must be -1 or 1");
            b.dir = l[i].at("dir").get<int>();
        }
        // dir starts at 0, so a stick binding that leaves it out fails here as well. For tap and
        // hold any integer is accepted.
        if (b.action == KeyBinding::Action::Stick && b.dir != -1 && b.dir != 1) r.fail("dir", "must be -1 or 1");
        out.push_back(std::move(b));
    }
    return out;
}

}  // namespace

// substr cuts a short view to what it has, so ids under four characters need no test. An id made
// only of btn_ prefixes gives an empty label.
std::string labelFromId(std::string_view id) {
    while (id.substr(0, 4) == "btn_") id.remove_prefix(4);
    std::string out;
    for (char c : id) out += c == '_' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

ArtTable ArtTable::load(const std::string& path) {
    const J doc = plat::Json::readFile(path);
    ArtTable t;
    if (!doc.is_object()) throw DataError(path, "", "", "must be an object");
    Reader top{path, "fonts", ""};
    // The section may be left out, but once present it needs both fonts.
    if (doc.contains("fonts")) {
        t.regularFont_ = top.text(doc.at("fonts"), "regular");
        t.boldFont_ = top.text(doc.at("fonts"), "bold");
    }
    // base comes by value and supplies whatever the entry leaves out, except the label, which
    // becomes empty when absent.
    auto spriteArt = [&](const Reader& r, const J& j, SpriteArt base) {
        if (j.contains("shape")) base.shape = pick(r, "shape", r.text(j, "shape"), kShapes);
        base.fill = r.color(j, "fill", base.fill);
        base.edge = r.color(j, "edge", base.edge);
        base.accent = r.color(j, "accent", base.accent);
        base.label = r.text(j, "label", "");
        return base;
    };
    const J& sprites = list(doc, "sprites", path);
    for (size_t i = 0; i < sprites.size(); ++i) {
        const J& s = sprites[i];
        Reader r{path, "sprites", "[" + std::to_string(i) + "]"};
        SpriteRule rule;
        // An entry with several of these members uses the first in the order id, prefix, contains;
        // the others are ignored.
        if (s.contains("id")) {
            rule.pattern = r.text(s, "id");
        } else if (s.contains("prefix")) {
            rule.match = SpriteRule::Match::Prefix;
            rule.pattern = r.text(s, "prefix");
        } else if (s.contains("contains")) {
            rule.match = SpriteRule::Match::Contains;
            rule.pattern = r.text(s, "contains");
        } else {
            r.fail("id", "needs one of id, prefix or contains");
        }
        // From here errors name the rule by its pattern, which is easier to find in the document
        // than its index.
        r.entry = rule.pattern;
        // Lowered because findLower needs its second argument in lower case. The pattern keeps its
        // case, as ids are compared exactly.
        rule.node = lower(r.text(s, "node", ""));
        rule.art = spriteArt(r, s, SpriteArt{});
        t.sprites_.push_back(std::move(rule));
    }
    if (doc.contains("fallbackSprite"))
        t.fallback_ = spriteArt(Reader{path, "fallbackSprite", ""}, doc.at("fallbackSprite"), {});

    // A missing prefix is allowed, as the default family needs none; familyIndex passes over
    // families whose prefix is empty.
    auto familyArt = [&](const Reader& r, const J& j) {
        FamilyArt f;
        f.prefix = lower(r.text(j, "prefix", ""));
        f.body = r.color(j, "body", f.body);
        f.trim = r.color(j, "trim", f.trim);
        f.skin = r.color(j, "skin", f.skin);
        f.aura = r.color(j, "aura", f.aura);
        f.hair = r.color(j, "hair", f.hair);
        f.extra = r.text(j, "extra", "none");
        // The counterpart of pick for members kept as text. names is generic because kEmblems and
        // kHeads have different lengths.
        auto oneOf = [&](const char* member, const auto& names, const char* fallback) {
            std::string v = r.text(j, member, fallback);
            for (const char* n : names)
                if (v == n) return v;
            std::string all;
            for (const char* n : names) all += std::string(all.empty() ? "" : ", ") + n;
            r.fail(member, "unknown value \"" + v + "\"; one of: " + all);
        };
        f.emblem = oneOf("emblem", kEmblems, "none");
        f.head = oneOf("head", kHeads, "mask");
        return f;
    };
    const J& families = list(doc, "families", path);
    for (size_t i = 0; i < families.size(); ++i)
        t.families_.push_back(familyArt(Reader{path, "families", "[" + std::to_string(i) + "]"}, families[i]));
    // Longer prefixes first, so "BlackWidow" is not taken for "Black".
    std::stable_sort(t.families_.begin(), t.families_.end(),
                     [](const FamilyArt& a, const FamilyArt& b) { return a.prefix.size() > b.prefix.size(); });
    if (doc.contains("defaultFamily"))
        t.defaultFamily_ = familyArt(Reader{path, "defaultFamily", ""}, doc.at("defaultFamily"));

    const J& effects = list(doc, "effects", path);
    for (size_t i = 0; i < effects.size(); ++i) {
        Reader r{path, "effects", "[" + std::to_string(i) + "]"};
        EffectArt e;
        // An empty text here would match every name and hide the effects listed after it.
        e.contains = lower(r.text(effects[i], "contains"));
        e.shape = pick(r, "shape", r.text(effects[i], "shape"), kEffects);
        e.color = r.color(effects[i], "color", e.color);
        if (effects[i].contains("size")) {
            if (!effects[i].at("size").is_number()) r.fail("size", "must be a number");
            e.size = effects[i].at("size").get<float>();
        }
        t.effects_.push_back(std::move(e));
    }
    // The entries are plain texts, so there is no member to name and an error gives only the
    // section.
    for (const auto& m : list(doc, "greyMaterials", path)) {
        if (!m.is_string()) throw DataError(path, "greyMaterials", "", "must list texts");
        t.greyMaterials_.push_back(lower(m.get<std::string>()));
    }
    const J& arenas = list(doc, "arenas", path);
    for (size_t i = 0; i < arenas.size(); ++i) {
        Reader r{path, "arenas", "[" + std::to_string(i) + "]"};
        ArenaArt a;
        a.name = r.text(arenas[i], "name");
        a.skyTop = r.color(arenas[i], "skyTop", a.skyTop);
        a.skyBottom = r.color(arenas[i], "skyBottom", a.skyBottom);
        a.far = r.color(arenas[i], "far", a.far);
        a.mid = r.color(arenas[i], "mid", a.mid);
        a.ground = r.color(arenas[i], "ground", a.ground);
        t.arenas_.push_back(std::move(a));
    }
    const J& layers = list(doc, "layers", path);
    for (size_t i = 0; i < layers.size(); ++i) {
        Reader r{path, "layers", "[" + std::to_string(i) + "]"};
        // Suffixes keep their case, and layer() takes the first that fits, so a longer suffix must
        // stand before a shorter one it ends with.
        t.layers_.push_back({r.text(layers[i], "suffix"), pick(r, "shape", r.text(layers[i], "shape"), kLayers)});
    }
    t.keys_ = bindings(doc, "keys", "key", path);
    t.pad_ = bindings(doc, "pad", "button", path);
    // Every id a rule names exactly is resolved now, so a sprite first shown in the middle of
    // a fight (a dimming fog) finds its art kept.
    for (const auto& rule : t.sprites_)
        if (rule.node.empty() && rule.match == SpriteRule::Match::Exact) t.sprite(rule.pattern);
    // The caches hold copies and indices, not pointers into the rule lists, so they stay correct
    // when the table is moved to its owner.
    return t;
}

bool ArtTable::SpriteRule::matches(const std::string& id) const {
    switch (match) {
        case Match::Exact:
            return pattern == id;
        case Match::Prefix:
            return id.starts_with(pattern);
        case Match::Contains:
            return id.find(pattern) != std::string::npos;
    }
    return false;
}

// Rules with a node hint are tried before the cache, since the cache is keyed by id alone: two
// nodes sharing an id may need different art, and a cached answer would give both the same.
const SpriteArt& ArtTable::sprite(const std::string& id, std::string_view node) {
    if (!node.empty())
        for (const auto& r : sprites_)
            if (!r.node.empty() && r.matches(id) && findLower(node, r.node) != std::string_view::npos) return r.art;
    if (auto it = spriteCache_.find(id); it != spriteCache_.end()) return it->second;
    // Exact rules get a pass of their own, so one beats a prefix or contains rule wherever it
    // stands in the list.
    const SpriteArt* found = nullptr;
    for (const auto& r : sprites_)
        if (r.node.empty() && r.match == SpriteRule::Match::Exact && r.pattern == id) found = &r.art;
    if (!found)
        for (const auto& r : sprites_) {
            if (r.node.empty() && r.match != SpriteRule::Match::Exact && r.matches(id)) {
                found = &r.art;
                // Among prefix and contains rules the first listed wins, so narrow patterns belong
                // before broad ones.
                break;
            }
        }
    // Works on a copy, because the flag and the label set below belong to this id and not to the
    // rule, which may serve many ids.
    SpriteArt art = found ? *found : fallback_;
    art.fallback = !found;
    if (art.label == "auto") art.label = labelFromId(id);
    // References to elements of an unordered_map survive later insertions, so art handed out
    // earlier stays valid as the cache grows.
    return spriteCache_.emplace(id, std::move(art)).first->second;
}

// Null tells the caller that no exact rule exists, where sprite() would answer with a pattern rule
// or the fallback.
const SpriteArt* ArtTable::exactSprite(std::string_view id) const {
    for (const auto& r : sprites_)
        if (r.node.empty() && r.match == SpriteRule::Match::Exact && r.pattern == id) return &r.art;
    return nullptr;
}

const FamilyArt& ArtTable::family(const std::string& name) {
    auto it = familyCache_.find(name);
    // A miss is cached too, as -1, so an unknown name costs the scan only once.
    if (it == familyCache_.end()) it = familyCache_.emplace(name, familyIndex(name)).first;
    return it->second < 0 ? defaultFamily_ : families_[static_cast<size_t>(it->second)];
}

const FamilyArt& ArtTable::familyOf(std::string_view name) const {
    const int index = familyIndex(name);
    return index < 0 ? defaultFamily_ : families_[static_cast<size_t>(index)];
}

// The first pass wants the prefix at the start of the name, the second takes it anywhere. With the
// longest prefixes first, "BlackWidow2" gives "blackwidow" rather than "black". The start still
// outranks length: "thor_blackwidow" gives "thor".
int ArtTable::familyIndex(std::string_view name) const {
    for (size_t i = 0; i < families_.size(); ++i)
        if (!families_[i].prefix.empty() && findLower(name, families_[i].prefix) == 0) return static_cast<int>(i);
    // Avatars and pools carry the family after a prefix ("avatar_thorform1").
    for (size_t i = 0; i < families_.size(); ++i)
        if (!families_[i].prefix.empty() && findLower(name, families_[i].prefix) != std::string_view::npos)
            return static_cast<int>(i);
    return -1;
}

// The first match ends the search even when its shape is None, so such an entry can silence a name
// that a broader entry further down would draw. The pointer leads into the table's own list.
const EffectArt* ArtTable::effect(std::string_view name) const {
    for (const EffectArt& e : effects_)
        if (findLower(name, e.contains) != std::string_view::npos) return e.shape == EffectShape::None ? nullptr : &e;
    return nullptr;
}

// The cache is keyed by the name as given, so the lowering and the scan run once per spelling. An
// empty name is answered at once and not stored.
bool ArtTable::greyMaterial(const std::string& material) {
    if (material.empty()) return false;
    auto it = materialCache_.find(material);
    if (it == materialCache_.end()) {
        const std::string l = lower(material);
        bool grey = false;
        for (const auto& g : greyMaterials_) grey = grey || l.find(g) != std::string::npos;
        it = materialCache_.emplace(material, grey).first;
    }
    return it->second;
}

// Names must match in full, including case; any other name gets the built-in colours of ArenaArt.
const ArenaArt& ArtTable::arena(std::string_view name) const {
    for (const auto& a : arenas_)
        if (a.name == name) return a;
    return defaultArena_;
}

LayerShape ArtTable::layer(std::string_view material) const {
    for (const auto& l : layers_)
        if (material.ends_with(l.suffix)) return l.shape;
    // A material that no suffix fits still gets a shape to draw.
    return LayerShape::Hills;
}

}  // namespace plat::desktop

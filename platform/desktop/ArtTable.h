#pragma once
// The desktop window's art without assets, as data (data/desktop.json, described in
// docs/desktop.md): which shape and colours draw each sprite id, each hero and opponent family,
// each pooled effect and each background layer, the grey materials, the fonts, and the default
// keyboard and game-controller map. A broken file fails at start-up naming the file, the entry
// and the member. Sprite, family and material look-ups by name are cached; an effect is found
// without keeping or allocating anything (the renderer keeps what it found for each object).
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Color.h"

namespace plat::desktop {

enum class Shape {
    Panel,
    Button,
    RoundButton,
    Coin,
    Gem,
    Star,
    Lock,
    Dot,
    Bar,
    Ring,
    Joystick,
    Avatar,
    Fog,
    Close,
    Mark,
    Backdrop,
    Hand,
    Banner,
    Wheel,
    Pointer,
    Video,
    None
};

enum class EffectShape { Burst, Orb, Shield, Aura, Flash, Dust, Beam, None };
enum class LayerShape { Sky, Skyline, Peaks, Hills, Ground, Bridge, Clouds, Water };

struct SpriteArt {
    Shape shape = Shape::Panel;
    Color fill{0.18f, 0.22f, 0.32f, 1};
    Color edge{0.55f, 0.65f, 0.85f, 1};
    Color accent{1, 1, 1, 1};
    std::string label;      // drawn on the sprite when its object shows no text of its own
    bool fallback = false;  // no rule takes the id: the fallback's framed panel
};

struct FamilyArt {
    std::string prefix;
    Color body{0.4f, 0.4f, 0.45f, 1};
    Color trim{0.8f, 0.8f, 0.8f, 1};
    Color skin{0.93f, 0.78f, 0.62f, 1};
    Color aura{1, 0.85f, 0.3f, 1};
    Color hair{0.25f, 0.18f, 0.12f, 1};
    std::string extra;            // cape, shield, hammer, claws, bow, horns, bulk, none
    std::string emblem = "none";  // the chest emblem (kEmblems)
    std::string head = "mask";    // the head's silhouette (kHeads)
};

// The chest emblems and head silhouettes a family may name.
inline constexpr const char* kEmblems[] = {"none",    "circle", "bolt", "x",    "star",  "ring",  "spider",   "square",
                                           "diamond", "hex",    "eye",  "claw", "arrow", "burst", "hourglass"};
inline constexpr const char* kHeads[] = {"mask", "visor", "helmet", "wings", "cowl", "horns", "crown", "hood", "hair"};

struct EffectArt {
    std::string contains;
    EffectShape shape = EffectShape::Burst;
    Color color{1, 0.9f, 0.5f, 1};
    float size = 1;  // world units
};

struct ArenaArt {
    std::string name;
    Color skyTop{0.3f, 0.5f, 0.8f, 1}, skyBottom{0.7f, 0.8f, 0.95f, 1};
    Color far{0.35f, 0.4f, 0.55f, 1}, mid{0.3f, 0.3f, 0.4f, 1}, ground{0.3f, 0.28f, 0.26f, 1};
};

struct LayerArt {
    std::string suffix;
    LayerShape shape = LayerShape::Sky;
};

struct KeyBinding {
    std::string key;   // an SDL key name ("Left", "J", "Space")
    std::string node;  // the UI node it works ("Canvas/attack")
    enum class Action { Tap, Hold, Stick } action = Action::Tap;
    int dir = 0;  // for the stick: -1 left, +1 right
};

class ArtTable {
public:
    // Reads the file; throws DataError on a broken one.
    static ArtTable load(const std::string& path);

    // The art of a sprite id; a rule with a node hint applies only to nodes whose name holds
    // it (the mana bar beside the health bar, both "bar_fill").
    const SpriteArt& sprite(const std::string& id, std::string_view node = {});
    // The family of a combatant, an avatar or a pool by name (case-insensitive prefix).
    const FamilyArt& family(const std::string& name);
    // The same without the cache: nothing kept, nothing allocated.
    const FamilyArt& familyOf(std::string_view name) const;
    const FamilyArt& defaultFamily() const { return defaultFamily_; }
    // The art of an id only when a rule names it exactly (a UI figure drawn as a banner).
    const SpriteArt* exactSprite(std::string_view id) const;
    // The effect drawn for a pooled object's name, or null for none (nothing allocated).
    const EffectArt* effect(std::string_view name) const;
    bool greyMaterial(const std::string& material);
    const ArenaArt& arena(std::string_view name) const;
    LayerShape layer(std::string_view material) const;

    const std::string& regularFont() const { return regularFont_; }
    const std::string& boldFont() const { return boldFont_; }
    const std::vector<KeyBinding>& keys() const { return keys_; }
    const std::vector<KeyBinding>& padButtons() const { return pad_; }

private:
    int familyIndex(std::string_view name) const;

    struct SpriteRule {
        enum class Match { Exact, Prefix, Contains } match = Match::Exact;
        std::string pattern;
        std::string node;  // lower-case part of the node's name, or empty for any node
        SpriteArt art;
        bool matches(const std::string& id) const;
    };
    std::vector<SpriteRule> sprites_;
    SpriteArt fallback_;
    std::vector<FamilyArt> families_;
    FamilyArt defaultFamily_;
    std::vector<EffectArt> effects_;
    std::vector<std::string> greyMaterials_;
    std::vector<ArenaArt> arenas_;
    ArenaArt defaultArena_;
    std::vector<LayerArt> layers_;
    std::vector<KeyBinding> keys_;
    std::vector<KeyBinding> pad_;
    std::string regularFont_, boldFont_;

    std::unordered_map<std::string, SpriteArt> spriteCache_;
    std::unordered_map<std::string, int> familyCache_;
    std::unordered_map<std::string, bool> materialCache_;
};

// "btn_btn_pause" -> "PAUSE": the words of an id without its btn_ prefixes, upper-cased.
std::string labelFromId(std::string_view id);

}  // namespace plat::desktop

#pragma once
// Draws what the engine holds, generically, onto the 1920x1080 canvas: first the world under
// the main camera (orthographic size, position with its shake: backgrounds by layer with
// parallax, skeleton figures, pooled effects and projectiles, playing particles), then every
// canvas in sort order (equal orders in tree order, later siblings over earlier ones, as touches
// see them): images by the art table with tint, fill and material, texts, buttons with their
// pressed and disabled looks, canvas-group alpha, UI figures.
// The frame is drawn in steps (each layer of the background, then each interface item) and
// its still leading steps are kept in a texture (LayerCache): the background's layers up to
// the first one that moves (all of them while the camera rests), and the interface up to its
// first moving part when no figure, effect or spark of the world lies under it. Each frame
// logs what those steps would draw, without drawing, and copies the kept picture only when
// the log is the kept one byte for byte.
#include <cstdint>
#include <functional>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/desktop/ArtPainter.h"
#include "platform/desktop/ArtTable.h"
#include "platform/desktop/DrawLog.h"
#include "platform/desktop/FigurePainter.h"
#include "platform/desktop/LayerCache.h"
#include "platform/desktop/LayoutRecord.h"
#include "platform/desktop/Painter.h"
#include "platform/desktop/TextPainter.h"

struct SDL_Renderer;

namespace plat {
class Component;
class GameObject;
}  // namespace plat

namespace plat::desktop {

// One layer of the fight's background, as the game holds it: its material and the texture
// offset its parallax gives it.
struct BackdropLayer {
    std::string_view arena;
    std::string_view material;
    float offsetX = 0;
    float speed = 0;
};
// Fills the layers of the background shown now (none when no background is shown).
using BackdropSource = std::function<void(std::vector<BackdropLayer>&)>;

class Renderer {
public:
    Renderer(SDL_Renderer* sdl, ArtTable& art);

    void setBackdropSource(BackdropSource source) { backdrop_ = std::move(source); }
    // Objects drawn pressed (held by a pointer or key) and the focused button.
    void setPressed(const std::vector<Ref<GameObject>>* pressed) { pressed_ = pressed; }
    void setFocused(GameObject* focused) { focused_ = focused; }
    // While set, each drawn frame's texts and images are written to it (it is cleared first).
    void setLayoutRecord(LayoutRecord* record) { record_ = record; }

    void draw(double time);
    TextPainter& text() { return text_; }
    // Whether still layers are kept between frames (on unless turned off); off, every step
    // is drawn each frame.
    void setKeepLayers(bool on);
    // The kept picture is lost (the renderer's targets were reset): drawn anew.
    void dropKeptLayers() { layer_.drop(); }
    // How many leading steps of the last frame came from the kept picture (0: all drawn).
    size_t keptSteps() const { return shownKept_; }

    enum class Kind : uint8_t {
        Other,
        Canvas,
        Group,
        Image,
        Text,
        Button,
        Joystick,
        Mask,
        WorldFigure,
        UiFigure,
        Ghost,
        Animator,
        Box,
        Particles,
        Transform
    };
    // The kind of a component, by its exact type (resolved once per type).
    Kind kindOf(const Component& c);

private:
    struct Item {
        int order;
        int seq;
        Component* component;
        Kind kind;
        float alpha;
        int clip;  // index into clips_, or -1 for none
    };
    struct WorldEntry {
        uint32_t generation = 0;  // of the object whose index holds the entry
        std::string name;         // what the rest was resolved from (objects are renamed after creation)
        uint64_t lastFrame = 0;
        double since = 0;
        const EffectArt* effect = nullptr;
        const FamilyArt* family = nullptr;
        Rank rank = Rank::Hero;
        int form = 0;
        bool resolved = false;
        const std::string* state = nullptr;
        Pose pose = Pose::Idle;
        const SpriteArt* banner = nullptr;  // a UI figure drawn as a banner ("ready", "ko")
    };
    struct ImageEntry {
        uint32_t generation = 0;
        std::string sprite;
        const SpriteArt* art = nullptr;
        const FamilyArt* family = nullptr;
        Rank rank = Rank::Hero;
        int form = 0;
        bool resolved = false;
        uint64_t lastFrame = 0;
    };

    void visit(GameObject& g, bool inCanvas, int order, float alpha, bool inPool, GameObject* poolRoot, int clip);
    // The kept picture when it is current, or the still steps kept anew: the steps it gave
    // (0 for none).
    size_t drawKept(size_t still, double time);
    // Steps [from, to): the background's layers (or the plain backdrop), then the interface's
    // items in order; those below still_ are logged.
    void drawSteps(size_t from, size_t to, double time);
    void setDry(bool dry);
    // The main camera and the layers of the background it shows.
    void prepareBackdrop();
    void drawBackdropLayer(size_t i);
    // The world's figures, effects and particles, over the background.
    void drawWorldObjects(double time);
    void drawItem(const Item& item, double time, bool note);
    void drawImage(const Item& item, bool note);
    void drawFigure(GameObject& g, Component& figure, WorldEntry& e, double time);
    WorldEntry& entryOf(GameObject& g, GameObject* poolRoot);
    // The entries of an object, by its handle index; a new generation starts afresh.
    WorldEntry& worldEntry(const Object& o);
    ImageEntry& imageEntry(const Object& o);
    // Room for an entry of every object made so far, names included, made before the draw.
    void growTables();
    bool isPressed(const GameObject* g) const;
    bool hasTextChild(const GameObject& g);
    void sweep();

    SDL_Renderer* sdl_;
    ArtTable& art_;
    LayerCache layer_;
    DrawLog log_;   // this frame's still steps
    DrawLog last_;  // the last frame's
    bool keepLayers_ = true;
    size_t backdropSteps_ = 0;  // the background's steps this frame
    size_t still_ = 0;          // the steps that may be kept this frame
    size_t want_ = 0;           // the steps that drew alike in the last two frames
    size_t noteFrom_ = 0;       // steps below it were noted in the layout record this frame
    size_t shownKept_ = 0;      // steps the last frame copied from the kept picture
    int clip_ = -1;             // the mask the painter clips to now
    bool camera_ = false;       // a main camera shows the world this frame
    bool dry_ = false;          // steps are logged, not drawn
    Painter painter_;
    TextPainter text_;
    ArtPainter artPainter_;
    FigurePainter figures_;
    BackdropSource backdrop_;
    std::vector<BackdropLayer> layers_;
    const std::vector<Ref<GameObject>>* pressed_ = nullptr;
    GameObject* focused_ = nullptr;
    LayoutRecord* record_ = nullptr;

    std::vector<std::pair<const std::type_info*, Kind>> kinds_;
    std::vector<Item> items_;
    std::vector<SDL_Rect> clips_;  // the RectMask areas of this frame
    struct WorldItem {
        GameObject* object;
        Component* component;
        Kind kind;
        GameObject* poolRoot;
    };
    std::vector<WorldItem> world_;
    std::vector<WorldEntry> worldCache_;
    std::vector<ImageEntry> imageCache_;
    uint64_t frame_ = 0;
    int seq_ = 0;
    // World to canvas.
    float ppu_ = 108, camX_ = 0, camY_ = 0;
};

}  // namespace plat::desktop

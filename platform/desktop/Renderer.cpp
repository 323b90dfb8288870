/*
 * Each frame walks the world's object tree once into two flat lists, interface items and world
 * objects, then draws background layers, world and interface in that order. The background layers
 * and interface items share one run of step numbers, so the leading steps can be logged, compared
 * with a kept picture and copied from it instead of drawn. What visit collects lives for one
 * frame. Looked-up art, families and poses outlive it in tables indexed by object handle and
 * checked by generation. The camera values must be set by prepareBackdrop before anything of the
 * world is drawn.
 */
#include "platform/desktop/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGhost.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/time/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"

namespace plat::desktop {
namespace {
constexpr float kW = 1920, kH = 1080;

// Characters reserved in each cached string; a longer name still fits, but storing it allocates.
constexpr size_t kNameRoom = 48;
// The colour under everything.
constexpr uint8_t kClear[3] = {12, 14, 24};

// Index in the high half, generation in the low, so an object that reuses an index gets another
// key: index 3, generation 2 gives 0x300000002.
uint64_t keyOf(const Object& o) { return (static_cast<uint64_t>(o.handleIndex()) << 32) | o.handleGeneration(); }

// FNV-1a over the bytes, so a name gives the same seed in every run. The cast to an unsigned byte
// keeps characters above 127 from spreading their sign into the upper bits.
uint32_t seedOf(std::string_view s) {
    uint32_t h = 2166136261u;
    for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

// The rect of a UI node in canvas pixels (top-left origin).
SDL_FRect canvasRect(const GameObject& g) {
    const RectTransform* rt = g.rectTransform();
    if (!rt) return {0, 0, 0, 0};
    const auto r = rt->worldRect();
    // The world rect has its origin in the canvas middle with y up, so the top edge, r.y +
    // r.height, is measured down from the middle: a rect at (-100, -50) sized 200 by 100 lands at
    // (860, 490).
    return {r.x + kW / 2, kH / 2 - (r.y + r.height), r.width, r.height};
}
}  // namespace

Renderer::Renderer(SDL_Renderer* sdl, ArtTable& art)
    : sdl_(sdl),
      art_(art),
      layer_(sdl),
      painter_(sdl),
      text_(sdl, art.regularFont(), art.boldFont()),
      artPainter_(painter_, text_),
      figures_(painter_) {
    // Starting room only: the lists may grow past it, and clearing them each frame keeps the room
    // they reached.
    items_.reserve(512);
    clips_.reserve(16);
    world_.reserve(128);
    kinds_.reserve(64);
}

// A linear search over the types seen so far; the chain of casts runs only for a type met for the
// first time, and its answer is stored, Other included.
Renderer::Kind Renderer::kindOf(const Component& c) {
    const std::type_info* t = &typeid(c);
    for (const auto& [type, kind] : kinds_)
        if (type == t) return kind;
    Kind k = Kind::Other;
    // The first match wins, so a derived type must be tested before its base: SkeletonGraphic
    // comes before SkeletonFigure, or UI figures would be taken for world ones.
    if (dynamic_cast<const ui::Canvas*>(&c))
        k = Kind::Canvas;
    else if (dynamic_cast<const ui::CanvasGroup*>(&c))
        k = Kind::Group;
    else if (dynamic_cast<const ui::Image*>(&c))
        k = Kind::Image;
    else if (dynamic_cast<const ui::Text*>(&c))
        k = Kind::Text;
    else if (dynamic_cast<const ui::Button*>(&c))
        k = Kind::Button;
    else if (dynamic_cast<const ui::Joystick*>(&c))
        k = Kind::Joystick;
    else if (dynamic_cast<const ui::RectMask*>(&c))
        k = Kind::Mask;
    else if (dynamic_cast<const SkeletonGraphic*>(&c))
        k = Kind::UiFigure;
    else if (dynamic_cast<const SkeletonFigure*>(&c))
        k = Kind::WorldFigure;
    else if (dynamic_cast<const SkeletonGhost*>(&c))
        k = Kind::Ghost;
    else if (dynamic_cast<const Animator*>(&c))
        k = Kind::Animator;
    else if (dynamic_cast<const BoxCollider2D*>(&c))
        k = Kind::Box;
    else if (dynamic_cast<const ParticleSystem*>(&c))
        k = Kind::Particles;
    else if (dynamic_cast<const Transform*>(&c))
        k = Kind::Transform;
    kinds_.emplace_back(t, k);
    return k;
}

// Goes over the components twice: the first pass settles canvas order, alpha and mask for the
// object and what is below it, the second collects what can be drawn, so the order of components
// on an object does not matter. The settings are passed by value, so a change never reaches a
// sibling.
void Renderer::visit(GameObject& g, bool inCanvas, int order, float alpha, bool inPool, GameObject* poolRoot,
                     int clip) {
    if (!g.activeInHierarchy() || g.destroying()) return;
    const int n = g.componentCount();
    int childClip = clip;
    for (int i = 0; i < n; ++i) {
        Component* c = g.componentAt(i);
        if (!c->enabled() || c->destroying()) continue;
        const Kind k = kindOf(*c);
        if (k == Kind::Canvas) {
            inCanvas = true;
            // A nested canvas replaces the order it inherits, while nested groups multiply: 0.5
            // inside 0.5 draws at 0.25.
            order = static_cast<ui::Canvas*>(c)->sortingOrder();
        } else if (k == Kind::Group) {
            alpha *= static_cast<ui::CanvasGroup*>(c)->alpha();
        } else if (k == Kind::Mask) {
            // What is under a mask is drawn inside its rect (and inside any mask above it).
            const SDL_FRect f = canvasRect(g);
            SDL_Rect r{static_cast<int>(std::floor(f.x)), static_cast<int>(std::floor(f.y)),
                       static_cast<int>(std::ceil(f.w)), static_cast<int>(std::ceil(f.h))};
            // An empty overlap is stored as a rect of no size, so what is below still carries a
            // mask index and not -1, which would mean no mask at all.
            if (clip >= 0 && !SDL_IntersectRect(&clips_[static_cast<size_t>(clip)], &r, &r)) r.w = r.h = 0;
            clips_.push_back(r);
            childClip = static_cast<int>(clips_.size()) - 1;
        }
    }
    // 0.003 of 255 is less than one level of alpha, so the whole subtree is skipped, which also
    // keeps it out of the layout record.
    if (alpha <= 0.003f) return;
    for (int i = 0; i < n; ++i) {
        Component* c = g.componentAt(i);
        if (!c->enabled() || c->destroying()) continue;
        const Kind k = kindOf(*c);
        if (inCanvas) {
            if (k == Kind::Image || k == Kind::Text || k == Kind::UiFigure)
                items_.push_back({order, seq_++, c, k, alpha, childClip});
        } else if (k == Kind::WorldFigure || k == Kind::Particles) {
            world_.push_back({&g, c, k, poolRoot});
        }
    }
    // Pool copies with no drawable component of their own are drawn as effects.
    if (!inCanvas && inPool && g.parent() && g.parent()->parent())
        world_.push_back({&g, nullptr, Kind::Other, poolRoot});
    // Children come after their parent's own components, so seq_ rises in depth-first order and
    // children land over their parent when the canvas order is equal.
    for (int i = 0; i < g.childCount(); ++i) visit(*g.child(i), inCanvas, order, alpha, inPool, poolRoot, childClip);
}

void Renderer::draw(double time) {
    ++frame_;
    items_.clear();
    clips_.clear();
    world_.clear();
    seq_ = 0;
    if (record_) record_->clear();
    // Done before any entry is looked up: growing moves the entries, and the draw functions hold
    // references to them.
    growTables();
    if (World* w = World::currentOrNull())
        for (GameObject* root : w->roots()) {
            const bool pool = root->name().find("Pooler") != std::string::npos;
            visit(*root, false, 0, 1.f, pool, pool ? root : nullptr, -1);
        }
    // Canvas order, then tree order (seq is unique): the order of a stable sort by canvas order,
    // without the buffer std::stable_sort allocates at every call.
    std::sort(items_.begin(), items_.end(),
              [](const Item& a, const Item& b) { return a.order != b.order ? a.order < b.order : a.seq < b.seq; });
    // The background's layers may be kept; the interface too when nothing of the world is
    // drawn between them.
    prepareBackdrop();
    const size_t steps = backdropSteps_ + items_.size();
    // With 4 background steps and 30 items, 34 steps may be kept while no world is drawn, but only
    // 4 when it is, since a picture holding both would leave no place for the figures between
    // them.
    still_ = world_.empty() || !camera_ ? steps : backdropSteps_;
    log_.clear();
    noteFrom_ = 0;
    clip_ = -1;
    size_t from = 0;
    if (keepLayers_) from = drawKept(still_, time);
    shownKept_ = from;
    // Cleared only when nothing was copied; a kept picture was begun with the same colour.
    if (from == 0) {
        SDL_SetRenderDrawColor(sdl_, kClear[0], kClear[1], kClear[2], 255);
        SDL_RenderClear(sdl_);
    }
    // If the kept steps reach into the interface, this call draws nothing and the later one
    // resumes at from: with 20 kept of 3 + 30, it draws steps 20 to 32.
    drawSteps(from, backdropSteps_, time);
    drawWorldObjects(time);
    drawSteps(std::max(from, backdropSteps_), steps, time);
    painter_.flush();
    painter_.setLog(nullptr, false);
    text_.setLog(nullptr, false);
    // Mask, opacity and grey left by the last item are put back, so the next frame starts from a
    // neutral painter that agrees with clip_ at -1.
    if (clip_ >= 0) painter_.setBaseClip(nullptr);
    clip_ = -1;
    painter_.setOpacity(1);
    painter_.setGrey(false);
    text_.endFrame();
    if (keepLayers_) {
        // The steps that drew alike in this frame and the last are kept at the next chance;
        // a kept picture with fewer of them than that is made again with them all.
        want_ = log_.commonSteps(last_);
        // A picture with fewer steps is dropped here and made again in the next frame's drawKept.
        if (layer_.steps() > 0 && want_ > layer_.steps()) layer_.drop();
        // A swap gives last_ this frame's log without copying it; the old one is cleared at the
        // next draw.
        last_.swap(log_);
    }
    if (frame_ % 600 == 0) sweep();
}

// Turning it off also forgets the last log, so after turning it on again two frames must be drawn
// and compared before a picture can be made.
void Renderer::setKeepLayers(bool on) {
    keepLayers_ = on;
    if (on) return;
    layer_.drop();
    last_.clear();
    want_ = 0;
}

// dry_ is stored as well because drawSteps sets the painters' logs again at every step and must
// pass the same mode.
void Renderer::setDry(bool dry) {
    dry_ = dry;
    painter_.setLog(&log_, dry);
    text_.setLog(&log_, dry);
}

// Has three outcomes: the kept picture still holds and is shown, it no longer holds and everything
// is drawn directly, or a new one is made. Either way log_ ends the frame with the steps below
// still_ in order, each once, which the comparison with the last frame relies on.
size_t Renderer::drawKept(size_t still, double time) {
    layer_.fitTarget();
    const size_t kept = layer_.steps();
    // More kept steps than still ones means the world now has something to draw beneath a kept
    // interface; such a picture cannot be used and is dropped below.
    if (kept > 0 && kept <= still) {
        // What the kept steps would draw now, logged without drawing.
        setDry(true);
        drawSteps(0, kept, time);
        painter_.flush();
        // The painter's mask and clip_ are reset together: drawSteps skips the call when the index
        // is unchanged, so resetting only one would leave the next item under the wrong mask.
        painter_.setBaseClip(nullptr);
        clip_ = -1;
        setDry(false);
        if (layer_.holds(log_)) {
            layer_.show();
            return kept;
        }
        // Something in them changed: drawn this frame, kept again once still.
        layer_.drop();
        // The dry log is thrown away because the same steps are logged again when drawn.
        log_.clear();
        // The dry pass already wrote these items to the layout record, so drawing them again must
        // not note them a second time.
        noteFrom_ = kept;
        return 0;
    }
    layer_.drop();
    // Nothing is kept when no steps matched last time or when fewer are still now than matched
    // then; if the picture cannot be begun, the frame is simply drawn directly.
    if (want_ == 0 || want_ > still || !layer_.begin(kClear[0], kClear[1], kClear[2])) return 0;
    drawSteps(0, want_, time);
    // Shapes the painter still holds must go out before the picture is ended, or they would be
    // missing from it.
    painter_.flush();
    painter_.setBaseClip(nullptr);
    clip_ = -1;
    layer_.end(log_, want_);
    layer_.show();
    return want_;
}

// Step s is background layer s below backdropSteps_, and item s - backdropSteps_ from there on:
// with 3 layers, step 5 is items_[2].
void Renderer::drawSteps(size_t from, size_t to, double time) {
    for (size_t s = from; s < to; ++s) {
        const bool logged = keepLayers_ && s < still_;
        // Set at each step since logging stops at still_, which can lie inside the range.
        painter_.setLog(logged ? &log_ : nullptr, dry_);
        text_.setLog(logged ? &log_ : nullptr, dry_);
        if (s < backdropSteps_) {
            drawBackdropLayer(s);
        } else {
            const Item& item = items_[s - backdropSteps_];
            if (item.clip != clip_) {
                clip_ = item.clip;
                // The pointer into clips_ stays good for the frame, because visit has added every
                // mask before the first step is drawn.
                painter_.setBaseClip(clip_ >= 0 ? &clips_[static_cast<size_t>(clip_)] : nullptr);
            }
            drawItem(item, time, s >= noteFrom_);
        }
        // Closed even when the step drew nothing, so step numbers in the log keep matching s.
        if (logged) log_.endStep();
    }
}

void Renderer::growTables() {
    const size_t count = Object::handleCount();
    // Both tables are resized together, so the size of one speaks for both.
    if (count <= worldCache_.size()) return;
    // Objects are made when a scene or a pool is set up, not in the middle of a fight: the
    // tables grow then, with room for a long name in each entry, so the first sight of an
    // object later allocates nothing.
    const size_t from = worldCache_.size();
    // Grows by at least half, so that a few new objects do not cause a resize each time: 1000
    // entries and 1001 objects give 1500.
    const size_t to = std::max(count, from + from / 2);
    worldCache_.resize(to);
    imageCache_.resize(to);
    for (size_t i = from; i < to; ++i) {
        worldCache_[i].name.reserve(kNameRoom);
        imageCache_[i].sprite.reserve(kNameRoom);
    }
}

namespace {
// An object's entry in a table by handle index, started afresh when another object took the
// index (a new generation); its one string keeps the room it has, so nothing is allocated.
template <class Entry>
Entry& entryFor(std::vector<Entry>& table, const Object& o, std::string Entry::*text) {
    // The index must lie inside the table; worldEntry and imageEntry see to that first.
    Entry& e = table[o.handleIndex()];
    if (e.generation != o.handleGeneration()) {
        // Assigning a fresh Entry would throw away the string's buffer, so it is moved out,
        // emptied and moved back in.
        std::string room = std::move(e.*text);
        room.clear();
        e = Entry{};
        e.*text = std::move(room);
        e.generation = o.handleGeneration();
    }
    return e;
}
}  // namespace

Renderer::WorldEntry& Renderer::worldEntry(const Object& o) {
    // Growing here can move every entry, so a reference taken before this call must not be used
    // after it.
    if (o.handleIndex() >= worldCache_.size()) growTables();
    return entryFor(worldCache_, o, &WorldEntry::name);
}

Renderer::ImageEntry& Renderer::imageEntry(const Object& o) {
    if (o.handleIndex() >= imageCache_.size()) growTables();
    return entryFor(imageCache_, o, &ImageEntry::sprite);
}

// Finds the effect, family, rank and form once and again whenever the object's name changes. A
// pooled object takes its family from its pool's name, but its effect, rank and form from its own.
Renderer::WorldEntry& Renderer::entryOf(GameObject& g, GameObject* poolRoot) {
    WorldEntry& e = worldEntry(g);
    if (!e.resolved || e.name != g.name()) {
        e.resolved = true;
        e.name = g.name();
        e.effect = art_.effect(g.name());
        e.family = &art_.familyOf(poolRoot ? poolRoot->name() : g.name());
        e.rank = rankOf(g.name());
        e.form = formOf(g.name());
    }
    // An object that missed a frame starts its age at zero, so a pooled effect shown again plays
    // from its beginning: last drawn in frame 10, it goes on in frame 11 and restarts in frame 12.
    if (e.lastFrame != frame_ && e.lastFrame + 1 != frame_) e.since = 0;
    e.lastFrame = frame_;
    return e;
}

// Without an engine, a camera system or a main camera there are no background steps and the world
// is not drawn, leaving the interface on the clear colour.
void Renderer::prepareBackdrop() {
    Camera* cam = nullptr;
    if (Engine* engine = Engine::currentOrNull())
        if (auto* cameras = engine->findSystem<CameraSystem>()) cam = cameras->mainCamera();
    camera_ = cam != nullptr;
    layers_.clear();
    backdropSteps_ = 0;
    if (!cam) return;
    const Vector3 p = cam->transform().position();
    // Canvas pixels for one world unit: the orthographic size is half the visible height, so 5
    // gives 1080 / 10 = 108. The lower bound of 0.5 rules out a division by zero and caps the
    // result at 1080.
    ppu_ = kH / (2 * std::max(0.5f, cam->orthographicSize()));
    camX_ = p.x;
    camY_ = p.y;
    if (backdrop_) backdrop_(layers_);
    // At least one step, because the plain gradient drawn when there are no layers counts as a
    // step too.
    backdropSteps_ = std::max<size_t>(1, layers_.size());
}

void Renderer::drawBackdropLayer(size_t i) {
    painter_.setOpacity(1);
    painter_.setGrey(false);
    if (layers_.empty()) {
        painter_.gradient(0, 0, kW, kH, Color(0.12f, 0.14f, 0.25f, 1), Color(0.3f, 0.3f, 0.38f, 1));
        return;
    }
    // Where world y = 0 falls on the canvas: a camera at height 2 with 108 pixels a unit puts it
    // at 540 + 216 = 756.
    const float groundY = kH / 2 + camY_ * ppu_;
    const BackdropLayer& l = layers_[i];
    const ArenaArt& arena = art_.arena(l.arena);
    artPainter_.layer(art_.layer(l.material), arena, l.offsetX * 1000.f * ppu_, groundY, seedOf(l.material),
                      static_cast<float>(i));
}

void Renderer::drawWorldObjects(double time) {
    if (!camera_ || world_.empty()) return;
    // The world is not part of the numbered steps, so logging is off here; drawSteps sets it again
    // for the interface.
    painter_.setLog(nullptr, false);
    text_.setLog(nullptr, false);
    // Effects age by a fixed 1/60 for each time they are drawn, not by the time passed in: 30
    // draws make half a second.
    const float dt = 1.f / 60.f;
    // World y points up and canvas y down, hence the minus: with the camera at (2, 1) and 108
    // pixels a unit, (3, 2) lands at (1068, 432).
    auto toCanvas = [&](Vector3 w) { return Point{kW / 2 + (w.x - camX_) * ppu_, kH / 2 - (w.y - camY_) * ppu_}; };
    // Figures first, then effects and particles over them.
    // Figures first (a pooled one that an effect rule names is an effect), then effects and
    // particles over them.
    for (const WorldItem& it : world_) {
        if (it.kind != Kind::WorldFigure) continue;
        WorldEntry& e = entryOf(*it.object, it.poolRoot);
        if (!(it.poolRoot && e.effect)) drawFigure(*it.object, *it.component, e, time);
    }
    for (const WorldItem& it : world_) {
        // Figures outside a pool were finished in the first loop; pooled ones go on to the effect
        // test.
        if (it.kind == Kind::WorldFigure && !it.poolRoot) continue;
        if (it.kind == Kind::Particles) {
            auto* ps = static_cast<ParticleSystem*>(it.component);
            if (!ps->isPlaying()) continue;
            const Point c = toCanvas(it.object->transform().position());
            // Sparks take their colour from the family of the topmost object above them, not from
            // the emitter's own name.
            const FamilyArt& fam = art_.family(it.object->root()->name());
            artPainter_.particles(c.x, c.y, ppu_ * 0.8f, time, static_cast<uint32_t>(it.object->handleIndex()),
                                  fam.aura);
            continue;
        }
        WorldEntry& e = entryOf(*it.object, it.poolRoot);
        // Pooled figures without an effect rule end here, already drawn as figures.
        if (!e.effect) continue;
        e.since += dt;
        float size = e.effect->size;
        for (int i = 0; i < it.object->componentCount(); ++i) {
            Component* c = it.object->componentAt(i);
            // The box can only enlarge the effect: a rule size of 1 with a box 1.5 high draws at
            // 1.5 units, and a smaller box changes nothing.
            if (kindOf(*c) == Kind::Box) size = std::max(size, static_cast<BoxCollider2D*>(c)->size().y);
        }
        const Point c = toCanvas(it.object->transform().position());
        // A hero pool's effects take the hero's colour; the shared pools keep the effect's own.
        const bool heroPool = it.poolRoot && e.family && e.family != &art_.defaultFamily();
        artPainter_.effect(*e.effect, heroPool ? e.family->aura : e.effect->color, c.x, c.y, size * ppu_,
                           static_cast<float>(e.since), it.object->transform().facing());
    }
}

// Gathers a world figure's size, ghosting and pose from its sibling components, then draws it with
// its feet at the object's position.
void Renderer::drawFigure(GameObject& g, Component& figure, WorldEntry& e, double time) {
    auto& f = static_cast<SkeletonFigure&>(figure);
    FigureDraw d;
    const Vector3 pos = g.transform().position();
    d.feetX = kW / 2 + (pos.x - camX_) * ppu_;
    d.feetY = kH / 2 - (pos.y - camY_) * ppu_;
    d.facing = g.transform().facing();
    // 2.6 units is the height for a figure without a box; a box found below replaces it.
    d.height = 2.6f * ppu_;
    d.time = time;
    d.family = e.family;
    d.rank = e.rank;
    d.awakened = e.form;
    d.tint = f.color();
    const std::string* state = nullptr;
    float phase = 0;
    for (int i = 0; i < g.componentCount(); ++i) {
        Component* c = g.componentAt(i);
        switch (kindOf(*c)) {
            case Kind::Box:
                // The absolute value keeps the height positive on an object mirrored by a negative
                // scale: a box 3 high at scale -1 is 324 pixels at 108 a unit.
                d.height = static_cast<BoxCollider2D*>(c)->size().y * std::fabs(g.transform().lossyScale().y) * ppu_;
                break;
            case Kind::Ghost:
                d.ghost = static_cast<SkeletonGhost*>(c)->ghostingEnabled();
                break;
            case Kind::Animator: {
                auto* a = static_cast<Animator*>(c);
                // An animator that has a controller decides the pose; without one, the skeleton's
                // track 0 is asked below.
                if (a->controller()) {
                    state = &a->currentStateName();
                    phase = a->normalizedTime();
                }
                break;
            }
            default:
                break;
        }
    }
    if (!state) {
        const TrackEntry track = f.animationState().getCurrent(0);
        if (track) {
            state = &track.animationName();
            // A track of no length counts as phase 0, which avoids dividing by zero.
            phase = track.duration() > 0 ? track.trackTime() / track.duration() : 0;
        }
    }
    // Compared by address and not by text, so poseOf runs only when another string names the
    // state. No state at all gives Idle.
    if (state != e.state) {
        e.state = state;
        e.pose = state ? poseOf(*state) : Pose::Idle;
    }
    d.pose = e.pose;
    const bool loops = d.pose == Pose::Idle || d.pose == Pose::WalkFront || d.pose == Pose::WalkBack ||
                       d.pose == Pose::Charge || d.pose == Pose::Guard || d.pose == Pose::Win;
    // Looping poses wrap and the others stop at their end: phase 2.25 becomes 0.25 for Idle and 1
    // for a pose that plays once.
    d.phase = loops ? phase - std::floor(phase) : std::clamp(phase, 0.f, 1.f);
    if (d.rank == Rank::Creep) d.height *= 0.95f;
    if (d.rank == Rank::Boss) d.height *= 1.1f;
    painter_.setOpacity(1);
    painter_.setGrey(false);
    figures_.draw(d);
}

bool Renderer::isPressed(const GameObject* g) const {
    // A null object is turned away first, so it cannot match an empty Ref in the list.
    if (!pressed_ || !g) return false;
    for (const auto& r : *pressed_)
        if (r.get() == g) return true;
    return false;
}

// Looks one level down only, and passes over inactive children.
bool Renderer::hasTextChild(const GameObject& g) {
    for (int i = 0; i < g.childCount(); ++i) {
        const GameObject* ch = g.child(i);
        if (!ch->activeInHierarchy()) continue;
        for (int k = 0; k < ch->componentCount(); ++k)
            if (kindOf(*ch->componentAt(k)) == Kind::Text) return true;
    }
    return false;
}

// Looks up the sprite's art only when the sprite name differs from the cached one, then joins the
// image with the button or joystick on the same object. With note set it also writes the visible
// part to the layout record.
void Renderer::drawImage(const Item& item, bool note) {
    auto* image = static_cast<ui::Image*>(item.component);
    GameObject& g = image->gameObject();
    ImageEntry& e = imageEntry(*image);
    e.lastFrame = frame_;
    if (!e.resolved || e.sprite != image->sprite()) {
        e.resolved = true;
        e.sprite = image->sprite();
        e.art = &art_.sprite(e.sprite, g.name());
        // Only avatar art needs a family; for other shapes it stays null.
        e.family = e.art->shape == Shape::Avatar ? &art_.family(e.sprite) : nullptr;
        e.rank = rankOf(e.sprite);
        e.form = formOf(e.sprite);
    }
    const SDL_FRect r = canvasRect(g);
    SpriteDraw d;
    d.x = r.x;
    d.y = r.y;
    d.w = r.w;
    d.h = r.h;
    d.tint = image->color();
    d.fill = image->fillAmount();
    d.family = e.family;
    d.rank = e.rank;
    d.form = e.form;
    d.key = keyOf(*image);
    bool button = false, interactable = false;
    for (int i = 0; i < g.componentCount(); ++i) {
        Component* c = g.componentAt(i);
        const Kind k = kindOf(*c);
        if (k == Kind::Button) {
            button = true;
            auto* b = static_cast<ui::Button*>(c);
            interactable = b->isInteractable();
            // A disabled button is darkened through its tint, so its own colour still shows: red
            // 0.8 becomes 0.44.
            if (!interactable) d.tint = multiply(d.tint, Color(0.55f, 0.55f, 0.6f, 1));
        } else if (k == Kind::Joystick) {
            auto* j = static_cast<ui::Joystick*>(c);
            d.knobX = j->axisX();
            d.knobY = j->axisY();
        }
    }
    d.pressed = isPressed(&g);
    // The focus mark needs a Button on the object, while the pressed look does not.
    d.focused = button && focused_ == &g;
    d.angle = g.transform().eulerAngles().z;
    if (record_ && note) {
        // What a mask above it lets show (nothing: not drawn).
        SDL_FRect shown = r;
        if (item.clip >= 0) {
            const SDL_Rect& c = clips_[static_cast<size_t>(item.clip)];
            const SDL_FRect cf{static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.w),
                               static_cast<float>(c.h)};
            // Outside the mask the size becomes zero, which leaves the image out of the record. An
            // image from y 90 to 190 under a mask starting at 100 is recorded from 100.
            if (!SDL_IntersectFRect(&r, &cf, &shown)) shown.w = shown.h = 0;
        }
        if (shown.w > 0 && shown.h > 0) {
            record_->addBox(&g, {shown.x, shown.y, shown.w, shown.h}, button, interactable, image->raycastTarget());
            if (e.art->fallback) record_->addArtless(&g, e.sprite);
        }
    }
    // The art's own label is used only when no text child would be drawn over it.
    if (!e.art->label.empty() && !hasTextChild(g)) d.label = &e.art->label;
    painter_.setOpacity(item.alpha);
    painter_.setGrey(art_.greyMaterial(image->material()));
    artPainter_.sprite(*e.art, d);
}

// Draws one interface item; note is false when the dry pass of this frame has already put it in
// the layout record.
void Renderer::drawItem(const Item& item, double time, bool note) {
    switch (item.kind) {
        case Kind::Image:
            drawImage(item, note);
            break;
        case Kind::Text: {
            auto* t = static_cast<ui::Text*>(item.component);
            const SDL_FRect r = canvasRect(t->gameObject());
            // Shapes the painter still holds must be drawn before this text, or they would come
            // out over it.
            painter_.flush();
            const TextFit& fit = text_.draw(keyOf(*t), t->text(), t->richText(), r.x, r.y, r.w, r.h, t->color(),
                                            item.alpha, false, t->minSize());
            // A text a mask cuts (a list's cell half scrolled out) is not looked at.
            bool whole = true;
            if (item.clip >= 0) {
                const SDL_Rect& c = clips_[static_cast<size_t>(item.clip)];
                // One pixel of slack on each side makes up for the mask's rounding to whole
                // pixels.
                whole = r.x >= static_cast<float>(c.x) - 1 && r.y >= static_cast<float>(c.y) - 1 &&
                        r.x + r.w <= static_cast<float>(c.x + c.w) + 1 &&
                        r.y + r.h <= static_cast<float>(c.y + c.h) + 1;
            }
            if (record_ && note && whole && !t->text().empty())
                record_->addText(&t->gameObject(), {r.x, r.y, r.w, r.h}, t->text(), t->minSize(), fit);
            break;
        }
        case Kind::UiFigure: {
            auto* f = static_cast<SkeletonFigure*>(item.component);
            GameObject& g = f->gameObject();
            const SDL_FRect r = canvasRect(g);
            WorldEntry& e = worldEntry(g);
            // The skeleton's name decides the art; the object's name stands in when there is no
            // skeleton data.
            const std::string& name = f->skeletonData() ? f->skeletonData()->name() : g.name();
            if (!e.resolved || e.name != name) {
                e.resolved = true;
                e.name = name;
                e.family = &art_.familyOf(name);
                e.rank = rankOf(name);
                e.form = formOf(name);
                e.banner = art_.exactSprite(name);
            }
            e.lastFrame = frame_;
            // A name that exactly matches a sprite is drawn as that sprite in the node's rect, and
            // no figure is posed.
            if (e.banner) {
                SpriteDraw b;
                b.x = r.x;
                b.y = r.y;
                b.w = r.w;
                b.h = r.h;
                b.tint = f->color();
                b.key = keyOf(*f);
                b.label = &e.banner->label;
                painter_.setOpacity(item.alpha);
                painter_.setGrey(false);
                artPainter_.sprite(*e.banner, b);
                break;
            }
            if (record_ && note && e.family == &art_.defaultFamily()) record_->addArtless(&g, name);
            FigureDraw d;
            // Feet stand centred near the bottom of the rect: one 400 high at y 100 puts them at
            // 480, with a height of 340.
            d.feetX = r.x + r.w / 2;
            d.feetY = r.y + r.h * 0.95f;
            d.height = r.h * 0.85f;
            d.facing = g.transform().facing();
            d.time = time;
            d.family = e.family;
            d.rank = e.rank;
            d.awakened = e.form;
            // The group alpha goes into the tint because opacity is set to 1 for figures: 0.8
            // under a group at 0.5 gives 0.4.
            d.tint = f->color().withAlpha(f->color().a * item.alpha);
            const TrackEntry track = f->animationState().getCurrent(0);
            const std::string* state = track ? &track.animationName() : nullptr;
            if (state != e.state) {
                e.state = state;
                e.pose = state ? poseOf(*state) : Pose::Idle;
            }
            d.pose = e.pose;
            // Every pose wraps here, unlike in drawFigure: 2.5 seconds into a track of 2 gives
            // 0.25.
            d.phase = track && track.duration() > 0 ? std::fmod(track.trackTime() / track.duration(), 1.f) : 0;
            painter_.setOpacity(1);
            painter_.setGrey(false);
            figures_.draw(d);
            break;
        }
        default:
            break;
    }
}

// Marks old entries with a generation that no longer matches, so entryFor resets them when next
// asked. Run every 600 frames: an entry last drawn in frame 100 passes the sweep at 600 and is
// marked at 1200.
void Renderer::sweep() {
    // An entry not drawn for a while starts afresh at its next sight, its room kept.
    for (WorldEntry& e : worldCache_)
        if (e.lastFrame + 600 < frame_) e.generation = ~0u;
    for (ImageEntry& e : imageCache_)
        if (e.lastFrame + 600 < frame_) e.generation = ~0u;
}

}  // namespace plat::desktop

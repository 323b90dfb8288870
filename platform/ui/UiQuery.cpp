/*
 * Resolves a path against the current world and judges the node by its state at that moment;
 * nothing is cached between calls. press() relies on canPress() for the verdict, and both go
 * through find(). The tap itself is sent to a screen point, not to the button, so what lies on top
 * matters.
 */
#include "platform/ui/UiQuery.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace plat::ui {
namespace {

// Empty segments are dropped: "/HomeMenu//btn_start/" yields HomeMenu and btn_start. The pieces
// are views into path, which must outlive them.
void split(std::string_view path, std::vector<std::string_view>& out) {
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view seg = path.substr(0, slash);
        if (!seg.empty()) out.push_back(seg);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
}

// Compares from the last segment upwards; a path longer than the node's ancestry fails when the
// parents run out.
bool matchesUp(const GameObject& g, const std::vector<std::string_view>& segs) {
    const GameObject* at = &g;
    for (size_t i = segs.size(); i-- > 0;) {
        if (!at || at->name() != segs[i]) return false;
        at = at->parent();
    }
    return true;
}

// Depth first, and segs must not be empty. The first active match ends the search, while an
// inactive one is only remembered as a fallback. A node being destroyed hides its whole subtree.
void search(GameObject& g, const std::vector<std::string_view>& segs, GameObject*& active, GameObject*& inactive) {
    if (g.destroying()) return;
    if (g.name() == segs.back() && matchesUp(g, segs)) {
        if (g.activeInHierarchy()) {
            if (!active) active = &g;
        } else if (!inactive) {
            inactive = &g;
        }
    }
    for (int i = 0; i < g.childCount() && !active; ++i) search(*g.child(i), segs, active, inactive);
}

PressResult refuse(std::string_view path, std::string why) {
    return {false, "cannot press '" + std::string(path) + "': " + why};
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const PressResult& r) { return out << (r.pressed ? "pressed" : r.reason); }

GameObject* find(std::string_view path) {
    std::vector<std::string_view> segs;
    split(path, segs);
    World* w = World::currentOrNull();
    if (segs.empty() || !w) return nullptr;
    GameObject *active = nullptr, *inactive = nullptr;
    for (GameObject* root : w->roots()) {
        search(*root, segs, active, inactive);
        if (active) return active;
    }
    return inactive;
}

PressResult press(std::string_view path) {
    PressResult can = canPress(path);
    if (!can) return can;
    // canPress() has just established that the node and its rect exist, hence no null checks.
    auto r = find(path)->rectTransform()->worldRect();
    EventSystem::current().tapNow({r.x + r.width / 2, r.y + r.height / 2});
    return can;
}

// The first failing check gives the reason, so a hidden button is reported as hidden and not as
// covered.
PressResult canPress(std::string_view path) {
    GameObject* g = find(path);
    if (!g) return refuse(path, "no such node");
    auto* button = g->getComponent<Button>();
    if (!button) return refuse(path, "it is not a button");
    if (!g->activeInHierarchy()) return refuse(path, "it is hidden (inactive)");
    if (CanvasGroup::effectiveAlpha(*g) <= 0) return refuse(path, "it is faded out (canvas group alpha 0)");
    if (!button->enabled() || !button->interactable()) return refuse(path, "it is not interactable");
    if (!CanvasGroup::allowsInteraction(*g)) return refuse(path, "a canvas group above it is not interactable");
    if (!CanvasGroup::allowsRaycasts(*g)) return refuse(path, "a canvas group above it lets touches through");
    RectTransform* rt = g->rectTransform();
    if (!rt) return refuse(path, "it has no rect");
    auto r = rt->worldRect();
    const Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
    EventSystem& events = EventSystem::current();
    Graphic* hit = events.raycast(centre);
    if (!hit) return refuse(path, "nothing touchable at its centre (no raycast-target graphic under a canvas)");
    // The graphic hit may be a child such as the label; what counts is whether the object that
    // handles its press is this button.
    GameObject* taker = EventSystem::handlerOf(&hit->gameObject());
    if (taker != g) return refuse(path, "it is covered by '" + hit->gameObject().name() + "'");
    return {true, {}};
}

bool isShown(std::string_view path) {
    GameObject* g = find(path);
    return g && g->activeInHierarchy() && CanvasGroup::effectiveAlpha(*g) > 0;
}

std::optional<std::string> shownText(std::string_view path) {
    GameObject* g = find(path);
    if (!g) return std::nullopt;
    Text* t = g->getComponent<Text>();
    // A Text on the node itself wins over one below it.
    if (!t) t = g->getComponentInChildren<Text>(true);
    if (!t) return std::nullopt;
    return t->text();
}

}  // namespace plat::ui

#pragma once
// The reveal of a hero figure in the menus: the figure is hidden, the hero's show-up voice
// plays, and 0.1 s later the figure appears with its entrance ("IDLEINHOME_START", track 0),
// followed 1.167 s after that by its idle loop ("IDLEINHOME_LOOP", track 1, over the
// entrance's last pose). A new reveal cancels the one running, so quick selection changes end
// on the last hero asked for.
#include "core/CharacterState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/time/Routine.h"

class Charactor;

namespace plat {
class GameObject;
class SkeletonGraphic;
namespace ui {
class CanvasGroup;
}
}  // namespace plat

class AddAnimatorSpine : public plat::Behaviour {
public:
    static constexpr const char* kEntrance = "IDLEINHOME_START";
    static constexpr const char* kLoop = "IDLEINHOME_LOOP";
    static constexpr float kVoiceLead = 0.1f;
    static constexpr float kEntranceLength = 1.167f;

    plat::Ref<plat::SkeletonGraphic> skeleton;
    plat::Ref<plat::ui::CanvasGroup> canvasGroup;
    plat::RoutineHandle running;

    void showAnimator(CharacterState state);
    // Hides the figure (alpha 0), as the screens do before loading the next hero.
    void hide();

    // Registers the menu figure of every hero record that names one and is not registered
    // yet: the entrance and the idle loop.
    static void RegisterFigures(const Charactor& heroes);
    // A menu figure named name under parent (a UI figure, its fader at alpha 0 and this
    // component on it).
    static AddAnimatorSpine& Build(plat::GameObject* parent, const char* name, plat::Vector2 position,
                                   plat::Vector2 size);

private:
    plat::Routine ChangAnimator(CharacterState state);
};

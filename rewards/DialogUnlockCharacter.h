#pragma once
// The full-screen celebration of a hero the player has just obtained: a burst, then the hero's
// figure growing into view with its name and fireworks, until the player confirms. It is one
// persistent overlay held by the dialog manager, outside the dialog stack; it shows and hides
// itself through its canvas group. Callers unlock the hero, write characterStateBuy and call
// Show; a second Show while it runs restarts it for the hero now written.
#include "core/CharacterState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

namespace plat {
class LocalizedLabel;
class ParticleSystem;
class SkeletonGraphic;
namespace ui {
class Button;
class CanvasGroup;
}  // namespace ui
}  // namespace plat

class DialogUnlockCharacter : public plat::Behaviour {
public:
    static constexpr float kBurstDelay = 0.5f;
    static constexpr float kBurstLength = 3.f;
    static constexpr float kGrowTime = 0.2f;
    static constexpr float kFigureScale = 1.5f;

    plat::Ref<plat::ParticleSystem> buyHeroUI;
    plat::Ref<plat::ParticleSystem> particalFireWork;
    plat::Ref<plat::SkeletonGraphic> skeletonGraphic;
    plat::Ref<plat::ui::Button> btn_confirm;
    plat::Ref<plat::LocalizedLabel> txt_mess;
    plat::Ref<plat::GameObject> objectText;
    CharacterState characterStateBuy = CharacterState::None;
    plat::RoutineHandle waiting;
    plat::Ref<plat::ui::CanvasGroup> canvasGroup;

    void Show();
    void Cofirm();
    void SetCharacter(CharacterState state) { characterStateBuy = state; }
    bool isShown() const;

    static void Build(plat::GameObject& root);

protected:
    void onCreate() override;

private:
    plat::Routine WaitingEffect();
    void revealed(int serial);

    int serial_ = 0;  // one per Show: a late figure load or tween of an earlier one is ignored
    bool bound_ = false;
};

#pragma once
// The three one-fight boosts a fight's dialog offers, one rewarded video each: +30% attack
// (type 1), +30% hit points (type 2) and full power (type 3). Each is a run-state flag that
// the next fight of its mode takes and clears; a boost taken and not used stays taken. Shared
// by the story level dialog and the versus boost dialog, which differ only by their flags.
#include <array>

#include "platform/app/Statics.h"
#include "platform/core/Ref.h"

namespace plat {
class GameObject;
namespace ui {
class Button;
}
}  // namespace plat

class FightBoosts {
public:
    using Flags = std::array<plat::ProcessStatic<bool>*, 3>;

    Flags flags{};
    std::array<plat::Ref<plat::ui::Button>, 3> buttons;
    std::array<plat::Ref<plat::GameObject>, 3> marks;

    // The boost of each button as its flag says: taken (mark shown, button not interactable)
    // or offered.
    void refresh() const;
    // Sets the flag of type; other types do nothing.
    void push(int type) const;
    // One rewarded video for type: earned, the flag is set and the boost shows taken (also
    // when the dialog went away meanwhile); no video, the not-loaded message.
    void watch(int type) const;
    // The three buttons (with their taken marks) in a row at y under parent.
    void build(plat::GameObject* parent, float y);

private:
    void showTaken(int type) const;
};

#pragma once
// Alpha and input rules for a whole subtree: the alphas of nested groups multiply; a child is
// interactable only while every group above it is, and is hit by touches only while every
// group above it blocks input (blocksRaycasts). Alpha does not change what touches hit: an
// invisible group that blocks input still covers what lies below it.
#include "platform/core/Component.h"

namespace plat {
class GameObject;
}

namespace plat::ui {

class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    // Clamped to [0, 1].
    void setAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }

    // Over the object and its ancestors (enabled groups only).
    static float effectiveAlpha(const GameObject& object);
    static bool allowsInteraction(const GameObject& object);
    static bool allowsRaycasts(const GameObject& object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace plat::ui

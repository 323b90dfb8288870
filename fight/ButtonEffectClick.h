#pragma once
// A short punch of a button's image when it is clicked: up to 1.2 times its resting scale in
// 0.1 s and back in 0.1 s. The resting scale is measured before the first frame.
#include "platform/core/Behaviour.h"
#include "platform/core/PointerEvent.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"

class ButtonEffectClick : public plat::Behaviour {
public:
    ButtonEffectClick() = default;
    explicit ButtonEffectClick(plat::Transform* image) : imageScale(image) {}

    plat::Ref<plat::Transform> imageScale;
    plat::Vector3 defaultScale = plat::Vector3::one();
    plat::Vector3 scale = plat::Vector3::one();

    virtual void OnPointerClick(const plat::PointerEvent& eventData);

protected:
    void onStart() override;
    void onPointerClick(const plat::PointerEvent& e) override { OnPointerClick(e); }
};

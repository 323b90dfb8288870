#pragma once
// A button's image grows to 1.2 times its resting scale while the pointer is over it. The
// resting scale is measured before the first frame.
#include "platform/core/Behaviour.h"
#include "platform/core/PointerEvent.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"

class ButtonEffectEnter : public plat::Behaviour {
public:
    ButtonEffectEnter() = default;
    explicit ButtonEffectEnter(plat::Transform* image) : imageScale(image) {}

    plat::Ref<plat::Transform> imageScale;
    plat::Vector3 defaultScale = plat::Vector3::one();
    plat::Vector3 scale = plat::Vector3::one();

    virtual void OnPointerEnter(const plat::PointerEvent& eventData);
    virtual void OnPointerExit(const plat::PointerEvent& eventData);

protected:
    void onStart() override;
    void onPointerEnter(const plat::PointerEvent& e) override { OnPointerEnter(e); }
    void onPointerExit(const plat::PointerEvent& e) override { OnPointerExit(e); }
};

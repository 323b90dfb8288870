#pragma once
// The component on every background: scrolls its layers' textures with the main camera's
// horizontal position (offset x = camera x / 1000 * layer speed). Layers go back to offset
// zero whenever the background is activated, deactivated or destroyed. Without a camera it
// does no per-frame work.
#include <vector>

#include "fight/LayerBackground.h"
#include "platform/app/Statics.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace Base {

class BaseBackground : public plat::Behaviour {
public:
    using CameraLookup = plat::Transform* (*)();

    std::vector<LayerBackground> layerBackgrounds;

    // The main camera's transform, or null: by default the active object tagged "MainCamera".
    static plat::Transform* findMainCamera();
    // Points the camera lookup elsewhere; null goes back to the tag.
    static void setCameraLookup(CameraLookup lookup) { cameraLookup_ = lookup; }

protected:
    void onEnable() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void ResetLayers();

    plat::Ref<plat::Transform> _cameraTransform;
    static inline plat::ProcessStatic<CameraLookup> cameraLookup_{nullptr};
};

}  // namespace Base

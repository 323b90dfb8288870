/*
 * Scrolls the layers by writing texture offsets computed from the camera's x. The camera is looked
 * up on activation and kept through a ref, so update does no searching, and a camera that appears
 * later is picked up at the next activation.
 */
#include "fight/BaseBackground.h"

#include "platform/core/GameObject.h"

namespace Base {

plat::Transform* BaseBackground::findMainCamera() {
    if (CameraLookup lookup = cameraLookup_.get()) return lookup();
    plat::GameObject* camera = plat::GameObject::findWithTag("MainCamera");
    return camera ? &camera->transform() : nullptr;
}

void BaseBackground::onEnable() {
    ResetLayers();
    if (plat::Transform* camera = findMainCamera()) _cameraTransform = camera;
}

void BaseBackground::update() {
    plat::Transform* camera = _cameraTransform.get();
    if (!camera) return;
    const float x = camera->position().x;
    // Computed from the camera's absolute position, so no error builds up: x = 50 at speed 2 gives
    // an offset of 0.1.
    for (auto& layer : layerBackgrounds) layer.layer.mainTextureOffset = {x / 1000.f * layer.speed, 0.f};
}

void BaseBackground::onDisable() { ResetLayers(); }

void BaseBackground::onDestroy() { ResetLayers(); }

void BaseBackground::ResetLayers() {
    for (auto& layer : layerBackgrounds) layer.layer.mainTextureOffset = {0.f, 0.f};
}

}  // namespace Base

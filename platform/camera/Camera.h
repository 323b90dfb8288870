#pragma once
// A 2D orthographic camera: its object's position is the view centre, the orthographic size
// its half-height in world units. The rig components on the same object (CameraFollow,
// CameraCinematics, CameraShake) move it in the late-update phase, in that order.
#include <cstddef>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Vector2.h"

namespace plat {

class CameraCinematics;
class CameraFollow;
class CameraShake;

class Camera : public Component {
public:
    float orthographicSize() const { return size_; }
    void setOrthographicSize(float size) { size_ = size; }
    // The view centre without the shake offset of the last frame.
    Vector2 basePosition() const;

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class CameraSystem;
    // What the rig last wrote, so the view centre comes back exactly (no float drift) unless
    // something else moved the camera since.
    void place(Vector2 base, Vector2 shake);

    float size_ = 5;
    Vector2 appliedShake_{};
    Vector2 base_{};
    Vector2 written_{};
    bool placed_ = false;
    size_t slot_ = 0;
    bool registered_ = false;
    // The rig components the system steps every frame.
    GameObject::ComponentCache<CameraFollow> follow_;
    GameObject::ComponentCache<CameraCinematics> cinematics_;
    GameObject::ComponentCache<CameraShake> shake_;
};

}  // namespace plat

#pragma once
// Position, rotation and scale relative to the parent. 2D rules: rotation is about z, and the
// sign of the local x scale is the facing (negative faces left).
#include "platform/core/Component.h"
#include "platform/core/Vector3.h"

namespace plat {

class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vector3 p) { localPosition_ = p; }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 s) { localScale_ = s; }
    // Degrees.
    Vector3 localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(Vector3 e) { localEuler_ = e; }

    Vector3 position() const;
    void setPosition(Vector3 world);
    Vector3 eulerAngles() const;
    void setEulerAngles(Vector3 world);
    Vector3 lossyScale() const;

    Vector3 transformPoint(Vector3 local) const;
    // transformPoint(local), lossyScale() and eulerAngles().z from one walk up the parents:
    // the same values, bit for bit.
    struct Pose {
        Vector3 point;
        Vector3 scale;
        float angleZ;
    };
    Pose worldPose(Vector3 local) const;
    Vector3 inverseTransformPoint(Vector3 world) const;
    // The world x direction this object faces: +1 or -1 from the lossy x scale.
    float facing() const { return lossyScale().x < 0 ? -1.f : 1.f; }

    Transform* parent() const;
    int childCount() const;
    Transform* child(int index) const;
    Transform* find(std::string_view path) const;

    void translate(Vector3 delta) { setPosition(position() + delta); }

private:
    // Up to this many transforms, from this one up, are walked with a fixed array; a deeper
    // chain goes on through the parent's own call.
    static constexpr int kChain = 16;
    const Transform* up() const;

    Vector3 localPosition_{};
    Vector3 localScale_{1, 1, 1};
    Vector3 localEuler_{};
};

}  // namespace plat

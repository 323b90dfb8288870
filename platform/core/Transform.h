#pragma once
// Position, rotation and scale relative to the parent. 2D rules: rotation is about z, and the
// sign of the local x scale is the facing (negative faces left).
//
// The world values (position, lossy scale, world angle, the last world pose asked for) are kept
// once computed, until this transform or one above it changes or it moves under another parent:
// a change marks the kept values stale down the tree. A kept value is the one computing it anew
// would give, bit for bit: it is computed by the same operations in the same order, and writing
// a local value equal to the one held (bit for bit) changes nothing.
#include <cstdint>
#include <cstring>

#include "platform/core/Component.h"
#include "platform/core/Vector3.h"

namespace plat {

class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vector3 p) { assign(localPosition_, p); }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 s) { assign(localScale_, s); }
    // Degrees.
    Vector3 localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(Vector3 e) { assign(localEuler_, e); }

    Vector3 position() const { return (kept_ & kPosition) ? worldPosition_ : computePosition(); }
    void setPosition(Vector3 world);
    Vector3 eulerAngles() const {
        return {localEuler_.x, localEuler_.y, (kept_ & kAngle) ? worldAngle_ : computeAngle()};
    }
    void setEulerAngles(Vector3 world);
    Vector3 lossyScale() const { return (kept_ & kScale) ? worldScale_ : computeScale(); }

    Vector3 transformPoint(Vector3 local) const;
    // transformPoint(local), lossyScale() and eulerAngles().z from one walk up the parents:
    // the same values, bit for bit.
    struct Pose {
        Vector3 point;
        Vector3 scale;
        float angleZ;
    };
    Pose worldPose(Vector3 local) const;
    // A number naming the world pose this transform keeps for `local` (each pose it computes
    // gets a new one), or 0 when it keeps none for it: who keeps what it derived from a pose can
    // tell by it that the pose still holds.
    uint32_t keptPose(Vector3 local) const {
        return (kept_ & kPose) && std::memcmp(&poseLocal_, &local, sizeof local) == 0 ? poseSerial_ : 0;
    }
    Vector3 inverseTransformPoint(Vector3 world) const;
    // The world x direction this object faces: +1 or -1 from the lossy x scale.
    float facing() const { return lossyScale().x < 0 ? -1.f : 1.f; }

    Transform* parent() const;
    int childCount() const;
    Transform* child(int index) const;
    Transform* find(std::string_view path) const;

    void translate(Vector3 delta) { setPosition(position() + delta); }

private:
    friend class GameObject;  // moving under another parent marks the kept values stale

    // Which world values are kept (bits of kept_). Any bit set marks this transform as one a
    // change above must reach; every transform above a marked one is marked too, so marking
    // stale stops at a transform that keeps nothing.
    static constexpr uint8_t kPosition = 1, kScale = 2, kAngle = 4, kPose = 8, kBelow = 16;

    void assign(Vector3& field, Vector3 value) {
        if (std::memcmp(&field, &value, sizeof value) == 0) return;
        field = value;
        if (kept_) dropKept();
    }
    // Marks this transform's kept values, and those of every transform below it, stale.
    void dropKept();
    // Records that `bit` is kept here, marking the transforms above.
    void keep(uint8_t bit) const;
    const Transform* up() const;
    Vector3 computePosition() const;
    float computeAngle() const;
    Vector3 computeScale() const;
    Vector3 walkPoint(Vector3 local) const;

    Vector3 localPosition_{};
    Vector3 localScale_{1, 1, 1};
    Vector3 localEuler_{};

    mutable uint8_t kept_ = 0;
    mutable uint32_t poseSerial_ = 0;
    mutable float worldAngle_ = 0;
    mutable Vector3 worldPosition_{};
    mutable Vector3 worldScale_{};
    mutable Vector3 poseLocal_{};
    mutable Pose pose_{};
};

}  // namespace plat

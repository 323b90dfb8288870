#include "platform/core/Transform.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics2d/Shape2D.h"
#include "platform/testing/ProcessRestart.h"

namespace {

using plat::Transform;
using plat::Vector3;

// The world values as defined: each parent applied in turn, the scale and the angle taken from
// the parent's own world values.
Vector3 definedScale(const Transform& t) {
    const Transform* p = t.parent();
    return p ? Vector3::scale(definedScale(*p), t.localScale()) : t.localScale();
}
float definedAngle(const Transform& t) {
    const Transform* p = t.parent();
    return p ? t.localEulerAngles().z + definedAngle(*p) : t.localEulerAngles().z;
}

uint32_t bits(float f) { return std::bit_cast<uint32_t>(f); }

void expectSameBits(Vector3 a, Vector3 b) {
    EXPECT_EQ(bits(a.x), bits(b.x));
    EXPECT_EQ(bits(a.y), bits(b.y));
    EXPECT_EQ(bits(a.z), bits(b.z));
}

class WorldPose : public ::testing::Test {
protected:
    plat::testing::TestProcess process;

    // A chain of the given depth with scales, angles and offsets whose products and sums
    // round differently in another order.
    Transform& chain(int depth) {
        plat::GameObject* g = nullptr;
        for (int i = 0; i < depth; ++i) {
            g = plat::GameObject::create("link", g);
            Transform& t = g->transform();
            const float f = static_cast<float>(i + 1);
            t.setLocalPosition({0.1f * f, -0.37f * f, 0.01f});
            t.setLocalScale({1.1f + 0.013f * f, i % 3 == 0 ? -0.7f : 1.3f, 1});
            t.setLocalEulerAngles({0, 0, i % 2 == 0 ? 17.3f * f : 0.f});
        }
        return g->transform();
    }
};

// The scale, the angle and a point through the parents come out bit for bit as defined,
// whether the chain fits the walk's fixed array or goes past it.
TEST_F(WorldPose, MatchesTheDefinitionBitForBit) {
    for (int depth : {1, 2, 5, 16, 17, 40}) {
        SCOPED_TRACE(depth);
        const Transform& t = chain(depth);
        const Vector3 local{0.25f, -1.5f, 0};
        const Transform::Pose pose = t.worldPose(local);
        expectSameBits(pose.scale, definedScale(t));
        expectSameBits(t.lossyScale(), definedScale(t));
        EXPECT_EQ(bits(pose.angleZ), bits(definedAngle(t)));
        EXPECT_EQ(bits(t.eulerAngles().z), bits(definedAngle(t)));
        expectSameBits(pose.point, t.transformPoint(local));
    }
}

// A box's angle of either zero is what cos and sin give for it.
TEST_F(WorldPose, ABoxAtAZeroAngleHasTheCosineAndSineOfIt) {
    for (float zero : {0.f, -0.f}) {
        Transform& t = plat::GameObject::create("box")->transform();
        t.setLocalEulerAngles({0, 0, zero});
        const plat::Shape2D s = plat::Shape2D::box(t, {0, 0}, {1, 1});
        const float r = zero * std::numbers::pi_v<float> / 180.f;
        EXPECT_EQ(bits(s.cosAngle), bits(std::cos(r)));
        EXPECT_EQ(bits(s.sinAngle), bits(std::sin(r)));
    }
}

}  // namespace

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

// Kept world values against fresh ones. A tree is asked for every world value, then changed
// one way, then asked again: each answer must be the one a new tree with the same local values
// and parents gives at its first asking, bit for bit.
class KeptWorldValues : public WorldPose {
protected:
    // root - a - b - c, and a - d - e: a branch beside the chain.
    static constexpr int kNodes = 6;
    static constexpr int kParents[kNodes] = {-1, 0, 1, 2, 1, 4};

    struct Tree {
        std::vector<plat::GameObject*> nodes;
        Transform& at(int i) const { return nodes[static_cast<size_t>(i)]->transform(); }
        int parentOf(int i) const {
            const plat::GameObject* p = nodes[static_cast<size_t>(i)]->parent();
            for (int j = 0; j < kNodes; ++j)
                if (nodes[static_cast<size_t>(j)] == p) return j;
            return -1;
        }
    };

    Tree build() {
        Tree tree;
        for (int i = 0; i < kNodes; ++i) {
            plat::GameObject* parent = kParents[i] < 0 ? nullptr : tree.nodes[static_cast<size_t>(kParents[i])];
            tree.nodes.push_back(plat::GameObject::create("node", parent));
            Transform& t = tree.at(i);
            const float f = static_cast<float>(i + 1);
            t.setLocalPosition({0.3f * f, -0.11f * f, 0});
            t.setLocalScale({i % 2 == 0 ? 1.07f : -0.93f, 1.01f + 0.02f * f, 1});
            t.setLocalEulerAngles({0, 0, i % 3 == 1 ? 0.f : 11.7f * f});
        }
        return tree;
    }

    // A new tree with the same parents and local values as `tree` now.
    Tree twin(const Tree& tree) {
        Tree fresh;
        for (int i = 0; i < kNodes; ++i) fresh.nodes.push_back(plat::GameObject::create("twin"));
        for (int i = 0; i < kNodes; ++i) {
            const int p = tree.parentOf(i);
            if (p >= 0) fresh.nodes[static_cast<size_t>(i)]->setParent(fresh.nodes[static_cast<size_t>(p)], false);
        }
        for (int i = 0; i < kNodes; ++i) {
            fresh.at(i).setLocalPosition(tree.at(i).localPosition());
            fresh.at(i).setLocalScale(tree.at(i).localScale());
            fresh.at(i).setLocalEulerAngles(tree.at(i).localEulerAngles());
        }
        return fresh;
    }

    static void askAll(const Tree& tree) {
        for (int i = 0; i < kNodes; ++i) {
            const Transform& t = tree.at(i);
            t.position();
            t.lossyScale();
            t.eulerAngles();
            t.worldPose({0.5f, 1.5f, 0});
        }
    }

    void expectAsFresh(const Tree& tree) {
        const Tree fresh = twin(tree);
        for (int i = 0; i < kNodes; ++i) {
            SCOPED_TRACE(i);
            const Transform& kept = tree.at(i);
            const Transform& anew = fresh.at(i);
            expectSameBits(kept.position(), anew.position());
            expectSameBits(kept.lossyScale(), anew.lossyScale());
            expectSameBits(kept.lossyScale(), definedScale(kept));
            EXPECT_EQ(bits(kept.eulerAngles().z), bits(anew.eulerAngles().z));
            EXPECT_EQ(bits(kept.eulerAngles().z), bits(definedAngle(kept)));
            EXPECT_EQ(kept.facing(), anew.facing());
            // The pose asked before, and one at another point.
            for (Vector3 local : {Vector3{0.5f, 1.5f, 0}, Vector3{-2.f, 0.25f, 0}}) {
                const Transform::Pose a = kept.worldPose(local), b = anew.worldPose(local);
                expectSameBits(a.point, b.point);
                expectSameBits(a.point, kept.transformPoint(local));
                expectSameBits(a.scale, b.scale);
                EXPECT_EQ(bits(a.angleZ), bits(b.angleZ));
            }
        }
        for (plat::GameObject* g : fresh.nodes)
            if (!g->parent()) plat::destroy(g);
    }
};

TEST_F(KeptWorldValues, FollowEveryChangeAboveThem) {
    struct Change {
        const char* what;
        void (*apply)(Tree&);
    };
    const Change changes[] = {
        {"nothing", [](Tree&) {}},
        {"the root moves",
         [](Tree& t) {
             t.at(0).setLocalPosition({4.1f, 0.7f, 0});
         }},
        {"the root turns",
         [](Tree& t) {
             t.at(0).setLocalEulerAngles({0, 0, -33.3f});
         }},
        {"the root flips",
         [](Tree& t) {
             t.at(0).setLocalScale({-1.07f, 1.f, 1});
         }},
        {"a middle part turns",
         [](Tree& t) {
             t.at(1).setLocalEulerAngles({0, 0, 71.f});
         }},
        {"a middle part scales",
         [](Tree& t) {
             t.at(2).setLocalScale({0.5f, 2.25f, 1});
         }},
        {"a leaf moves in world space",
         [](Tree& t) {
             t.at(3).setPosition({-1.3f, 2.9f, 0});
         }},
        {"a branch turns in world space",
         [](Tree& t) {
             t.at(4).setEulerAngles({0, 0, 5.5f});
         }},
        {"a part is placed where it is", [](Tree& t) { t.at(2).setLocalPosition(t.at(2).localPosition()); }},
        {"an angle of zero changes sign",
         [](Tree& t) {
             t.at(1).setLocalEulerAngles({0, 0, -0.f});
         }},
        {"the branch moves under the chain's end", [](Tree& t) { t.nodes[4]->setParent(t.nodes[3], false); }},
        {"the chain's end moves under the branch, staying in place",
         [](Tree& t) { t.nodes[3]->setParent(t.nodes[5], true); }},
        {"a part becomes a root", [](Tree& t) { t.nodes[2]->setParent(nullptr, true); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        Tree tree = build();
        askAll(tree);
        change.apply(tree);
        expectAsFresh(tree);
        // A second change after the first answers were kept.
        tree.at(1).setLocalPosition({-0.6f, 0.45f, 0});
        expectAsFresh(tree);
    }
}

// Kept values of a part asked through a deep chain follow a change at its root.
TEST_F(KeptWorldValues, FollowAChangeFarAbove) {
    Transform& leaf = chain(40);
    plat::GameObject* root = &leaf.gameObject();
    while (root->parent()) root = root->parent();
    const Vector3 before = leaf.position();
    root->transform().setLocalPosition({9, 9, 0});
    EXPECT_NE(bits(leaf.position().x), bits(before.x));
    expectSameBits(leaf.position(), leaf.parent()->transformPoint(leaf.localPosition()));
    expectSameBits(leaf.lossyScale(), definedScale(leaf));
}

}  // namespace

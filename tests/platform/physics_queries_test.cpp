#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/testing/ProcessRestart.h"

namespace {

using plat::LayerMask;
using plat::Vector2;

// A: box 2x2 at (5, 0), layer 8.  B: circle r 1 at (10, 0), layer 9.
// C: box 2x2 at (0, 5) turned 45°, layer 8.  M: circle r 0.5 offset (2, 0) on an object at
// (0, -5) facing left, layer 10.  Off: a box at (15, 0) on an inactive object.
class Queries : public ::testing::Test {
protected:
    plat::testing::TestProcess process;

    plat::GameObject* make(const char* name, plat::Vector3 at, int layer) {
        plat::GameObject* g = plat::GameObject::create(name);
        g->transform().setPosition(at);
        g->setLayer(layer);
        return g;
    }
    void SetUp() override {
        make("A", {5, 0}, 8)->addComponent<plat::BoxCollider2D>(Vector2{2, 2});
        make("B", {10, 0}, 9)->addComponent<plat::CircleCollider2D>(1.f);
        plat::GameObject* c = make("C", {0, 5}, 8);
        c->transform().setLocalEulerAngles({0, 0, 45});
        c->addComponent<plat::BoxCollider2D>(Vector2{2, 2});
        plat::GameObject* m = make("M", {0, -5}, 10);
        m->transform().setLocalScale({-1, 1, 1});
        m->addComponent<plat::CircleCollider2D>(0.5f, Vector2{2, 0});
        plat::GameObject* off = make("Off", {15, 0}, 8);
        off->addComponent<plat::BoxCollider2D>(Vector2{2, 2});
        off->setActive(false);
    }
};

struct LineCase {
    Vector2 from, to;
    LayerMask mask;
    const char* hit;  // null: nothing
    Vector2 point, normal;
    float fraction;
};

TEST_F(Queries, LinecastFindsTheFirstColliderOnTheMask) {
    const float s = std::sqrt(0.5f);
    const LineCase cases[] = {
        {{0, 0}, {20, 0}, LayerMask::all(), "A", {4, 0}, {-1, 0}, 0.2f},
        {{0, 0}, {20, 0}, LayerMask::of(9), "B", {9, 0}, {-1, 0}, 0.45f},
        {{20, 0}, {0, 0}, LayerMask::all(), "B", {11, 0}, {1, 0}, 0.45f},  // the inactive box at 15 is skipped
        {{0, 0}, {3, 0}, LayerMask::all(), nullptr, {}, {}, 0},
        {{0, 0}, {4, 0}, LayerMask::all(), "A", {4, 0}, {-1, 0}, 1},   // ends on the face
        {{5, 0}, {20, 0}, LayerMask::all(), "A", {5, 0}, {-1, 0}, 0},  // starts inside
        {{0, 0}, {20, 0}, LayerMask::of(10), nullptr, {}, {}, 0},
        {{-5, 5.5f},
         {5, 5.5f},
         LayerMask::all(),
         "C",
         {0.5f - std::sqrt(2.f), 5.5f},
         {-s, s},
         (5.5f - std::sqrt(2.f)) / 10},
        {{-2, -10}, {-2, 0}, LayerMask::all(), "M", {-2, -5.5f}, {0, -1}, 0.45f},  // the mirrored offset
        {{2, -10}, {2, 0}, LayerMask::all(), nullptr, {}, {}, 0},
    };
    for (const auto& c : cases) {
        const std::string label = std::to_string(c.from.x) + "," + std::to_string(c.from.y) + " -> " +
                                  std::to_string(c.to.x) + "," + std::to_string(c.to.y);
        plat::RaycastHit2D hit = plat::Physics2D::linecast(c.from, c.to, c.mask);
        if (!c.hit) {
            EXPECT_FALSE(hit) << label;
            continue;
        }
        ASSERT_TRUE(hit) << label;
        EXPECT_EQ(hit.collider->gameObject().name(), c.hit) << label;
        EXPECT_NEAR(hit.point.x, c.point.x, 1e-4) << label;
        EXPECT_NEAR(hit.point.y, c.point.y, 1e-4) << label;
        EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4) << label;
        EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4) << label;
        EXPECT_NEAR(hit.fraction, c.fraction, 1e-4) << label;
        EXPECT_NEAR(hit.distance, (c.point - c.from).magnitude(), 1e-4) << label;
    }
}

struct CircleCase {
    Vector2 center;
    float radius;
    LayerMask mask;
    const char* hit;
};

TEST_F(Queries, OverlapCircleFindsAColliderTouchingTheCircle) {
    const CircleCase cases[] = {
        {{7, 0}, 1, LayerMask::all(), "A"},         // touches A's right face
        {{7.5f, 0}, 1, LayerMask::all(), nullptr},  // in the gap between A and B
        {{8, 0}, 1.2f, LayerMask::all(), "B"},
        {{8, 0}, 1.2f, LayerMask::of(8), nullptr},
        {{7.5f, 0}, 5, LayerMask::all(), "A"},  // both: the lower id
        {{7.5f, 0}, 5, LayerMask::of(9), "B"},
        {{1.2f, 6.2f}, 0.1f, LayerMask::all(), nullptr},  // inside C's bounds, outside the turned box
        {{0, 6.3f}, 0.1f, LayerMask::all(), "C"},
        {{-2, -5}, 0.1f, LayerMask::all(), "M"},
        {{2, -5}, 0.1f, LayerMask::all(), nullptr},
        {{15, 0}, 2, LayerMask::all(), nullptr},  // inactive
    };
    for (const auto& c : cases) {
        plat::Collider2D* found = plat::Physics2D::overlapCircle(c.center, c.radius, c.mask);
        const std::string label =
            std::to_string(c.center.x) + "," + std::to_string(c.center.y) + " r " + std::to_string(c.radius);
        if (!c.hit) {
            EXPECT_EQ(found, nullptr) << label;
        } else {
            ASSERT_NE(found, nullptr) << label;
            EXPECT_EQ(found->gameObject().name(), c.hit) << label;
        }
    }
}

// The shape a collider keeps follows every change that moves it: of its transform, of a parent,
// of its own offset and size or radius. Each time it is the shape computed anew.
TEST_F(Queries, AKeptShapeFollowsWhatPlacesIt) {
    plat::GameObject* parent = make("Parent", {1, 1}, 8);
    plat::GameObject* child = plat::GameObject::create("Child", parent);
    child->transform().setLocalPosition({0.5f, 0.25f, 0});
    auto& box = child->addComponent<plat::BoxCollider2D>(Vector2{2, 1}, Vector2{0.3f, 0});
    // The ball on an object of its own below: one collider to a transform, as the game has them.
    plat::GameObject* below = plat::GameObject::create("Below", child);
    below->transform().setLocalEulerAngles({0, 0, -12});
    auto& ball = below->addComponent<plat::CircleCollider2D>(0.75f, Vector2{-0.4f, 0.1f});
    struct Change {
        const char* what;
        void (*apply)(plat::GameObject&, plat::BoxCollider2D&, plat::CircleCollider2D&);
    };
    const Change changes[] = {
        {"nothing", [](plat::GameObject&, plat::BoxCollider2D&, plat::CircleCollider2D&) {}},
        {"the parent moves",
         [](plat::GameObject& c, plat::BoxCollider2D&, plat::CircleCollider2D&) {
             c.parent()->transform().setLocalPosition({-3, 2, 0});
         }},
        {"the parent turns",
         [](plat::GameObject& c, plat::BoxCollider2D&, plat::CircleCollider2D&) {
             c.parent()->transform().setLocalEulerAngles({0, 0, 30});
         }},
        {"the object flips",
         [](plat::GameObject& c, plat::BoxCollider2D&, plat::CircleCollider2D&) {
             c.transform().setLocalScale({-1.5f, 1, 1});
         }},
        {"the offsets change",
         [](plat::GameObject&, plat::BoxCollider2D& b, plat::CircleCollider2D& r) {
             b.setOffset({1, 1});
             r.setOffset({0.3f, 0});
         }},
        {"the box grows",
         [](plat::GameObject&, plat::BoxCollider2D& b, plat::CircleCollider2D&) {
             b.setSize({4, 3});
         }},
        {"the ball grows", [](plat::GameObject&, plat::BoxCollider2D&, plat::CircleCollider2D& r) { r.setRadius(2); }},
        {"the object moves under another parent",
         [](plat::GameObject& c, plat::BoxCollider2D&, plat::CircleCollider2D&) {
             plat::GameObject* other = plat::GameObject::create("Other");
             other->transform().setLocalPosition({7, -1, 0});
             c.setParent(other, false);
         }},
    };
    // The kept shapes are read before the fresh ones: computing a fresh one asks the transform for
    // a pose, which would make the kept one be made again.
    auto expectAsComputed = [](plat::Shape2D fresh, const plat::Collider2D::Placed& kept) {
        EXPECT_EQ(kept.shape.center, fresh.center);
        EXPECT_EQ(kept.shape.halfSize, fresh.halfSize);
        EXPECT_EQ(kept.shape.radius, fresh.radius);
        EXPECT_EQ(kept.shape.cosAngle, fresh.cosAngle);
        EXPECT_EQ(kept.shape.sinAngle, fresh.sinAngle);
        EXPECT_EQ(kept.bounds.min, fresh.bounds().min);
        EXPECT_EQ(kept.bounds.max, fresh.bounds().max);
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        box.placed();
        ball.placed();
        change.apply(*child, box, ball);
        const plat::Collider2D::Placed keptBox = box.placed(), keptBall = ball.placed();
        expectAsComputed(box.worldShape(), keptBox);
        expectAsComputed(ball.worldShape(), keptBall);
        EXPECT_EQ(plat::Physics2D::overlapCircle(box.placed().shape.center, 0.01f, LayerMask::of(0)), &box);
    }
}

}  // namespace

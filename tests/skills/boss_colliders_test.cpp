// The chapter-13 bosses' pooled templates: the skill-1 bullets carry the plain damage collider
// (whose impact is the shared spark), the skill objects the boss's own.
#include <gtest/gtest.h>

#include "fight/physics/Cam13Boss1Physic.h"
#include "fight/physics/Cam13Boss2Physic.h"
#include "fight/physics/DefaultPhysic.h"
#include "fight/poolers/Cam13Boss1Pooler.h"
#include "fight/poolers/Cam13Boss2Pooler.h"
#include "tests/skills/SkillFixture.h"

namespace {

using namespace Base::Physics;
using namespace Base::Physics_Creep;
using namespace Base::Pooler_Creep;

// The test loads each boss's pooler, takes one object from its skill-1 pool and one from its
// skill-2 pool, and looks at which collider components they carry. The checks sit in
// expectColliders, written once for a pooler type and its family collider.
class BossColliders : public skilltest::SkillFixture {};

// LoadData runs before either pool is asked for an object. A failed ASSERT leaves just this
// function, so the second boss is still checked, and the trace tells which boss failed.
template <class Owner, class Family>
void expectColliders(const char* what) {
    SCOPED_TRACE(what);
    Owner* owner = Owner::Instance();
    ASSERT_NE(owner, nullptr);
    owner->LoadData();
    plat::GameObject* bullet = owner->skill1Pooler.GetPooledObject().get();
    ASSERT_NE(bullet, nullptr);
    EXPECT_NE(bullet->template getComponent<DefaultPhysic>(), nullptr);
    EXPECT_EQ(bullet->template getComponent<Family>(), nullptr) << "no family impact on skill-1 hits";
    plat::GameObject* shot = owner->skill2Pooler.GetPooledObject().get();
    ASSERT_NE(shot, nullptr);
    EXPECT_NE(shot->template getComponent<Family>(), nullptr);
}

TEST_F(BossColliders, SkillOneBulletsCarryThePlainColliderAndSkillObjectsTheBosss) {
    expectColliders<Cam13Boss1Pooler, Cam13Boss1Physic>("Cam13Boss1");
    expectColliders<Cam13Boss2Pooler, Cam13Boss2Physic>("Cam13Boss2");
}

}  // namespace

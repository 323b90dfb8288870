// The fight camera: the presets of the skill cinematics, overlapping casts, an end for a
// target that is not listed, knock-downs during the end, and the pause rule of Motion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fight/EffectCatalogue.h"
#include "fight/FightFixture.h"
#include "fight/ObjectPoolerManager.h"
#include "platform/camera/CameraSystem.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/time/Engine.h"

namespace {

using Base::GameState;
using Base::ViewCameraState;
using fighttest::FightFixture;
using Other::PoolerManager::ObjectPoolerManager;

// Adds to the shared fight scene what a cinematic touches outside the camera: the pooled cinematic
// effects and a fog image. The tests then call ZoomIn and ZoomOut on the hub directly and read the
// result from the camera's call log, the phase and the animator speeds.
class Cinematics : public FightFixture {
protected:
    // activeCinematicEffects() goes straight through the manager to its effectCinematicPooler, so
    // the catalogue has to be registered before any test body runs.
    void processStarted(plat::Engine&) override { EffectCatalogue::registerAll(); }
    void configure() override {
        // The fog image sits in a group that starts inactive. The image can therefore be active
        // itself and still not be visible, which is why the tests read activeInHierarchy and not
        // activeSelf.
        plat::GameObject* group = plat::GameObject::createUI("FogGroup");
        hub->fog = &plat::GameObject::createUI("img_fog", group)->addComponent<plat::ui::Image>();
        group->setActive(false);
    }
    plat::CameraSystem& cameraLog() { return engine().system<plat::CameraSystem>(); }
    // Hidden copies stay in the pool's list, so only the active ones count. Callers compare two
    // readings, because an effect shown by an earlier cast may still be active.
    int activeCinematicEffects() {
        ObjectPoolerManager* pools = ObjectPoolerManager::Instance();
        int n = 0;
        for (const auto& copy : pools->effectCinematicPooler.get()->pooledObjects())
            if (copy && copy->activeSelf()) ++n;
        return n;
    }
};

TEST_F(Cinematics, EachPresetShakesZoomsAndReturnsByItsOwnValues) {
    // The three strings are fragments of logged camera lines, not whole lines: some rows give
    // every value and others only the leading ones. A row passes when exactly one logged line
    // contains its fragment.
    struct Case {
        ViewCameraState preset;
        const char* shake;    // empty: none
        const char* target;   // the cinematic target line
        const char* returns;  // the return line
        bool effect;
    };
    // The last row casts 7, a value outside the named presets. It expects no shake but the same
    // zoom of 1.42857 as Normal, with the quick return and the effect. Active is the one row with
    // a slow return (0.5) and without a pooled effect.
    const std::vector<Case> cases = {
        {ViewCameraState::Near, "shake time=0.75 strength=(0.25, 0.25) vibrato=26 randomness=0.1 smoothness=0.1",
         "in=0.4 hold=0.75 zoom=2 ease=OutQuad", "cinematic.return duration=0.1 ease=InQuad", true},
        {ViewCameraState::Normal, "shake time=0.75 strength=(0.25, 0.25) vibrato=26",
         "in=0.4 hold=0.75 zoom=1.42857 ease=OutQuad", "cinematic.return duration=0.1 ease=InQuad", true},
        {ViewCameraState::Far, "shake time=0.75", "in=0.4 hold=0.75 zoom=1.11111", "duration=0.1 ease=InQuad", true},
        {ViewCameraState::Active, "shake time=1 strength=(0.5, 0.5) vibrato=35",
         "in=0.2 hold=1.3 zoom=1.66667 ease=OutQuad", "cinematic.return duration=0.5 ease=OutQuad", false},
        {static_cast<ViewCameraState>(7), "", "in=0.4 hold=0.75 zoom=1.42857", "duration=0.1 ease=InQuad", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.preset));
        playing();
        // The log is emptied for each preset, so a count of 1 can only come from the ZoomIn of
        // this round.
        cameraLog().clearCalls();
        const int effectsBefore = activeCinematicEffects();
        hub->ZoomIn(playerBody.cameraTarget, c.preset, ClanSkill::Player);
        EXPECT_EQ(hub->GameState(), GameState::Motion);
        // A preset without a shake is checked against the bare word, so a shake with any values at
        // all would fail it.
        if (*c.shake)
            EXPECT_EQ(cameraLog().callCount(c.shake), 1);
        else
            EXPECT_EQ(cameraLog().callCount("shake"), 0);
        EXPECT_EQ(cameraLog().callCount(c.target), 1);
        // The return is already in the log before ZoomOut is called: ZoomIn hands the camera the
        // whole course at once, in, hold and back. ZoomOut below is about the phase, the freeze
        // and the fog.
        EXPECT_EQ(cameraLog().callCount(c.returns), 1);
        EXPECT_FLOAT_EQ(enemy->GetAnimatorSpeed(), 0.f) << "the caster's opponent is frozen";
        EXPECT_TRUE(hub->fog->gameObject().activeInHierarchy());
        EXPECT_EQ(activeCinematicEffects() - effectsBefore, c.effect ? 1 : 0);
        // No frame runs between the two calls, so it is the call itself that resumes the fight,
        // not the end of the camera's hold time.
        hub->ZoomOut(playerBody.cameraTarget, ClanSkill::Player, false);
        EXPECT_EQ(hub->GameState(), GameState::Playing);
        EXPECT_FLOAT_EQ(enemy->GetAnimatorSpeed(), 1.f);
        EXPECT_FALSE(hub->fog->gameObject().activeInHierarchy());
    }
}

TEST_F(Cinematics, OverlappingCastsEndOnlyWhenBothCastersHaveEndedTheirs) {
    playing();
    hub->ZoomIn(playerBody.cameraTarget, ViewCameraState::Normal, ClanSkill::Player);
    // Half of Normal's zoom-in time of 0.4, so the second cast arrives while the first is still
    // moving the camera.
    driver().runFor(0.2f);
    cameraLog().clearCalls();
    hub->ZoomIn(enemyBody.cameraTarget, ViewCameraState::Far, ClanSkill::Enemy);
    EXPECT_EQ(cameraLog().callCount("cinematic.next"), 1) << "the second jumps straight to its target";
    EXPECT_FLOAT_EQ(player->GetAnimatorSpeed(), 0.f);
    EXPECT_FLOAT_EQ(enemy->GetAnimatorSpeed(), 0.f);
    // The player's cinematic ends first. The enemy was frozen by that cast, yet it must stay
    // frozen, because its release waits until the last cinematic on the list is over.
    hub->ZoomOut(playerBody.cameraTarget, ClanSkill::Player, false);
    EXPECT_EQ(hub->GameState(), GameState::Motion);
    EXPECT_FLOAT_EQ(enemy->GetAnimatorSpeed(), 0.f) << "another cinematic still runs";
    hub->ZoomOut(enemyBody.cameraTarget, ClanSkill::Enemy, true);
    EXPECT_EQ(hub->GameState(), GameState::Playing);
    EXPECT_FLOAT_EQ(player->GetAnimatorSpeed(), 1.f);
    EXPECT_TRUE(hub->IsNoZooming());
}

TEST_F(Cinematics, AnEndForATargetNotListedStillReleasesAndLiftsTheFog) {
    playing();
    hub->ZoomIn(playerBody.cameraTarget, ViewCameraState::Normal, ClanSkill::Player);
    hub->ZoomOut(playerBody.cameraTarget, ClanSkill::Player, false);
    // The earlier cinematic is already closed, so from here the list is empty. Phase, freeze and
    // fog are set by hand to build a Motion that no listed cinematic owns.
    hub->GameState(GameState::Motion);  // an enemy skill set the phase without a cinematic
    enemy->SetAnimator(0);
    hub->FogActive();
    // The target was never zoomed in on, but the side given is the player's, so the one to be
    // released is the enemy. Without this release the fight would stay in Motion with a frozen
    // enemy.
    hub->ZoomOut(enemyBody.cameraTarget, ClanSkill::Player, false);
    EXPECT_EQ(hub->GameState(), GameState::Playing);
    EXPECT_FLOAT_EQ(enemy->GetAnimatorSpeed(), 1.f);
    EXPECT_FALSE(hub->fog->gameObject().activeInHierarchy());
    EXPECT_FALSE(hub->fogParent->activeSelf());
}

TEST_F(Cinematics, TheEndOfACinematicLeavesAKnockDownOrAnEndedFightAlone) {
    playing();
    hub->ZoomIn(playerBody.cameraTarget, ViewCameraState::Near, ClanSkill::Player);
    // The enemy falls while the cinematic runs. ZoomOut must still set its animator back to 1, or
    // the fall could not play to its end, but it must leave the phase alone.
    enemy->_hitState = HitState::FALL;
    hub->ZoomOut(playerBody.cameraTarget, ClanSkill::Player, false);
    EXPECT_EQ(hub->GameState(), GameState::Motion) << "the knocked-down side's recovery resumes the fight";
    EXPECT_FLOAT_EQ(enemy->GetAnimatorSpeed(), 1.f);
    // Back to normal, so that in the loop below the phase is the only thing that can keep ZoomOut
    // from resuming the fight.
    enemy->_hitState = HitState::NORMAL;
    for (GameState phase : {GameState::Waiting, GameState::After}) {
        hub->ZoomIn(playerBody.cameraTarget, ViewCameraState::Near, ClanSkill::Player);
        // The phase changes after ZoomIn has set Motion, as when the fight ends in the middle of a
        // skill. A ZoomOut that set Playing without looking would restart a finished fight.
        hub->GameState(phase);
        hub->ZoomOut(playerBody.cameraTarget, ClanSkill::Player, false);
        EXPECT_EQ(hub->GameState(), phase);
    }
}

TEST_F(Cinematics, RegisteredParticlesStandStillWhileACinematicRuns) {
    plat::GameObject* fx = plat::GameObject::create("SkillParticles");
    auto& particles = fx->addComponent<plat::ParticleSystem>();
    particles.play();
    hub->AddParticle(particles);
    hub->AddParticle(particles);  // once only
    EXPECT_EQ(hub->_particleSystems.size(), 1u);
    playing();
    hub->ZoomIn(playerBody.cameraTarget, ViewCameraState::Normal, ClanSkill::Player);
    EXPECT_TRUE(particles.isPaused());
    hub->ZoomOut(playerBody.cameraTarget, ClanSkill::Player, false);
    EXPECT_TRUE(particles.isPlaying());
    hub->RemoveParticle(particles);
    // Motion pauses the listed particles only. The same phase that paused them above has no effect
    // once they are removed.
    hub->GameState(GameState::Motion);
    EXPECT_TRUE(particles.isPlaying());
}

TEST_F(Cinematics, TheFollowListHoldsBothCombatantsCameraTargets) {
    EXPECT_TRUE(follow->hasTarget(*playerBody.cameraTarget));
    EXPECT_TRUE(follow->hasTarget(*enemyBody.cameraTarget));
    EXPECT_EQ(follow->targetCount(), 2);
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "core/AudioManager.h"
#include "core/Utils.h"
#include "fight/BallAuto.h"
#include "fight/BulletAuto.h"
#include "fight/DamageRouting.h"
#include "fight/DoTweenPathAutoReplay.h"
#include "fight/EffectUtils.h"
#include "fight/EffectWarningAutoHide.h"
#include "fight/ParticalAutoHide.h"
#include "fight/PlaySpineSkill.h"
#include "platform/app/Log.h"
#include "platform/audio/AudioLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenPath.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

namespace {

using Base::SkillCharacter::BallAuto;

// The fight as projectiles see it: only whether a skill cinematic is running.
class CinematicSwitch : public DamageRouting::Route {
public:
    // Flipped by a test between frames. IsMotion() hands it straight back, so whoever asks next
    // sees the new value.
    bool motion = false;
    void AddDamage(ClanSkill, const DamageRouting::Hit&) override {}
    float CriticalPercent(ClanSkill) const override { return 0; }
    bool IsTutorial() const override { return false; }
    bool IsMotion() const override { return motion; }
    void AddParticle(plat::ParticleSystem&) override {}
    void RemoveParticle(plat::ParticleSystem&) override {}
};

// Puts the fight route in place around each test and removes it afterwards. Tests that need finer
// timing than a quarter second set their own step size after this SetUp has run.
class Projectiles : public gametest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // DamageRouting receives the address of a member of this fixture, so the route must not
        // stay installed longer than the fixture lives.
        DamageRouting::setRoute(&fight);
        // Quarter-second frames keep the flight arithmetic exact.
        driver().setStepSize(0.25f);
    }
    void TearDown() override {
        // Taken out first, while the switch still exists. The next test gets a new fixture object,
        // and the address of this one would dangle.
        DamageRouting::setRoute(nullptr);
        GameFixture::TearDown();
    }

    // An inactive object at a point, ready for its components.
    static plat::GameObject* inactiveAt(const char* name, plat::Vector3 at) {
        plat::GameObject* g = plat::GameObject::create(name);
        g->setActive(false);
        g->transform().setPosition(at);
        return g;
    }

    CinematicSwitch fight;
};

// At 8 units a second a quarter-second frame moves the bullet 2 units. Frame 1 ends 2 units out,
// frame 15 ends at exactly 30, which is still in range, and frame 16 reaches 32 and hides it.
TEST_F(Projectiles, BulletFliesAlongItsFaceWhateverItsScaleAndHidesOnlyPastThirtyUnits) {
    struct Case {
        BulletAuto::Face face;
        float scaleX;
        float dir;
    };
    // The last case mirrors the object with a negative x scale and still expects a flight to the
    // left. Face alone decides the direction; letting the scale take part would turn this bullet
    // round to the right.
    const Case cases[] = {
        {BulletAuto::Face::Right, 1, 1}, {BulletAuto::Face::Left, 1, -1}, {BulletAuto::Face::Left, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        plat::GameObject* g = inactiveAt("Bullet", {5, 2, 0});
        g->transform().setLocalScale({c.scaleX, 1, 1});
        auto& bullet = g->addComponent<BulletAuto>(8.f);  // 2 units per frame
        bullet.face = c.face;
        g->setActive(true);

        driver().step();
        EXPECT_FLOAT_EQ(g->transform().position().x, 5 + c.dir * 2);
        EXPECT_FLOAT_EQ(g->transform().position().y, 2);
        driver().runFrames(14);  // exactly 30 units out: still flying
        EXPECT_FLOAT_EQ(g->transform().position().x, 5 + c.dir * 30);
        EXPECT_TRUE(g->activeSelf());
        driver().step();
        EXPECT_FALSE(g->activeSelf());
    }
}

// Guards the limit on a single step, which keeps a fast bullet or a long frame from jumping too
// far. The move of 25 is cut to 10.
TEST_F(Projectiles, BulletMovesAtMostTenUnitsInOneFrame) {
    plat::GameObject* g = inactiveAt("Bullet", {0, 0, 0});
    auto& bullet = g->addComponent<BulletAuto>(100.f);  // 25 units in a quarter second
    bullet.face = BulletAuto::Face::Right;
    g->setActive(true);
    driver().step();
    EXPECT_FLOAT_EQ(g->transform().position().x, 10);
}

// A bullet object is used again after hiding, so activation has to start a fresh flight. At 40
// units a second the frames end at 10, 20, 30 and 40; 30 is not yet past the limit, 40 is.
TEST_F(Projectiles, BulletTakesItsNewOriginAtEveryActivationAndPlaysItsParticles) {
    plat::GameObject* g = inactiveAt("Bullet", {0, 0, 0});
    auto& particles = g->addComponent<plat::ParticleSystem>();
    auto& bullet = g->addComponent<BulletAuto>(40.f);
    bullet.particleSystem = &particles;
    bullet.face = BulletAuto::Face::Right;
    g->setActive(true);
    EXPECT_TRUE(particles.isPlaying());
    driver().runFrames(4);  // 0 -> 40: hidden
    EXPECT_FALSE(g->activeSelf());

    // Moved and turned round while hidden. One frame to the left gives -3 - 10 = -13, which is 10
    // units from the new origin. Measured from 40, where the last flight ended, it would be 53
    // units and the bullet would hide at once.
    g->transform().setPosition({-3, 1, 0});
    bullet.face = BulletAuto::Face::Left;
    g->setActive(true);
    driver().step();
    EXPECT_FLOAT_EQ(g->transform().position().x, -13);
    EXPECT_TRUE(g->activeSelf());
}

// Three objects share the same frames: a bullet and a ball that obey the cinematic, and a timed
// effect that does not.
TEST_F(Projectiles, BulletsAndBallsStandStillDuringACinematicWhileAutoHideCountsOn) {
    plat::GameObject* b = inactiveAt("Bullet", {0, 0, 0});
    b->addComponent<BulletAuto>(8.f).face = BulletAuto::Face::Right;
    b->setActive(true);
    plat::GameObject* ball = inactiveAt("Ball", {0, 3, 0});
    auto& mover = ball->addComponent<BallAuto>(4.f);
    ball->setActive(true);
    // Called after activation on purpose, since a move given earlier is dropped when the ball is
    // shown.
    mover.SetMove({10, 3});
    plat::GameObject* fx = inactiveAt("Fx", {0, 0, 0});
    fx->addComponent<ParticalAutoHide>().delayTime = 0.5f;
    fx->setActive(true);

    fight.motion = true;
    // Two quarter-second frames make up the effect's whole delay of 0.5 s, while neither
    // projectile may have moved.
    driver().runFrames(2);
    EXPECT_FLOAT_EQ(b->transform().position().x, 0);
    EXPECT_FLOAT_EQ(ball->transform().position().x, 0);
    EXPECT_FALSE(fx->activeSelf()) << "the effect's countdown ignores the cinematic";

    fight.motion = false;
    driver().step();
    // The held time is not made up afterwards. One frame gives 8 * 0.25 = 2 and 4 * 0.25 = 1;
    // catching up on all three frames would give 6 and 3.
    EXPECT_FLOAT_EQ(b->transform().position().x, 2);
    EXPECT_FLOAT_EQ(ball->transform().position().x, 1);
}

// The target (9, 12) lies 15 units away in the direction (0.6, 0.8), so a 5 unit frame ends at (3,
// 4) and the third frame arrives.
TEST_F(Projectiles, BallFliesToItsPointAndHidesOnArrival) {
    plat::GameObject* g = inactiveAt("Ball", {0, 0, 0});
    auto& particles = g->addComponent<plat::ParticleSystem>();
    auto& ball = g->addComponent<BallAuto>();
    ball.particleSystem = &particles;
    // Checks the default speed before the next line replaces it.
    EXPECT_FLOAT_EQ(ball.speed, 15);
    ball.speed = 20;  // 5 units per frame
    g->setActive(true);
    EXPECT_TRUE(particles.isPlaying());
    ball.SetMove({9, 12});  // 15 units away

    driver().step();
    EXPECT_NEAR(g->transform().position().x, 3, 1e-4);
    EXPECT_NEAR(g->transform().position().y, 4, 1e-4);
    // Two more frames bring the flight to 15 units. Arrival hides the object, leaves it on the
    // target and ends the move.
    driver().runFrames(2);
    EXPECT_FALSE(g->activeSelf());
    EXPECT_EQ(g->transform().position(), plat::Vector3(9, 12, 0));
    EXPECT_FALSE(ball.isMoving());
}

// Eight frames at the default 15 units a second would be 30 units, more than the 18 to the target.
// A move that survived activation would therefore both shift the ball and hide it, and the two
// checks would catch it.
TEST_F(Projectiles, BallWithoutSetMoveAfterActivationStaysWhereItWasPlaced) {
    plat::GameObject* g = inactiveAt("Ball", {2, 1, 0});
    auto& ball = g->addComponent<BallAuto>();
    ball.SetMove({20, 1});  // lost: showing the ball stops it
    g->setActive(true);
    driver().runFrames(8);
    EXPECT_TRUE(g->activeSelf());
    EXPECT_EQ(g->transform().position(), plat::Vector3(2, 1, 0));
}

// The first target is valid but has no length; the others hold NaN or infinity in at least one
// coordinate. All of them must end in the same way, hidden at the first frame without having
// moved.
TEST_F(Projectiles, BallSentToItsOwnPointOrToNoPointEndsAtItsFirstMovingFrame) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const plat::Vector2 targets[] = {{2, 1}, {nan, nan}, {nan, 4}, {inf, 1}};
    for (const plat::Vector2 target : targets) {
        SCOPED_TRACE(target.x);
        plat::GameObject* g = inactiveAt("Ball", {2, 1, 0});
        auto& ball = g->addComponent<BallAuto>();
        g->setActive(true);
        // Opened just before SetMove, so that messages from building or activating the ball are
        // not counted.
        plat::Log::Capture log;
        ball.SetMove(target);
        const bool number = std::isfinite(target.x) && std::isfinite(target.y);
        EXPECT_EQ(log.count(plat::LogLevel::Warning), number ? 0 : 1);
        // A target that is no number must not be stored. A NaN kept here would spread into the
        // distance, where each ordered comparison with it is false, and the arrival test might
        // never succeed.
        EXPECT_TRUE(std::isfinite(ball.target().x) && std::isfinite(ball.target().y));
        driver().step();
        EXPECT_FALSE(g->activeSelf());
        // With zero distance there is no direction to divide out. A division by zero would give
        // NaN here instead of the starting point.
        EXPECT_EQ(g->transform().position(), plat::Vector3(2, 1, 0));
    }
}

// Sets both ways of naming particles, the single field and the list, with the second system on a
// child. Activation must start both.
TEST_F(Projectiles, ParticalAutoHidePlaysItsParticlesAndHidesOnGameTime) {
    plat::GameObject* g = inactiveAt("Fx", {0, 0, 0});
    auto& one = g->addComponent<plat::ParticleSystem>();
    plat::GameObject* child = plat::GameObject::create("Sparks", g);
    auto& two = child->addComponent<plat::ParticleSystem>();
    auto& hide = g->addComponent<ParticalAutoHide>();
    hide.delayTime = 1.f;
    hide.particleSystem = &one;
    hide.particleSystems = {&two};
    g->setActive(true);
    EXPECT_TRUE(one.isPlaying());
    EXPECT_TRUE(two.isPlaying());

    // With the time scale at 0, ten frames bring no game time, so the countdown stands still. The
    // scale is global and is put back to 1 before the count goes on.
    plat::Time::setTimeScale(0);
    driver().runFrames(10);
    EXPECT_TRUE(g->activeSelf());
    plat::Time::setTimeScale(1);
    // Three frames are 0.75 s of the 1 s delay; the fourth completes it.
    driver().runFrames(3);
    EXPECT_TRUE(g->activeSelf());
    driver().step();
    EXPECT_FALSE(g->activeSelf());

    // Shown again, it counts from the start.
    g->setActive(true);
    driver().runFrames(3);
    EXPECT_TRUE(g->activeSelf());
}

// delayTime keeps its default here, which means no countdown. After 30 seconds, or 120 frames, the
// effect is still up and playing.
TEST_F(Projectiles, ParticalAutoHideWithoutDelayNeverHides) {
    plat::GameObject* g = inactiveAt("Fx", {0, 0, 0});
    auto& particles = g->addComponent<plat::ParticleSystem>();
    g->addComponent<ParticalAutoHide>().particleSystem = &particles;
    g->setActive(true);
    driver().runFor(30);
    EXPECT_TRUE(g->activeSelf());
    EXPECT_TRUE(particles.isPlaying());
}

// The stored switch value is used as the volume. With the switch at 0 the clip is still played,
// once and at volume 0, so the play count is the same in both rounds.
TEST_F(Projectiles, PlaySpineSkillPlaysOnceAtTheSoundSwitchVolumeAndHidesAfterTwoSeconds) {
    // The animation lasts 0.7 s and the clip 0.5 s, both well short of two seconds. The object
    // still being up at 1.75 s shows that the hiding follows neither of them.
    auto data = std::make_shared<const plat::SkeletonData>(
        "thunder", std::vector<plat::SkeletonData::Animation>{{"strike", 0.7f}});
    auto clip = plat::AudioClip::create("thunder_clap", 0.5f);
    for (int audio : {1, 0}) {
        SCOPED_TRACE(audio);
        Utils::SetInt("enable_audio", audio);
        // Cleared in each round, so that the count of 1 below belongs to this activation alone.
        plat::AudioLog::clear();
        plat::GameObject* g = inactiveAt("Thunder", {0, 0, 0});
        auto& figure = g->addComponent<plat::SkeletonAnimation>(data);
        g->addComponent<plat::AudioSource>();
        auto& skill = g->addComponent<PlaySpineSkill>();
        skill.anim = "strike";
        skill.sound = clip;
        g->setActive(true);

        ASSERT_EQ(plat::AudioLog::count("thunder_clap", plat::AudioAction::Play), 1);
        EXPECT_FLOAT_EQ(plat::AudioLog::last()->volume, static_cast<float>(audio));
        EXPECT_FALSE(plat::AudioLog::last()->loop);
        plat::TrackEntry entry = figure.animationState().getCurrent(0);
        EXPECT_EQ(entry.animationName(), "strike");
        EXPECT_FALSE(entry.loop());

        driver().runFor(1.75f);
        EXPECT_TRUE(g->activeSelf());
        // Brings the total to 2.25 s, a quarter second past the hiding time, as the check before
        // stood a quarter second short of it.
        driver().runFor(0.5f);
        EXPECT_FALSE(g->activeSelf());
    }
}

// Adds the audio service and an inactive warning text to the projectile fixture. A blink has four
// steps of 0.3 s, so frames are shortened to 0.05 s and six of them make one step.
class Warning : public Projectiles {
protected:
    void SetUp() override {
        Projectiles::SetUp();
        driver().setStepSize(0.05f);
        // The service has to exist before a warning is shown, as the tests count the sound that it
        // plays.
        plat::instantiate(plat::Template("AudioManager", AudioManager::Build));
        plat::GameObject* g = plat::GameObject::createUI("Warning");
        g->setActive(false);
        text = &g->addComponent<plat::ui::Text>("NOT ENOUGH MANA");
        warning = &g->addComponent<EffectWarningAutoHide>(text, kStart, kEnd);
        // Drops whatever was logged during set-up, so that sounds() starts from zero.
        plat::AudioLog::clear();
    }
    // Reads the clip name through the live AudioManager, so it must not be called once a test has
    // destroyed the service.
    static int sounds() { return plat::AudioLog::count(AudioManager::Instance()->notEnoughMana->name()); }
    // Colours come out of a blend over several frames, so each channel is compared within a small
    // tolerance.
    static void expectColor(plat::Color got, plat::Color want) {
        EXPECT_NEAR(got.r, want.r, 1e-3);
        EXPECT_NEAR(got.g, want.g, 1e-3);
        EXPECT_NEAR(got.b, want.b, 1e-3);
        EXPECT_NEAR(got.a, want.a, 1e-3);
    }

    static constexpr plat::Color kStart{1, 1, 1, 1};
    static constexpr plat::Color kEnd{1, 0, 0, 1};
    plat::ui::Text* text = nullptr;
    EffectWarningAutoHide* warning = nullptr;
};

// The blink runs start to end by 0.3 s, back to start by 0.6 s with the second sound, to end by
// 0.9 s, and fades to zero alpha by 1.2 s, when it hides.
TEST_F(Warning, BlinksTwiceWithTheSoundAtEachFlashAndHidesAfterFourSteps) {
    warning->Active();
    EXPECT_TRUE(warning->gameObject().activeSelf());
    expectColor(text->color(), kStart);
    EXPECT_EQ(sounds(), 1);

    driver().runFor(0.3f);
    expectColor(text->color(), kEnd);
    driver().runFor(0.3f);
    expectColor(text->color(), kStart);
    EXPECT_EQ(sounds(), 2);
    driver().runFor(0.3f);
    expectColor(text->color(), kEnd);
    // The two last checks stand at 1.15 s and 1.25 s, one frame on either side of the end.
    driver().runFor(0.25f);
    EXPECT_TRUE(warning->gameObject().activeSelf());
    driver().runFor(0.1f);
    EXPECT_FALSE(warning->gameObject().activeSelf());
    EXPECT_NEAR(text->color().a, 0, 1e-3);
    EXPECT_EQ(sounds(), 2);
}

// The second call comes at 0.45 s, before the first blink's second flash at 0.6 s. That flash must
// never sound, so the total is three: one from the first blink and two from the new one.
TEST_F(Warning, ActiveWhileBlinkingRestartsFromTheStartColourWithTheSound) {
    warning->Active();
    driver().runFor(0.45f);
    warning->Active();
    expectColor(text->color(), kStart);
    EXPECT_EQ(sounds(), 2);
    // This is 1.55 s after the first call, past its end at 1.2 s, but only 1.1 s into the new
    // blink.
    driver().runFor(1.1f);
    EXPECT_TRUE(warning->gameObject().activeSelf()) << "the first blink would have ended by now";
    driver().runFor(0.2f);
    EXPECT_FALSE(warning->gameObject().activeSelf());
    EXPECT_EQ(sounds(), 3);
}

// Unlike a restart while visible, the object is switched off in between. Steps of the old blink
// that outlived this would end 0.75 s into the new one and hide it early.
TEST_F(Warning, ShownAgainAfterBeingHiddenMidBlinkRunsOnlyTheNewBlink) {
    warning->Active();
    driver().runFor(0.45f);
    warning->gameObject().setActive(false);
    warning->Active();
    driver().runFor(1.1f);
    EXPECT_TRUE(warning->gameObject().activeSelf()) << "a left-over step of the old blink hid it";
    driver().runFor(0.2f);
    EXPECT_FALSE(warning->gameObject().activeSelf());
}

TEST_F(Warning, ShowsWithoutTheAudioService) {
    plat::destroy(&AudioManager::Instance()->gameObject());
    // One frame lets the destruction go through; the assertion then makes sure that the service is
    // really gone before the warning is shown.
    driver().step();
    ASSERT_EQ(AudioManager::Instance(), nullptr);
    warning->Active();
    driver().runFor(1.3f);
    EXPECT_FALSE(warning->gameObject().activeSelf());
}

// The checks at 1.2 s and 1.3 s enclose the 1.25 s wait. Forty showings draw from the whole angles
// 4 to 14, and both ends of the range must turn up.
TEST_F(Projectiles, EffectUtilsTiltsByAWholeAngleOfFourToFourteenOneAndAQuarterSecondsAfterShowing) {
    driver().setStepSize(0.05f);
    plat::GameObject* g = plat::GameObject::createUI("Badge");
    g->setActive(false);
    plat::RectTransform* rect = g->rectTransform();
    g->addComponent<EffectUtils>(rect);
    std::vector<int> seen;
    for (int i = 0; i < 40; ++i) {
        // The tilt of the round before stays on the rect, so it is levelled again for the zero
        // check at 1.2 s to mean anything.
        rect->setEulerAngles({0, 0, 0});
        g->setActive(true);
        driver().runFor(1.2f);
        EXPECT_FLOAT_EQ(rect->eulerAngles().y, 0);
        driver().runFor(0.1f);
        const float y = rect->eulerAngles().y;
        EXPECT_GE(y, 4);
        EXPECT_LE(y, 14);
        EXPECT_FLOAT_EQ(y, std::round(y));
        seen.push_back(static_cast<int>(y));
        g->setActive(false);
    }
    EXPECT_GT(std::count(seen.begin(), seen.end(), 14), 0) << "14 can be drawn";
    EXPECT_GT(std::count(seen.begin(), seen.end(), 4), 0) << "4 can be drawn";
}

// At the zero check two seconds have passed since the first showing but only one since the second.
// A wait left over from the first showing would already have tilted the badge.
TEST_F(Projectiles, EffectUtilsShownAgainBeforeItsTiltStartsTheWaitAgain) {
    driver().setStepSize(0.05f);
    plat::GameObject* g = plat::GameObject::createUI("Badge");
    g->setActive(false);
    plat::RectTransform* rect = g->rectTransform();
    g->addComponent<EffectUtils>(rect);
    g->setActive(true);
    driver().runFor(1.f);
    g->setActive(false);
    g->setActive(true);
    driver().runFor(1.f);
    EXPECT_FLOAT_EQ(rect->eulerAngles().y, 0);
    driver().runFor(0.3f);
    EXPECT_GE(rect->eulerAngles().y, 4);
}

TEST_F(Projectiles, DoTweenPathAutoReplayRewindsItsPathsAtEveryShowing) {
    plat::GameObject* g = inactiveAt("Comet", {0, 0, 0});
    plat::GameObject* tail = plat::GameObject::create("Tail", g);
    auto& path = tail->addComponent<plat::TweenPath>(std::vector<plat::Vector3>{{4, 0, 0}}, 1.f);
    // The path is local to the comet, which is why the checks read localPosition.
    path.local = true;
    g->addComponent<Other::Effect::DoTweenPathAutoReplay>(std::vector<plat::Ref<plat::TweenPath>>{&path});
    g->setActive(true);
    driver().runFor(1.5f);
    EXPECT_FLOAT_EQ(tail->transform().localPosition().x, 4);

    g->setActive(false);
    g->setActive(true);
    // Checked before any frame has run, so the rewind has to happen during activation itself.
    // Otherwise the tail would show for a frame at the end of its old path.
    EXPECT_FLOAT_EQ(tail->transform().localPosition().x, 0);
    // Half of the one-second path gives 2 of its 4 units.
    driver().runFor(0.5f);
    EXPECT_NEAR(tail->transform().localPosition().x, 2, 0.2);
}

}  // namespace

// IngameCanvasController: the fight camera (follow list, timed cinematic targets, shake), the
// skill cinematics with their fog and frozen opponent, and the pause rule of the Motion phase.
#include <algorithm>
#include <cmath>

#include "fight/EnemyIngameController.h"
#include "fight/IngameCanvasController.h"
#include "fight/ObjectPoolerManager.h"
#include "fight/PlayerIngameController.h"
#include "platform/app/Log.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraCinematics.h"
#include "platform/camera/CameraFollow.h"
#include "platform/camera/CameraShake.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace Base {
namespace {

// Camera and effect settings of one skill cinematic. presetOf fills the fields by position, so
// their order must match its brace lists. zoom is the view half-height to reach, not a factor: a
// smaller number brings the camera closer.
struct Preset {
    float glideIn, hold, zoom, returnTime;
    plat::CameraEase returnCurve;
    float shakeTime;  // 0: no shake
    float shakeStrength;
    bool cinematicEffect;
};

// Near, Normal and Far share their timing and shake and differ only in half-height. With a camera
// size of 5, PlayCamera turns Near's 2.5 into a factor of 2 and Far's 4.5 into about 1.11.
Preset presetOf(ViewCameraState state) {
    constexpr plat::CameraEase in = plat::CameraEase::InQuad, out = plat::CameraEase::OutQuad;
    switch (state) {
        case ViewCameraState::Near:
            return {0.4f, 0.75f, 2.5f, 0.1f, in, 0.75f, 0.25f, true};
        case ViewCameraState::Normal:
            return {0.4f, 0.75f, 3.5f, 0.1f, in, 0.75f, 0.25f, true};
        case ViewCameraState::Far:
            return {0.4f, 0.75f, 4.5f, 0.1f, in, 0.75f, 0.25f, true};
        // Glides in faster and holds longer than the others (0.2 + 1.3 against 0.4 + 0.75), shakes
        // harder and skips the pooled effect, though ZoomIn still raises the fog.
        case ViewCameraState::Active:
            return {0.2f, 1.3f, 3.f, 0.5f, out, 1.f, 0.5f, false};
    }
    // Reached by a state that matches no case: Normal's framing, with a shake time of 0 so that
    // ZoomIn skips Shake.
    return {0.4f, 0.75f, 3.5f, 0.1f, in, 0.f, 0.f, true};
}

}  // namespace

// Does nothing when the target is null or the follow component is gone.
void IngameCanvasController::AddCameraTarget(plat::Transform* target) {
    if (plat::CameraFollow* follow = cameraFollow.get(); follow && target) follow->addTarget(*target, 1, 1, 0, {});
}

void IngameCanvasController::RemoveCameraTarget(plat::Transform* target) {
    if (plat::CameraFollow* follow = cameraFollow.get(); follow && target) follow->removeTarget(*target);
}

// Needs a non-zero zoom, because the camera size is divided by it. Without a cinematics component
// or a target it returns before changing anything.
void IngameCanvasController::PlayCamera(plat::Transform* cameraTarget, float time, float duration, float zoom,
                                        float endDuration, plat::CameraEase easeType) {
    plat::CameraCinematics* cinematic = cameraCinematics.get();
    if (!cinematic || !cameraTarget) return;
    const plat::Camera* cam = camera.get();
    const float size = cam ? cam->orthographicSize() : 5.f;
    cinematic->setReturn(endDuration, easeType);
    // A zoom factor of size / zoom makes the view's half-height zoom.
    cinematic->addTarget(*cameraTarget, time, duration, size / zoom, plat::CameraEase::OutQuad);
    // A new cinematic replaces the running one's current target.
    if (cinematic->count() >= 2) cinematic->next();
    cinematic->play();
}

// clanSkill names the casting side, and the other side is the one frozen. ZoomOut must later get
// the same target and side, since it finds the cinematic by target and picks the animator to
// restore by side.
void IngameCanvasController::ZoomIn(plat::Transform* cameraTarget, ViewCameraState viewCameraState,
                                    ClanSkill clanSkill) {
    GameState(Base::GameState::Motion);
    const Preset p = presetOf(viewCameraState);
    if (p.shakeTime > 0) Shake(p.shakeTime, {p.shakeStrength, p.shakeStrength});
    PlayCamera(cameraTarget, p.glideIn, p.hold, p.zoom, p.returnTime, p.returnCurve);
    PlayerIngameController* player = playerController.get();
    EnemyIngameController* enemy = enemyController.get();
    if (clanSkill == ClanSkill::Enemy) {
        if (player) player->SetAnimator(0);
    } else if (enemy) {
        enemy->SetAnimator(0);
    }
    FogActive();
    // The fog is already up here, so a preset without the effect still darkens the scene.
    if (!p.cinematicEffect) return;
    const plat::Transform* caster = clanSkill == ClanSkill::Enemy ? (enemy ? enemy->_enemy.get() : nullptr)
                                                                  : (player ? player->_player.get() : nullptr);
    Other::PoolerManager::ObjectPoolerManager* pools = _pools.get();
    plat::GameObject* fx = pools ? pools->effectCinematicPooler.GetPooledObject().get() : nullptr;
    if (!fx || !caster) return;
    // Placed before activation, so that the reused object does not show at its previous position.
    fx->transform().setPosition(caster->position());
    fx->setActive(true);
}

// Undoes ZoomIn: phase, animator and fog. A target that is null or no longer listed skips only the
// removal, and the rest still runs once no cinematic target is left.
void IngameCanvasController::ZoomOut(plat::Transform* cameraTarget, ClanSkill clanSkill, bool check) {
    plat::CameraCinematics* cinematic = cameraCinematics.get();
    if (cinematic && cameraTarget && cinematic->containsTarget(*cameraTarget)) {
        plat::Log::info("Stop");
        cinematic->stop();
        cinematic->removeTarget(*cameraTarget);
    }
    // Another caster's cinematic still runs.
    if (cinematic && cinematic->count() > 0) return;
    PlayerIngameController* player = playerController.get();
    EnemyIngameController* enemy = enemyController.get();
    // While either combatant is down the phase is left alone here, but the animator and the fog
    // are still restored.
    const bool knockedDown = (player && !player->IsNotFall()) || (enemy && !enemy->IsNotFall());
    // Only a cinematic's own phase goes back to Playing: a fight that ended or is changing
    // members stays where it is.
    if (!knockedDown && gameState == Base::GameState::Motion) GameState(Base::GameState::Playing);
    if (check && player) player->CheckAnim();
    if (clanSkill == ClanSkill::Enemy) {
        if (player) player->SetAnimator(1);
    } else if (enemy) {
        enemy->SetAnimator(1);
    }
    if (plat::GameObject* parent = fogParent.get(); parent && parent->activeSelf()) FogUnActive();
}

// The integer argument grows with the duration: 0.75 gives lround(26.25) = 26, and 1 gives 35.
void IngameCanvasController::Shake(float time, plat::Vector2 shakeTarget) {
    if (plat::CameraShake* shake = cameraShake.get())
        shake->shake(time, shakeTarget, static_cast<int>(std::lround(time * 35.f)), 0.1f, 0.1f);
}

void IngameCanvasController::FogActive() {
    plat::ui::Image* image = fog.get();
    if (!fogParent && image) fogParent = image->gameObject().parent();
    // The parent goes first, because a child under an inactive parent stays hidden.
    if (plat::GameObject* parent = fogParent.get()) parent->setActive(true);
    if (image) {
        // Starts fully transparent on each call, so the fade to 0.75 never begins from the alpha
        // an earlier cinematic left.
        image->setColor(plat::Color::black().withAlpha(0));
        image->gameObject().setActive(true);
        plat::tween::fade(*image, 0.75f, 1.5f);
    }
    if (plat::ParticleSystem* particles = fxFog.get()) particles->play();
}

void IngameCanvasController::FogUnActive() {
    plat::ui::Image* image = fog.get();
    if (!fogParent && image) fogParent = image->gameObject().parent();
    if (image) image->gameObject().setActive(false);
    if (plat::GameObject* parent = fogParent.get()) parent->setActive(false);
}

// A missing cinematics component counts as not zooming, in step with IsZooming, which then returns
// false.
bool IngameCanvasController::IsNoZooming() const {
    const plat::CameraCinematics* cinematic = cameraCinematics.get();
    return !cinematic || cinematic->count() == 0;
}

bool IngameCanvasController::IsZooming(const plat::Transform* cameraTarget) const {
    const plat::CameraCinematics* cinematic = cameraCinematics.get();
    return cinematic && cameraTarget && cinematic->containsTarget(*cameraTarget);
}

// Drops every cinematic target at once, whoever cast it. Unlike ZoomOut it leaves the phase, the
// animators and the fog untouched.
void IngameCanvasController::StopCinematic() {
    plat::CameraCinematics* cinematic = cameraCinematics.get();
    if (!cinematic || (!cinematic->isPlaying() && cinematic->count() == 0)) return;
    cinematic->stop();
    cinematic->clearTargets();
}

// Registers each system once, compared by address. Pausing is left to SetObjectMotion.
void IngameCanvasController::AddParticle(plat::ParticleSystem& particle) {
    for (const auto& p : _particleSystems)
        if (p.get() == &particle) return;
    _particleSystems.emplace_back(&particle);
}

// Also sweeps out references whose particle system no longer exists, which keeps the list from
// growing with dead entries.
void IngameCanvasController::RemoveParticle(plat::ParticleSystem& particle) {
    std::erase_if(_particleSystems,
                  [&](const plat::Ref<plat::ParticleSystem>& p) { return !p || p.get() == &particle; });
}

// Reads the current phase, so gameState must be stored before the call. In every phase but Motion
// the listed systems are told to play, whether or not they were paused before.
void IngameCanvasController::SetObjectMotion() {
    const bool hold = gameState == Base::GameState::Motion;
    for (const auto& ref : _particleSystems) {
        plat::ParticleSystem* particles = ref.get();
        if (!particles) continue;
        if (hold)
            particles->pause();
        else
            particles->play();
    }
}

}  // namespace Base

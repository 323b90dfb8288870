/*
 * Gives fight tests a hub with two linked controllers and two bodies whose state the tests can set
 * and read directly. The order matters: the hub is wired and configured while its root is
 * inactive, then activated, and only then are the bodies handed to the controllers. Derived
 * fixtures change the result through the two virtual hooks, both called during SetUp, and then
 * drive the fight by phase and by frame.
 */
#pragma once
// A small fight for the controller and hub tests: a camera rig, the hub with both controllers
// (a versus fight, so the timer runs), and two bare combatants registered by hand: an object
// with an animator (scripted unless asked otherwise), a camera target and a ghost trail.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/IndexInformation.h"
#include "core/InformationDictionary.h"
#include "core/RatioInformation.h"
#include "fight/CombatantScript.h"
#include "fight/CombatantTemplate.h"
#include "fight/EnemyIngameController.h"
#include "fight/IngameCanvasController.h"
#include "fight/PlayerIngameController.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraCinematics.h"
#include "platform/camera/CameraFollow.h"
#include "platform/camera/CameraShake.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/skeleton/SkeletonGhost.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

namespace fighttest {

struct Body {
    plat::GameObject* object = nullptr;
    plat::Animator* animator = nullptr;
    plat::Transform* cameraTarget = nullptr;
};

class FightFixture : public gametest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        plat::GameObject* rig = plat::GameObject::create("Main Camera");
        rig->setTag("MainCamera");
        camera = &rig->addComponent<plat::Camera>();
        follow = &rig->addComponent<plat::CameraFollow>();
        cinematics = &rig->addComponent<plat::CameraCinematics>();
        shake = &rig->addComponent<plat::CameraShake>();

        fight = plat::GameObject::create("Fight");
        // Inactive until the references below are set, because activation runs the hub's set-up,
        // which works from these fields.
        fight->setActive(false);
        hub = &fight->addComponent<Base::IngameCanvasController>();
        plat::GameObject* p = plat::GameObject::create("PlayerController", fight);
        player = &p->addComponent<Base::PlayerIngameController>();
        player->audioSource = &p->addComponent<plat::AudioSource>();
        plat::GameObject* e = plat::GameObject::create("EnemyController", fight);
        enemy = &e->addComponent<Base::EnemyIngameController>();
        enemy->audioSource = &e->addComponent<plat::AudioSource>();
        hub->playerController = player;
        hub->enemyController = enemy;
        player->inGameCanvasController = hub;
        player->enemyInGameController = enemy;
        enemy->inGameCanvasController = hub;
        enemy->playerInGameController = player;
        hub->camera = camera;
        hub->cameraFollow = follow;
        hub->cameraCinematics = cinematics;
        hub->cameraShake = shake;
        plat::GameObject* bars = plat::GameObject::createUI("Bars");
        hub->playerHp = &plat::GameObject::createUI("player_hp", bars)->addComponent<plat::ui::Image>();
        hub->enemyHp = &plat::GameObject::createUI("enemy_hp", bars)->addComponent<plat::ui::Image>();
        hub->timeText = &plat::GameObject::createUI("time", bars)->addComponent<plat::ui::Text>();
        hub->typeMode = DataUtils::TYPE_MODE::VERSUS;
        hub->playerIds = {CharacterState::IronManForm1};
        hub->enemyIds = {CharacterState::DeadpoolForm1};
        // Runs after the defaults above and before activation, so an override can replace any of
        // them and still be in time for the hub's set-up.
        configure();
        fight->setActive(true);  // the hub's set-up (no tables here: nothing is spawned)

        // The player starts left of the enemy, 10 apart, both on the ground at y 0.
        playerBody = makeBody("PlayerBody", {-5, 0});
        enemyBody = makeBody("EnemyBody", {5, 0});
        player->SetPlayer(record(), ratio(), playerBody.animator, &playerBody.object->transform(),
                          playerBody.cameraTarget, TranformState::TranformAwaken, nullptr, Sex::Male);
        enemy->SetEnemy(record(), ratio(), enemyBody.animator, &enemyBody.object->transform(), enemyBody.cameraTarget,
                        TranformState::TranformAwaken, nullptr, Sex::Female);
        // The tests set the phase themselves: the delayed start of the fight is dropped.
        step();
        // Only calls already scheduled can be cancelled, so a frame runs first.
        hub->cancelInvoke();
    }

    // Hub settings before its set-up.
    virtual void configure() {}
    // Real animators play the shared controller; scripted ones stand still and record writes.
    virtual bool scriptedAnimators() const { return true; }

    // Builds one fighter by hand, without the combatant tables. Body only points at the parts; the
    // object owns them and nothing here deletes them.
    Body makeBody(const char* name, plat::Vector2 at) {
        Body b;
        b.object = plat::GameObject::create(name);
        b.object->transform().setPosition(at);
        b.animator = &b.object->addComponent<plat::Animator>();
        b.object->addComponent<plat::SkeletonGhost>();
        plat::GameObject* target = plat::GameObject::create("CameraTarget", b.object);
        target->transform().setLocalPosition({0, 1.5f, 0});
        b.cameraTarget = &target->transform();
        if (scriptedAnimators()) {
            b.animator->setScripted(true);
        } else {
            // The shared controller's clips, relayed to the side's controller by the script.
            b.animator->setController(CombatantTemplate::controller());
            auto& script = b.object->addComponent<Base::CombatantScript>();
            // The side is read from the starting position: x below 0 is the player, 0 and above
            // the enemy. A player body has to be made at a negative x, or its clip events would go
            // to the other side's controller.
            script.clanSkill = at.x < 0 ? ClanSkill::Player : ClanSkill::Enemy;
            script.cameraTarget = b.cameraTarget;
        }
        return b;
    }

    // The defaults suit single blows and single skills: 1000 damage is far more than 100 hp, and
    // 500 mp pays for any one of the costs in ratio(). A criticalPercent of 0 keeps chance out of
    // the damage.
    static IndexInformation record(float hp = 100, float mp = 500) {
        IndexInformation r;
        r.maxHp = hp;
        r.maxMp = mp;
        r.criticalPercent = 0;
        r.atk = 50;
        return r;
    }
    // One of each costs 50 + 80 + 150 + 300 = 580, more than the default 500 mp, so a test that
    // uses all four in a row needs a larger mp in its record.
    static RatioInformation ratio() {
        RatioInformation r;
        r.skill1Mp = 50;
        r.teleportMp = 80;
        r.skill2Mp = 150;
        r.skill3Mp = 300;
        return r;
    }

    void playing() { hub->GameState(Base::GameState::Playing); }
    void step(int frames = 1) { driver().runFrames(frames); }
    plat::Vector3 at(const Body& b) const { return b.object->transform().position(); }

    // Set in SetUp and owned by their objects; the fixture never deletes them.
    plat::Camera* camera = nullptr;
    plat::CameraFollow* follow = nullptr;
    plat::CameraCinematics* cinematics = nullptr;
    plat::CameraShake* shake = nullptr;
    plat::GameObject* fight = nullptr;
    Base::IngameCanvasController* hub = nullptr;
    Base::PlayerIngameController* player = nullptr;
    Base::EnemyIngameController* enemy = nullptr;
    Body playerBody, enemyBody;
};

}  // namespace fighttest

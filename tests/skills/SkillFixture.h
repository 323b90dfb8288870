#pragma once
// A fight without controllers for the skill scripts: the authored tables and effect pools, the
// body layers, a FakeFight that records what the scripts ask of the fight, and helpers that
// put a scripted form and a bare opponent in the arena.
#include <memory>
#include <span>
#include <vector>

#include "core/InformationDictionary.h"
#include "fight/EffectCatalogue.h"
#include "fight/ObjectPoolerManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "skills/CombatantBuilder.h"
#include "skills/CombatantMap.h"
#include "skills/SkillScript.h"
#include "tests/skills/FakeFight.h"
#include "tests/support/GameFixture.h"

namespace skilltest {

class SkillFixture : public gametest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        EffectCatalogue::registerAll();
        Information::registerTemplates();
        ASSERT_NE(Information::InformationDictionary::Instance(), nullptr);
        fake = std::make_unique<FakeFight>();
    }
    void TearDown() override {
        fake.reset();
        GameFixture::TearDown();
    }

    FakeFight& fight() { return *fake; }

    // Between the cases of a table: every pooled copy back, the arena emptied, a fresh record.
    void nextCase() {
        if (auto* manager = Other::PoolerManager::ObjectPoolerManager::Instance()) manager->DisableAllObject();
        for (auto& o : made)
            if (o) plat::destroy(o.get());
        made.clear();
        driver().step();
        fake.reset();
        fake = std::make_unique<FakeFight>();
    }

    // A bare combatant of a side (body collider on its layer), registered as that side's.
    plat::GameObject* opponent(ClanSkill side, plat::Vector2 at) {
        plat::GameObject* body = plat::GameObject::create(side == ClanSkill::Player ? "PlayerBody" : "EnemyBody");
        body->setTag(side == ClanSkill::Player ? "Player" : "Enemy");
        body->setLayer(Base::CombatantBuilder::layerOf(side));
        body->addComponent<plat::BoxCollider2D>(plat::Vector2{1.2f, 2.6f}, plat::Vector2{0, 1.3f});
        body->transform().setPosition({at.x, at.y, 0});
        fake->side(side).combatant = &body->transform();
        made.emplace_back(body);
        return body;
    }

    // A form with the base layout carrying script S (made by make(form)), set up as combatant
    // id on the side, placed and turned, then activated (its activation registers it).
    template <class S, class Make>
    S& form(CharacterState id, ClanSkill side, plat::Vector2 at, float facing, Make make, bool awakened = false,
            CharacterRatioState ratio = CharacterRatioState::CharacterNormal) {
        plat::GameObject* holder = plat::GameObject::create("Holder");
        holder->setActive(false);
        made.emplace_back(holder);
        plat::GameObject* f = plat::GameObject::create(characterStateName(id), holder);
        Base::CombatantBuilder::addLayout(*f, awakened, side);
        S& script = make(*f);
        CombatantMap::Row row;
        row.id = id;
        row.ratio = ratio;
        row.layout = awakened ? CombatantMap::Layout::AwakenedForm : CombatantMap::Layout::FirstForm;
        Base::CombatantBuilder::setUp(script, row, side);
        f->transform().setPosition({at.x, at.y, 0});
        f->transform().setLocalScale({facing, 1, 1});
        holder->setActive(true);
        return script;
    }

    static int activeCopies(const PoolerRef& pool) {
        int n = 0;
        if (ObjectPooler* p = pool.get())
            for (const auto& c : p->pooledObjects())
                if (c.get() && c->activeSelf()) ++n;
        return n;
    }
    static plat::GameObject* activeCopy(const PoolerRef& pool, int index = 0) {
        if (ObjectPooler* p = pool.get())
            for (const auto& c : p->pooledObjects())
                if (c.get() && c->activeSelf() && index-- == 0) return c.get();
        return nullptr;
    }

    std::unique_ptr<FakeFight> fake;
    std::vector<plat::Ref<plat::GameObject>> made;
};

}  // namespace skilltest

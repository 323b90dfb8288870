/*
 * Turns a row of the combatant map into game objects that can fight. Registration only ties
 * resource paths to templates; when a template is first copied, its callback checks the row and
 * its scripts, then builds one form, or a holder with two. Each form goes through the same steps
 * in a fixed order: name, layout, animator, script, then the script's fields and references. That
 * order matters because the script looks up the children the layout has made. The map row is the
 * shared input of all these steps.
 */
#include "skills/CombatantBuilder.h"

#include "core/CharacterPrefabInGame.h"
#include "core/GameTables.h"
#include "platform/anim/Animator.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGhost.h"
#include "skills/BaseForm1Skill.h"
#include "skills/CombatantClips.h"
#include "skills/SkillScript.h"
#include "skills/SkillScriptCatalogue.h"
#include "skills/SpeciesRows.h"

namespace Base {

namespace {

using plat::GameObject;
using plat::Vector3;

// The position is local to the parent, and children are appended, so the order of the calls
// decides each child's index.
GameObject* child(GameObject& parent, const char* name, Vector3 at) {
    GameObject* c = GameObject::create(name, &parent);
    c->transform().setLocalPosition(at);
    return c;
}

// An anchor with its orb points as children, named Orb0 to Orb5. Their offsets add to the anchor's
// own place: Orb1 at (0, 0.9) under Skill2TuLuc at (0.6, 1.3) lies at (0.6, 2.2) in the form.
GameObject* anchor(GameObject& parent, const char* name, Vector3 at) {
    GameObject* a = child(parent, name, at);
    // The orb points around the anchor, in launch order.
    static constexpr float kXs[CombatantBuilder::kOrbPoints] = {-0.6f, 0.f, 0.6f, -0.6f, 0.f, 0.6f};
    // Paired with kXs by index: orbs 0 to 2 arch above the anchor, 3 to 5 hang below it. Raising
    // kOrbPoints without adding values here would fill the rest with zeros and put the new orbs on
    // the anchor itself.
    static constexpr float kYs[CombatantBuilder::kOrbPoints] = {0.6f, 0.9f, 0.6f, -0.2f, -0.4f, -0.2f};
    for (int i = 0; i < CombatantBuilder::kOrbPoints; ++i) {
        const std::string orb = "Orb" + std::to_string(i);
        child(*a, orb.c_str(), {kXs[i], kYs[i], 0});
    }
    return a;
}

// Null means the catalogue has no script of the row's name; the reason is written only then, and
// only if the caller passed a string for it.
const SkillScriptCatalogue::Entry* scriptOf(const CombatantMap::Row& row, std::string* why) {
    const auto* entry = SkillScriptCatalogue::find(row.script);
    if (!entry && why) *why = characterStateName(row.id) + " fights with " + row.script + ", which is not built yet";
    return entry;
}

}  // namespace

bool CombatantBuilder::canBuild(CharacterState id, std::string* why) {
    const CombatantMap::Row* row = CombatantMap::current().find(id);
    if (!row) {
        if (why) *why = characterStateName(id) + " is not a combatant";
        return false;
    }
    if (!scriptOf(*row, why)) return false;
    if (row->layout == CombatantMap::Layout::FirstForm) {
        // Null both when the row names no awakened form and when the named one has no row of its
        // own. CombatantMap::readRow already refuses a first form without the member, so a row
        // read from the file gets here through the second case.
        const CombatantMap::Row* awake = row->awake ? CombatantMap::current().find(*row->awake) : nullptr;
        if (!awake) {
            if (why) *why = characterStateName(id) + " names no awakened form";
            return false;
        }
        if (!scriptOf(*awake, why)) return false;
    }
    return true;
}

void CombatantBuilder::addLayout(GameObject& form, bool awakened, ClanSkill side) {
    form.setTag(side == ClanSkill::Player ? "Player" : "Enemy");
    form.setLayer(layerOf(side));
    child(form, "Body", {0, 0, 0});
    child(form, "CameraTarget", {0, 1.5f, 0});
    child(form, "Smoke", {0, 0, 0});
    child(form, "Dash", {0, 1.f, 0})->addComponent<plat::ParticleSystem>();
    // This child shifts the ones after it: Arrow is child 4 of a form without the aura and child 5
    // of an awakened one. Code that reads children by index has to allow for that.
    if (awakened) child(form, "Lightning", {0, 1.f, 0})->addComponent<plat::ParticleSystem>();
    child(form, "Arrow", {0, 3.2f, 0})->setActive(false);
    child(form, "AttackPoint", {1.5f, 1.2f, 0});
    anchor(form, "Skill2TuLuc", {0.6f, 1.3f, 0});
    anchor(form, "Skill3TuLuc", {0.3f, 2.2f, 0});
    // Half the height of 2.6 is the offset of 1.3, so the box reaches from the form's origin up to
    // 2.6 and the body stands on its origin.
    form.addComponent<plat::BoxCollider2D>(plat::Vector2{1.2f, 2.6f}, plat::Vector2{0, 1.3f});
    form.addComponent<plat::SkeletonAnimation>();
    form.addComponent<plat::SkeletonGhost>();
}

// Expects the layout to be on the form already, since LoadReference at the end looks its children
// up. The two casts fill fields that only some scripts have; a script of another kind passes
// through them unchanged.
void CombatantBuilder::setUp(SkillScript& script, const CombatantMap::Row& row, ClanSkill side) {
    script.characterState = row.id;
    script.characterRatioState = row.ratio;
    script.clanSkill = side;
    script.sex = row.sex;
    script.versus = plat::LayerMask::of(layerOf(ControllerAccess::opponentOf(side)));
    script.zoomSkill2 = row.zoomSkill2;
    script.zoomSkill3 = row.zoomSkill3;
    // A row without a species leaves the script's own value in place.
    if (auto* elite = dynamic_cast<Creeps::SpeciesRows*>(&script); elite && row.eliteSpecies)
        elite->eliteSpecies = *row.eliteSpecies;
    if (auto* first = dynamic_cast<Characters::BaseForm1Skill*>(&script))
        first->tranformState = row.layout == CombatantMap::Layout::FirstForm ? TranformState::TranformAwaken
                                                                             : TranformState::CanNotTranform;
    script.LoadReference();
}

SkillScript* CombatantBuilder::buildForm(GameObject& form, const CombatantMap::Row& row, ClanSkill side) {
    const std::string& name = row.script;
    const auto* entry = SkillScriptCatalogue::find(name);
    // Looked up before anything is added, so an unknown script leaves the form as it was, without
    // name, layout or animator.
    if (!entry) return nullptr;
    form.setName(characterStateName(row.id));
    addLayout(form, row.layout == CombatantMap::Layout::AwakenedForm, side);
    form.addComponent<plat::Animator>().setController(CombatantClips::controllerFor(name));
    SkillScript& script = entry->add(form);
    setUp(script, row, side);
    return &script;
}

// An id outside the map builds nothing, and a script outside the catalogue leaves its object bare,
// both without a message. The template callback therefore asks canBuild first, and a direct caller
// should do the same.
void CombatantBuilder::build(GameObject& root, CharacterState id, ClanSkill side) {
    const CombatantMap& map = CombatantMap::current();
    const CombatantMap::Row* row = map.find(id);
    if (!row) return;
    // The second test also guards the dereferences of row->awake below.
    if (row->layout != CombatantMap::Layout::FirstForm || !row->awake) {
        buildForm(root, *row, side);
        return;
    }
    root.setName(characterStateName(id));
    // Created before the awakened form so that it is child 0. The order of creation sets the
    // indexes, while the two forms are filled in the opposite order further down.
    GameObject* first = GameObject::create(characterStateName(id), &root);
    GameObject* awake = GameObject::create(characterStateName(*row->awake), &root);
    awake->setActive(false);
    if (const CombatantMap::Row* awakeRow = map.find(*row->awake)) buildForm(*awake, *awakeRow, side);
    buildForm(*first, *row, side);  // after its sibling exists, so that its reference finds it
}

plat::Template CombatantBuilder::makeTemplate(CharacterState id, ClanSkill side) {
    // The side is part of the name, so one combatant's player and enemy templates stay apart.
    const std::string name = characterStateName(id) + (side == ClanSkill::Player ? "/Player" : "/Enemy");
    return plat::Template(
        name,
        [id, side](GameObject& root) {
            // No stand-in fights in place of a combatant that cannot be built: setting up a
            // fight with it is an error. The combatant map is read here, at the first copy.
            if (std::string why; !canBuild(id, &why)) {
                plat::Log::error(why, "; it cannot fight");
                return;
            }
            build(root, id, side);
        },
        false);
}

int CombatantBuilder::registerTemplates() {
    // Only the combatant table's paths are read here: the combatant map, the skill rows and
    // the clips wait for the first copy of a template (the start-up content check has read
    // and checked them all).
    const auto& table = GameTables::current().characterPrefabInGame;
    if (!table) return 0;
    int registered = 0;
    auto side = [&registered](const std::vector<std::string>& paths, ClanSkill clan) {
        // The index in the path list is the CharacterState value, and slot 0 is skipped. A list of
        // {"", "a", "", "b"} registers states 1 and 3 and adds 2 to the count.
        for (size_t slot = 1; slot < paths.size(); ++slot) {
            if (paths[slot].empty()) continue;
            plat::Resources::add(paths[slot], makeTemplate(static_cast<CharacterState>(slot), clan));
            ++registered;
        }
    };
    side(table->playerPaths, ClanSkill::Player);
    side(table->enemyPaths, ClanSkill::Enemy);
    return registered;
}

// A single form carries its script on the root, so that is tried first. Under a holder the first
// active child with a script wins: the first form right after building, the awakened one once it
// alone is active. The root's own active flag is not looked at.
SkillScript* CombatantBuilder::activeScript(GameObject& root) {
    if (auto* s = root.getComponent<SkillScript>()) return s;
    for (int i = 0; i < root.childCount(); ++i) {
        GameObject* c = root.child(i);
        if (!c->activeSelf()) continue;
        if (auto* s = c->getComponent<SkillScript>()) return s;
    }
    return nullptr;
}

}  // namespace Base

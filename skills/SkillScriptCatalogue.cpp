#include "skills/SkillScriptCatalogue.h"

#include "fight/ObjectPoolerManager.h"
#include "fight/poolers/ThorPooler.h"
#include "fight/poolers/WolverinePooler.h"
#include "platform/core/GameObject.h"
#include "skills/BaseForm2Skill.h"
#include "skills/PoolLookup.h"
#include "skills/ThorForm1Event.h"
#include "skills/ThorForm2Event.h"
#include "skills/ThorForm3Event.h"
#include "skills/WolverineForm1Event.h"
#include "skills/WolverineForm2Event.h"
#include "skills/WolverineForm3Event.h"

namespace Base {

namespace {

using namespace Characters;

template <class Script>
SkillScript& addScript(plat::GameObject& object) {
    return object.addComponent<Script>();
}

bool noPool(std::string_view) { return false; }
std::span<const SkillHandler> noHandlers() { return {}; }

template <class Script, class Owner>
constexpr SkillScriptCatalogue::Entry entry(std::string_view name, std::string_view base, std::string_view owner) {
    return {name, base, owner, &Script::Handlers, &PoolLookup::has<Owner>, &addScript<Script>};
}

constexpr SkillScriptCatalogue::Entry kScripts[] = {
    entry<ThorForm1Event, Pooler::ThorPooler>("ThorForm1Event", "BaseForm1Skill", "ThorPooler"),
    entry<ThorForm2Event, Pooler::ThorPooler>("ThorForm2Event", "BaseAwakenSkill", "ThorPooler"),
    entry<ThorForm3Event, Pooler::ThorPooler>("ThorForm3Event", "BaseAwakenSkill", "ThorPooler"),
    entry<WolverineForm1Event, Pooler::WolverinePooler>("WolverineForm1Event", "BaseForm1Skill", "WolverinePooler"),
    entry<WolverineForm2Event, Pooler::WolverinePooler>("WolverineForm2Event", "BaseAwakenSkill", "WolverinePooler"),
    entry<WolverineForm3Event, Pooler::WolverinePooler>("WolverineForm3Event", "BaseAwakenSkill", "WolverinePooler"),
    {"BaseForm2Skill", "BaseForm2Skill", "", &noHandlers, &noPool, &addScript<BaseForm2Skill>},
};

}  // namespace

std::span<const SkillScriptCatalogue::Entry> SkillScriptCatalogue::all() { return kScripts; }

const SkillScriptCatalogue::Entry* SkillScriptCatalogue::find(std::string_view name) {
    for (const Entry& e : kScripts)
        if (e.name == name) return &e;
    return nullptr;
}

bool SkillScriptCatalogue::poolExists(const Entry& entry, PoolName pool) {
    if (pool.empty()) return true;
    if (pool.shared) return PoolLookup::has<Other::PoolerManager::ObjectPoolerManager>(pool.name);
    return entry.hasPool(pool.name);
}

}  // namespace Base

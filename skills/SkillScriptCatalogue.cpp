/*
 * Keeps a compile-time table of the skill script classes and checks handler row data against it.
 * Each entry joins a class's names to plain functions that return its handlers, test a pool name
 * and add the component, so a caller can work with a class picked by name at run time. checkRows
 * finds the entry for each script in the data, compares the base, then tests the pools of the rows
 * through poolExists and needsPool. The first mismatch ends the check with a DataError that names
 * the file, the script and the member.
 */
#include "skills/SkillScriptCatalogue.h"

#include "fight/ObjectPoolerManager.h"
#include "platform/core/GameObject.h"
#include "platform/data/DataError.h"
#include "skills/BaseForm2Skill.h"
#include "skills/BlackPantherCreepEvent.h"
#include "skills/BlackPantherEliteEvent.h"
#include "skills/BlackPantherForm1Event.h"
#include "skills/BlackPantherForm2Event.h"
#include "skills/BlackPantherForm3Event.h"
#include "skills/BlackWidowForm1Event.h"
#include "skills/BlackWidowForm2Event.h"
#include "skills/BlackWidowForm3Event.h"
#include "skills/Cam12Boss1Event.h"
#include "skills/Cam12Boss2Event.h"
#include "skills/Cam13Boss1Event.h"
#include "skills/Cam13Boss2Event.h"
#include "skills/CaptainAmericaCreepEvent.h"
#include "skills/CaptainAmericaEliteEvent.h"
#include "skills/CaptainAmericaForm1Event.h"
#include "skills/CaptainAmericaForm2Event.h"
#include "skills/CaptainAmericaForm3Event.h"
#include "skills/CaptainMarvelForm1Event.h"
#include "skills/CaptainMarvelForm2Event.h"
#include "skills/CaptainMarvelForm3Event.h"
#include "skills/ClassName.h"
#include "skills/DeadPoolCreepEvent.h"
#include "skills/DeadPoolEliteEvent.h"
#include "skills/DeadPoolForm1Event.h"
#include "skills/DeadPoolForm2Event.h"
#include "skills/DeadPoolForm3Event.h"
#include "skills/DoctorStrangeCreepEvent.h"
#include "skills/DoctorStrangeEliteEvent.h"
#include "skills/DoctorStrangeForm1Event.h"
#include "skills/DoctorStrangeForm2Event.h"
#include "skills/DoctorStrangeForm3Event.h"
#include "skills/HawkEyeCreepEvent.h"
#include "skills/HawkEyeEliteEvent.h"
#include "skills/HawkEyeForm1Event.h"
#include "skills/HawkEyeForm2Event.h"
#include "skills/HawkEyeForm3Event.h"
#include "skills/HulkCreepEvent.h"
#include "skills/HulkEliteEvent.h"
#include "skills/HulkForm1Event.h"
#include "skills/HulkForm2Event.h"
#include "skills/HulkForm3Event.h"
#include "skills/IronManCreepEvent.h"
#include "skills/IronManEliteEvent.h"
#include "skills/IronManForm1Event.h"
#include "skills/IronManForm2Event.h"
#include "skills/IronManForm3Event.h"
#include "skills/JotunCreepEvent.h"
#include "skills/JotunEliteEvent.h"
#include "skills/LokiCreepEvent.h"
#include "skills/LokiEliteEvent.h"
#include "skills/LokiForm1Event.h"
#include "skills/LokiForm2Event.h"
#include "skills/LokiForm3Event.h"
#include "skills/PoolLookup.h"
#include "skills/SkillRows.h"
#include "skills/SpiderManCreepEvent.h"
#include "skills/SpiderManEliteEvent.h"
#include "skills/SpiderManForm1Event.h"
#include "skills/SpiderManForm2Event.h"
#include "skills/SpiderManForm3Event.h"
#include "skills/ThanosEliteEvent.h"
#include "skills/ThanosForm1Event.h"
#include "skills/ThanosForm2Event.h"
#include "skills/ThanosForm3Event.h"
#include "skills/ThorForm1Event.h"
#include "skills/ThorForm2Event.h"
#include "skills/ThorForm3Event.h"
#include "skills/WolverineCreepEvent.h"
#include "skills/WolverineEliteEvent.h"
#include "skills/WolverineForm1Event.h"
#include "skills/WolverineForm2Event.h"
#include "skills/WolverineForm3Event.h"

namespace Base {

namespace {

using namespace Characters;

// Every instantiation has the same signature, so one function pointer type in Entry can hold them
// all whatever the concrete class.
template <class Script>
SkillScript& addScript(plat::GameObject& object) {
    return object.addComponent<Script>();
}

// Used by the entry that has no pool owner: any unshared pool name is refused there. Empty names
// do not get this far, because poolExists accepts them first.
bool noPool(std::string_view) { return false; }
// Gives the entry without a table an empty span, so callers can loop over it without a special
// case.
std::span<const SkillHandler> noHandlers() { return {}; }

// A class can be listed only if it offers PoolOwner, SkillBaseClass and Handlers; a missing one
// stops the build here, not at run time.
template <class Script>
constexpr SkillScriptCatalogue::Entry entry() {
    using Owner = typename Script::PoolOwner;
    // The values are positional: name, base name, owner name, handlers, pool test, add function.
    // The first three are all names, so take care to keep their order.
    return {ClassName::of<Script>(), ClassName::of<typename Script::SkillBaseClass>(),
            ClassName::of<Owner>(),  &Script::Handlers,
            &PoolLookup::has<Owner>, &addScript<Script>};
}

// A class that is not listed here cannot be found by name, and checkRows rejects data for it. A
// new script needs its include and a line in this table. The last entry is written out by hand
// because BaseForm2Skill is listed as its own base, with an empty owner name and no handlers or
// pools.
constexpr SkillScriptCatalogue::Entry kScripts[] = {
    entry<DeadPoolForm1Event>(),
    entry<DeadPoolForm2Event>(),
    entry<DeadPoolForm3Event>(),
    entry<IronManForm1Event>(),
    entry<IronManForm2Event>(),
    entry<IronManForm3Event>(),
    entry<ThorForm1Event>(),
    entry<ThorForm2Event>(),
    entry<ThorForm3Event>(),
    entry<WolverineForm1Event>(),
    entry<WolverineForm2Event>(),
    entry<WolverineForm3Event>(),
    entry<BlackWidowForm1Event>(),
    entry<BlackWidowForm2Event>(),
    entry<BlackWidowForm3Event>(),
    entry<CaptainAmericaForm1Event>(),
    entry<CaptainAmericaForm2Event>(),
    entry<CaptainAmericaForm3Event>(),
    entry<BlackPantherForm1Event>(),
    entry<BlackPantherForm2Event>(),
    entry<BlackPantherForm3Event>(),
    entry<CaptainMarvelForm1Event>(),
    entry<CaptainMarvelForm2Event>(),
    entry<CaptainMarvelForm3Event>(),
    entry<DoctorStrangeForm1Event>(),
    entry<DoctorStrangeForm2Event>(),
    entry<DoctorStrangeForm3Event>(),
    entry<HawkEyeForm1Event>(),
    entry<HawkEyeForm2Event>(),
    entry<HawkEyeForm3Event>(),
    entry<HulkForm1Event>(),
    entry<HulkForm2Event>(),
    entry<HulkForm3Event>(),
    entry<LokiForm1Event>(),
    entry<LokiForm2Event>(),
    entry<LokiForm3Event>(),
    entry<SpiderManForm1Event>(),
    entry<SpiderManForm2Event>(),
    entry<SpiderManForm3Event>(),
    entry<ThanosForm1Event>(),
    entry<ThanosForm2Event>(),
    entry<ThanosForm3Event>(),
    entry<Creeps::BlackPantherCreepEvent>(),
    entry<Creeps::CaptainAmericaCreepEvent>(),
    entry<Creeps::DeadPoolCreepEvent>(),
    entry<Creeps::DoctorStrangeCreepEvent>(),
    entry<Creeps::HawkEyeCreepEvent>(),
    entry<Creeps::HulkCreepEvent>(),
    entry<Creeps::IronManCreepEvent>(),
    entry<Creeps::JotunCreepEvent>(),
    entry<Creeps::LokiCreepEvent>(),
    entry<Creeps::SpiderManCreepEvent>(),
    entry<Creeps::WolverineCreepEvent>(),
    entry<Creeps::BlackPantherEliteEvent>(),
    entry<Creeps::CaptainAmericaEliteEvent>(),
    entry<Creeps::DeadPoolEliteEvent>(),
    entry<Creeps::DoctorStrangeEliteEvent>(),
    entry<Creeps::HawkEyeEliteEvent>(),
    entry<Creeps::HulkEliteEvent>(),
    entry<Creeps::IronManEliteEvent>(),
    entry<Creeps::JotunEliteEvent>(),
    entry<Creeps::LokiEliteEvent>(),
    entry<Creeps::SpiderManEliteEvent>(),
    entry<Creeps::ThanosEliteEvent>(),
    entry<Creeps::WolverineEliteEvent>(),
    entry<Creeps::Cam12Boss1Event>(),
    entry<Creeps::Cam12Boss2Event>(),
    entry<Creeps::Cam13Boss1Event>(),
    entry<Creeps::Cam13Boss2Event>(),
    {ClassName::of<BaseForm2Skill>(), ClassName::of<BaseForm2Skill>(), "", &noHandlers, &noPool,
     &addScript<BaseForm2Skill>},
};

}  // namespace

// The table has static storage, so the span, and the pointers that find returns, stay valid for
// the whole run.
std::span<const SkillScriptCatalogue::Entry> SkillScriptCatalogue::all() { return kScripts; }

// Compares the full name exactly, case included, and walks the table from the start. The result is
// null for an unknown name, which the caller has to test.
const SkillScriptCatalogue::Entry* SkillScriptCatalogue::find(std::string_view name) {
    for (const Entry& e : kScripts)
        if (e.name == name) return &e;
    return nullptr;
}

bool SkillScriptCatalogue::poolExists(const Entry& entry, PoolName pool) {
    // An empty name means that the row asks for no pool, which is valid here; whether the row can
    // do without one is decided by needsPool.
    if (pool.empty()) return true;
    // Shared names are tested on the common manager whichever script the entry describes, so even
    // a script without an owner may use them. This is the same split that SkillScript::findPool
    // makes at run time.
    if (pool.shared) return PoolLookup::has<Other::PoolerManager::ObjectPoolerManager>(pool.name);
    return entry.hasPool(pool.name);
}

namespace {

// The kinds whose handler places the row's own pooled object: without a pool they do nothing.
bool needsPool(const SkillHandler& row) {
    switch (row.kind) {
        case HandlerKind::Hit:
            // Other hits place no object of their own, so they may leave the pool empty.
            return row.extra == Extra::Aim || row.extra == Extra::Sweep;
        case HandlerKind::Visual:
            // A visual row may name an effect instead; it needs the pool only when it has none.
            return row.effect.empty();
        case HandlerKind::Orb:
            return !row.orbSend;  // sending moves the orbs already made
        default:
            // A kind not named above must have a pool, so a new kind that works without one needs
            // its own case here.
            return true;
    }
}

}  // namespace

// Returns normally only if every script passes. Checking stops at the first problem, so data with
// several mistakes reports them one run at a time.
void SkillScriptCatalogue::checkRows(const SkillRows& rows, const std::string& file) {
    // Indexed by the same number as script.species, so the order of the names must follow the
    // order of those lists.
    static constexpr const char* kSpeciesNames[SkillRows::kSpecies] = {"Elite1", "Elite2", "Elite3", "Elite4"};
    for (const SkillRows::Script& script : rows.scripts()) {
        // Builds the path shown in the error: a script named X gives scripts["X"].
        const std::string label = "scripts[\"" + script.name + "\"]";
        const Entry* entry = find(script.name);
        // Must come before the checks below, which all read the entry.
        if (!entry) throw plat::DataError(file, label, "", "no skill script of that name is built");
        // The data states the base as well as the name, so a script whose class has moved to
        // another base is caught here.
        if (script.base != entry->base)
            throw plat::DataError(file, label, "base", "the script is built on " + std::string(entry->base));
        // A script that is not split by species keeps its rows in list 0, so only that one is read
        // and the message calls it rows.
        for (size_t s = 0; s < (script.bySpecies ? SkillRows::kSpecies : 1); ++s) {
            const std::string list = script.bySpecies ? std::string("species.") + kSpeciesNames[s] : "rows";
            for (size_t i = 0; i < script.species[s].size(); ++i) {
                const SkillHandler& row = script.species[s][i];
                // For the second species and its fourth row this gives species.Elite2[3]. and the
                // pool's own name is added after the dot, as in species.Elite2[3].enemyPool.
                const std::string member = list + "[" + std::to_string(i) + "].";
                // Pairs each pool with its member name, so one loop can test all four and still
                // say which is wrong. A pool member added to the row type has to be added here to
                // be checked.
                const std::pair<const char*, PoolName> pools[] = {{"pool", row.pool},
                                                                  {"enemyPool", row.enemyPool},
                                                                  {"effect", row.effect},
                                                                  {"effectZero", row.effectZero}};
                for (const auto& [name, pool] : pools)
                    if (!poolExists(*entry, pool))
                        throw plat::DataError(
                            file, label, member + name,
                            "no pool \"" + std::string(pool.name) + "\" on " +
                                (pool.shared
                                     ? std::string("the shared pool manager")
                                     : std::string(entry->owner.empty() ? "a script without pools" : entry->owner)));
                // A pool that is named has already been found to exist, so only a missing name is
                // left to catch. An enemyPool alone is not enough, because the player side uses
                // pool.
                if (needsPool(row) && row.pool.empty())
                    throw plat::DataError(file, label, member + "pool",
                                          "this kind of row places an object from its pool");
            }
        }
    }
}

}  // namespace Base

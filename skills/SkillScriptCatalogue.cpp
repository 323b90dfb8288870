#include "skills/SkillScriptCatalogue.h"

#include "fight/ObjectPoolerManager.h"
#include "fight/poolers/BlackPantherCreepPooler.h"
#include "fight/poolers/BlackPantherPooler.h"
#include "fight/poolers/BlackWidowPooler.h"
#include "fight/poolers/Cam12Boss1Pooler.h"
#include "fight/poolers/Cam12Boss2Pooler.h"
#include "fight/poolers/Cam13Boss1Pooler.h"
#include "fight/poolers/Cam13Boss2Pooler.h"
#include "fight/poolers/CaptainAmericaCreepPooler.h"
#include "fight/poolers/CaptainAmericaPooler.h"
#include "fight/poolers/DeadPoolCreepPooler.h"
#include "fight/poolers/DeadPoolPooler.h"
#include "fight/poolers/DoctorStrangeCreepPooler.h"
#include "fight/poolers/HawkEyeCreepPooler.h"
#include "fight/poolers/HulkCreepPooler.h"
#include "fight/poolers/IronManCreepPooler.h"
#include "fight/poolers/IronManPooler.h"
#include "fight/poolers/JotunCreepPooler.h"
#include "fight/poolers/LokiCreepPooler.h"
#include "fight/poolers/SpiderManCreepPooler.h"
#include "fight/poolers/ThanosElitePooler.h"
#include "fight/poolers/ThorPooler.h"
#include "fight/poolers/WolverineCreepPooler.h"
#include "fight/poolers/WolverinePooler.h"
#include "platform/core/GameObject.h"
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
#include "skills/DeadPoolCreepEvent.h"
#include "skills/DeadPoolEliteEvent.h"
#include "skills/DeadPoolForm1Event.h"
#include "skills/DeadPoolForm2Event.h"
#include "skills/DeadPoolForm3Event.h"
#include "skills/DoctorStrangeCreepEvent.h"
#include "skills/DoctorStrangeEliteEvent.h"
#include "skills/HawkEyeCreepEvent.h"
#include "skills/HawkEyeEliteEvent.h"
#include "skills/HulkCreepEvent.h"
#include "skills/HulkEliteEvent.h"
#include "skills/IronManCreepEvent.h"
#include "skills/IronManEliteEvent.h"
#include "skills/IronManForm1Event.h"
#include "skills/IronManForm2Event.h"
#include "skills/IronManForm3Event.h"
#include "skills/JotunCreepEvent.h"
#include "skills/JotunEliteEvent.h"
#include "skills/LokiCreepEvent.h"
#include "skills/LokiEliteEvent.h"
#include "skills/PoolLookup.h"
#include "skills/SpiderManCreepEvent.h"
#include "skills/SpiderManEliteEvent.h"
#include "skills/ThanosEliteEvent.h"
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
    entry<DeadPoolForm1Event, Pooler::DeadPoolPooler>("DeadPoolForm1Event", "BaseForm1Skill", "DeadPoolPooler"),
    entry<DeadPoolForm2Event, Pooler::DeadPoolPooler>("DeadPoolForm2Event", "BaseAwakenSkill", "DeadPoolPooler"),
    entry<DeadPoolForm3Event, Pooler::DeadPoolPooler>("DeadPoolForm3Event", "BaseAwakenSkill", "DeadPoolPooler"),
    entry<IronManForm1Event, Pooler::IronManPooler>("IronManForm1Event", "BaseForm1Skill", "IronManPooler"),
    entry<IronManForm2Event, Pooler::IronManPooler>("IronManForm2Event", "BaseAwakenSkill", "IronManPooler"),
    entry<IronManForm3Event, Pooler::IronManPooler>("IronManForm3Event", "BaseAwakenSkill", "IronManPooler"),
    entry<ThorForm1Event, Pooler::ThorPooler>("ThorForm1Event", "BaseForm1Skill", "ThorPooler"),
    entry<ThorForm2Event, Pooler::ThorPooler>("ThorForm2Event", "BaseAwakenSkill", "ThorPooler"),
    entry<ThorForm3Event, Pooler::ThorPooler>("ThorForm3Event", "BaseAwakenSkill", "ThorPooler"),
    entry<WolverineForm1Event, Pooler::WolverinePooler>("WolverineForm1Event", "BaseForm1Skill", "WolverinePooler"),
    entry<WolverineForm2Event, Pooler::WolverinePooler>("WolverineForm2Event", "BaseAwakenSkill", "WolverinePooler"),
    entry<WolverineForm3Event, Pooler::WolverinePooler>("WolverineForm3Event", "BaseAwakenSkill", "WolverinePooler"),
    entry<BlackWidowForm1Event, Pooler::BlackWidowPooler>("BlackWidowForm1Event", "BaseForm1Skill", "BlackWidowPooler"),
    entry<BlackWidowForm2Event, Pooler::BlackWidowPooler>("BlackWidowForm2Event", "BaseAwakenSkill",
                                                          "BlackWidowPooler"),
    entry<BlackWidowForm3Event, Pooler::BlackWidowPooler>("BlackWidowForm3Event", "BaseAwakenSkill",
                                                          "BlackWidowPooler"),
    entry<CaptainAmericaForm1Event, Pooler::CaptainAmericaPooler>("CaptainAmericaForm1Event", "BaseForm1Skill",
                                                                  "CaptainAmericaPooler"),
    entry<BlackPantherForm1Event, Pooler::BlackPantherPooler>("BlackPantherForm1Event", "BaseForm1Skill",
                                                              "BlackPantherPooler"),
    entry<BlackPantherForm2Event, Pooler::BlackPantherPooler>("BlackPantherForm2Event", "BaseAwakenSkill",
                                                              "BlackPantherPooler"),
    entry<BlackPantherForm3Event, Pooler::BlackPantherPooler>("BlackPantherForm3Event", "BaseAwakenSkill",
                                                              "BlackPantherPooler"),
    entry<Creeps::BlackPantherCreepEvent, Pooler_Creep::BlackPantherCreepPooler>(
        "BlackPantherCreepEvent", "BaseCreepSkill", "BlackPantherCreepPooler"),
    entry<Creeps::CaptainAmericaCreepEvent, Pooler_Creep::CaptainAmericaCreepPooler>(
        "CaptainAmericaCreepEvent", "BaseCreepSkill", "CaptainAmericaCreepPooler"),
    entry<Creeps::DeadPoolCreepEvent, Pooler_Creep::DeadPoolCreepPooler>("DeadPoolCreepEvent", "BaseCreepSkill",
                                                                         "DeadPoolCreepPooler"),
    entry<Creeps::DoctorStrangeCreepEvent, Pooler_Creep::DoctorStrangeCreepPooler>(
        "DoctorStrangeCreepEvent", "BaseCreepSkill", "DoctorStrangeCreepPooler"),
    entry<Creeps::HawkEyeCreepEvent, Pooler_Creep::HawkEyeCreepPooler>("HawkEyeCreepEvent", "BaseCreepSkill",
                                                                       "HawkEyeCreepPooler"),
    entry<Creeps::HulkCreepEvent, Pooler_Creep::HulkCreepPooler>("HulkCreepEvent", "BaseCreepSkill", "HulkCreepPooler"),
    entry<Creeps::IronManCreepEvent, Pooler_Creep::IronManCreepPooler>("IronManCreepEvent", "BaseCreepSkill",
                                                                       "IronManCreepPooler"),
    entry<Creeps::JotunCreepEvent, Pooler_Creep::JotunCreepPooler>("JotunCreepEvent", "BaseCreepSkill",
                                                                   "JotunCreepPooler"),
    entry<Creeps::LokiCreepEvent, Pooler_Creep::LokiCreepPooler>("LokiCreepEvent", "BaseCreepSkill", "LokiCreepPooler"),
    entry<Creeps::SpiderManCreepEvent, Pooler_Creep::SpiderManCreepPooler>("SpiderManCreepEvent", "BaseCreepSkill",
                                                                           "SpiderManCreepPooler"),
    entry<Creeps::WolverineCreepEvent, Pooler_Creep::WolverineCreepPooler>("WolverineCreepEvent", "BaseCreepSkill",
                                                                           "WolverineCreepPooler"),
    entry<Creeps::BlackPantherEliteEvent, Pooler_Creep::BlackPantherCreepPooler>(
        "BlackPantherEliteEvent", "BaseCreepSkill", "BlackPantherCreepPooler"),
    entry<Creeps::CaptainAmericaEliteEvent, Pooler_Creep::CaptainAmericaCreepPooler>(
        "CaptainAmericaEliteEvent", "BaseCreepSkill", "CaptainAmericaCreepPooler"),
    entry<Creeps::DeadPoolEliteEvent, Pooler_Creep::DeadPoolCreepPooler>("DeadPoolEliteEvent", "BaseCreepSkill",
                                                                         "DeadPoolCreepPooler"),
    entry<Creeps::DoctorStrangeEliteEvent, Pooler_Creep::DoctorStrangeCreepPooler>(
        "DoctorStrangeEliteEvent", "BaseCreepSkill", "DoctorStrangeCreepPooler"),
    entry<Creeps::HawkEyeEliteEvent, Pooler_Creep::HawkEyeCreepPooler>("HawkEyeEliteEvent", "BaseCreepSkill",
                                                                       "HawkEyeCreepPooler"),
    entry<Creeps::HulkEliteEvent, Pooler_Creep::HulkCreepPooler>("HulkEliteEvent", "BaseCreepSkill", "HulkCreepPooler"),
    entry<Creeps::IronManEliteEvent, Pooler_Creep::IronManCreepPooler>("IronManEliteEvent", "BaseCreepSkill",
                                                                       "IronManCreepPooler"),
    entry<Creeps::JotunEliteEvent, Pooler_Creep::JotunCreepPooler>("JotunEliteEvent", "BaseCreepSkill",
                                                                   "JotunCreepPooler"),
    entry<Creeps::LokiEliteEvent, Pooler_Creep::LokiCreepPooler>("LokiEliteEvent", "BaseCreepSkill", "LokiCreepPooler"),
    entry<Creeps::SpiderManEliteEvent, Pooler_Creep::SpiderManCreepPooler>("SpiderManEliteEvent", "BaseCreepSkill",
                                                                           "SpiderManCreepPooler"),
    entry<Creeps::ThanosEliteEvent, Pooler_Creep::ThanosElitePooler>("ThanosEliteEvent", "BaseCreepSkill",
                                                                     "ThanosElitePooler"),
    entry<Creeps::WolverineEliteEvent, Pooler_Creep::WolverineCreepPooler>("WolverineEliteEvent", "BaseCreepSkill",
                                                                           "WolverineCreepPooler"),
    entry<Creeps::Cam12Boss1Event, Pooler_Creep::Cam12Boss1Pooler>("Cam12Boss1Event", "BaseCreepSkill",
                                                                   "Cam12Boss1Pooler"),
    entry<Creeps::Cam12Boss2Event, Pooler_Creep::Cam12Boss2Pooler>("Cam12Boss2Event", "BaseCreepSkill",
                                                                   "Cam12Boss2Pooler"),
    entry<Creeps::Cam13Boss1Event, Pooler_Creep::Cam13Boss1Pooler>("Cam13Boss1Event", "BaseCreepSkill",
                                                                   "Cam13Boss1Pooler"),
    entry<Creeps::Cam13Boss2Event, Pooler_Creep::Cam13Boss2Pooler>("Cam13Boss2Event", "BaseCreepSkill",
                                                                   "Cam13Boss2Pooler"),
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

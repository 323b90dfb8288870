/*
 * Gathers the pool owner classes in one place and visits them as types, so code can treat them
 * alike without naming each one. The caller passes an object whose call operator is a template,
 * such as a lambda written []<class Owner>() { ... }, and it is called with a different Owner each
 * time. No owner object is created or passed by the loop itself; only the callable can do that,
 * for example through Owner::Instance(). Including this header pulls in the headers of all the
 * owners.
 */
#pragma once
// Every pool owner class, for code that handles them all (registering their templates).
// Written by tools/gen_pool_owners.py from its owner table; change the table there.
#include "fight/poolers/Android16PoolerManager.h"
#include "fight/poolers/BlackPantherCreepPooler.h"
#include "fight/poolers/BlackPantherPooler.h"
#include "fight/poolers/BlackWidowPooler.h"
#include "fight/poolers/Cam12Boss1Pooler.h"
#include "fight/poolers/Cam12Boss2Pooler.h"
#include "fight/poolers/Cam13Boss1Pooler.h"
#include "fight/poolers/Cam13Boss2Pooler.h"
#include "fight/poolers/CaptainAmericaCreepPooler.h"
#include "fight/poolers/CaptainAmericaPooler.h"
#include "fight/poolers/CaptainMarvelPooler.h"
#include "fight/poolers/DeadPoolCreepPooler.h"
#include "fight/poolers/DeadPoolPooler.h"
#include "fight/poolers/DoctorStrangeCreepPooler.h"
#include "fight/poolers/DoctorStrangePooler.h"
#include "fight/poolers/HawkEyeCreepPooler.h"
#include "fight/poolers/HawkEyePooler.h"
#include "fight/poolers/HulkCreepPooler.h"
#include "fight/poolers/HulkPooler.h"
#include "fight/poolers/IronManCreepPooler.h"
#include "fight/poolers/IronManPooler.h"
#include "fight/poolers/JotunCreepPooler.h"
#include "fight/poolers/LokiCreepPooler.h"
#include "fight/poolers/LokiPooler.h"
#include "fight/poolers/SpiderManCreepPooler.h"
#include "fight/poolers/SpiderManPooler.h"
#include "fight/poolers/ThanosElitePooler.h"
#include "fight/poolers/ThanosPooler.h"
#include "fight/poolers/ThorPooler.h"
#include "fight/poolers/WolverineCreepPooler.h"
#include "fight/poolers/WolverinePooler.h"

// Calls f.template operator()<Owner>() once per owner class: heroes, then creeps, elites
// and bosses, then Android16PoolerManager.
template <class F>
void forEachPoolOwner(F&& f) {
    // The word template is required because the type of f is not known yet; without it the < would
    // be read as less-than. The same f is used for every call, so state it keeps carries over from
    // one owner to the next, and its return values are dropped.
    f.template operator()<Base::Pooler::BlackPantherPooler>();
    f.template operator()<Base::Pooler::BlackWidowPooler>();
    f.template operator()<Base::Pooler::CaptainAmericaPooler>();
    f.template operator()<Base::Pooler::CaptainMarvelPooler>();
    f.template operator()<Base::Pooler::DeadPoolPooler>();
    f.template operator()<Base::Pooler::DoctorStrangePooler>();
    f.template operator()<Base::Pooler::HawkEyePooler>();
    f.template operator()<Base::Pooler::HulkPooler>();
    f.template operator()<Base::Pooler::IronManPooler>();
    f.template operator()<Base::Pooler::LokiPooler>();
    f.template operator()<Base::Pooler::SpiderManPooler>();
    f.template operator()<Base::Pooler::ThanosPooler>();
    f.template operator()<Base::Pooler::ThorPooler>();
    f.template operator()<Base::Pooler::WolverinePooler>();
    // From here on the owners live in Pooler_Creep rather than Pooler. The callable is compiled
    // for each class, so its body may use only what they all offer.
    f.template operator()<Base::Pooler_Creep::BlackPantherCreepPooler>();
    f.template operator()<Base::Pooler_Creep::CaptainAmericaCreepPooler>();
    f.template operator()<Base::Pooler_Creep::DeadPoolCreepPooler>();
    f.template operator()<Base::Pooler_Creep::DoctorStrangeCreepPooler>();
    f.template operator()<Base::Pooler_Creep::HawkEyeCreepPooler>();
    f.template operator()<Base::Pooler_Creep::HulkCreepPooler>();
    f.template operator()<Base::Pooler_Creep::IronManCreepPooler>();
    f.template operator()<Base::Pooler_Creep::JotunCreepPooler>();
    f.template operator()<Base::Pooler_Creep::LokiCreepPooler>();
    f.template operator()<Base::Pooler_Creep::SpiderManCreepPooler>();
    f.template operator()<Base::Pooler_Creep::WolverineCreepPooler>();
    f.template operator()<Base::Pooler_Creep::ThanosElitePooler>();
    f.template operator()<Base::Pooler_Creep::Cam12Boss1Pooler>();
    f.template operator()<Base::Pooler_Creep::Cam12Boss2Pooler>();
    f.template operator()<Base::Pooler_Creep::Cam13Boss1Pooler>();
    f.template operator()<Base::Pooler_Creep::Cam13Boss2Pooler>();
    // Named without a namespace, unlike the others. It comes last, so a callable that depends on
    // order sees it after all heroes, creeps, elites and bosses.
    f.template operator()<Android16PoolerManager>();
}

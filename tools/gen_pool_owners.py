#!/usr/bin/env python3
"""Writes the pool owner classes (fight/poolers/) and the effect catalogue (data/effects.json).

The owner table below is the one place where an owner's pools, their making order and their
copy counts are written down. Run from anywhere:  python3 tools/gen_pool_owners.py
The output is committed; edit this table (or the look rules in effect_entry) and run it again.
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# (class, "stem:copies ..." in making order). A stem "a=b" makes pool a from template field b.
HERO_OWNERS = [
    ("BlackPantherPooler", "tuLucSkill2F1:1 tuLucSkill3F1:1 effectSkill2F1:2 effectSkill3F1:3 skill1F1Player:5 skill1F1Enemy:5 skill2F1Player:2 skill2F1Enemy:2 tuLucSkill2F2:1 tuLucSkill3F2:1 effectSkill2F2:2 effectSkill3F2:3 skill2F2Player:2 skill2F2Enemy:2 tuLucSkill2F3:1 tuLucSkill3F3:1 effectSkill2F3:3 skill1F3Player:5 skill1F3Enemy:5"),
    ("BlackWidowPooler", "skill1Player:5 skill1Enemy:5 tuLucSkill2F1:1 tuLucSkill3F1:1 effectSkill2F1:5 effectSkill3F1:1 skill2F1Player:10 skill2F1Enemy:10 tuLucSkill2F2:1 tuLucSkill3F2:1 effectSkill2F2:2 effectSkill3F2:1 skill2F2Player:3 skill2F2Enemy:3 tuLucSkill2F3:1 tuLucSkill3F3:1 effectSkill2F3:3 effectSkill2FinalF3:1 effectSkill3F3:1"),
    ("CaptainAmericaPooler", "skill1Player:5 skill1Enemy:5 skill2:1 tuLucSkill2F1:1 tuLucSkill3F1:1 effectSkill2F1:2 effectSkill3F1:3 tuLucSkill2F2:1 tuLucSkill3F2:1 effectSkill2F2:2 effectSkill3F2:3 tuLucSkill2F3:1 effectSkill2F3:3 effectSkill3F3:3 skill3F3:1 skill3T2F3=skill2T2F3:1"),
    ("CaptainMarvelPooler", "skill1F1Player:5 skill1F1Enemy:5 tuLucSkill2F1:1 tuLucSkill3F1:1 effectSkill2F1:1 skill2F1:1 skill3F1:1 tuLucSkill2F2:1 tuLucSkill3F2:1 effectSkill2F2:1 skill2F2Player:1 skill2F2Enemy:1 tuLucSkill2F3:1 tuLucSkill3F3:1 effectSkill2F3:1 effectSkill3F3:1"),
    ("DeadPoolPooler", "skill1Player:5 skill1Enemy:5 tuLucSkill2F1:1 tuLucSkill3F1:1 effectSkill2F1:2 effectSkill3F1:3 skill2F1Player:3 skill2F1Enemy:3 tuLucSkill2F2:1 tuLucSkill3F2:1 effectSkill2F2:2 effectSkill3F2:3 skill2F2:3 tuLucSkill2F3:1 tuLucSkill3F3:1 effectSkill2F3:3 effectSkill3F3:3 skill2F3Player:3 skill2F3Enemy:3"),
    ("DoctorStrangePooler", "skill1F1Player:5 skill1F1Enemy:5 skill1F3Player:5 skill1F3Enemy:5 tuLucSkill2F1:1 tuLucSkill3F1:1 effectSkill2F1:2 effectSkill3F1:1 effectSkill3FinalF1:1 skill2F1:1 skill3F1:1 tuLucSkill2F2:3 effectSkill2F2:3 effectSkill3F2:2 skill2F2Player:3 skill2F2Enemy:3 skill3F2:1 effectSkill2F3:1 effectSkill3F3:6 skill2F3:1 skill3F3Player:6 skill3F3Enemy:6"),
    ("HawkEyePooler", "skill1F1Player:5 skill1F1Enemy:5 skill1F3Player:5 skill1F3Enemy:5 tuLucSkill2F1:1 tuLucSkill3F1:1 effectF1:5 skillF1Player:10 skillF1Enemy:10 tuLucSkill2F2:1 tuLucSkill3F2:1 effectSkill2F2:1 effectSkill3F2:1 skill2F2Player:1 skill2F2Enemy:1 skill3F2:1 tuLucSkill2F3:1 tuLucSkill3F3:1 effectSkill2F3:1 effectSkill3F3:5 skill2F3Player:1 skill2F3Enemy:1 skill3F3:8"),
    ("HulkPooler", "skill1F1Player:5 skill1F1Enemy:5 skill1F2Player:5 skill1F2Enemy:5 skill1F3Player:5 skill1F3Enemy:5 tuLucSkill2F1:1 effectSkill2F1:1 effectSkill3F1:1 tuLucSkill2F2:1 tuLucSkill3F2:1 effectSkill2F2:1 effectSkill3F2:1 tuLucSkill2F3:1 tuLucSkill3F3:1 effectSkill2F3:1 effectSkill3F3:5 effectSkill3FinalF3:1"),
    ("IronManPooler", "skill1F1Player:5 skill1F1Enemy:5 tuLucSkill2F1:1 tuLucSkill3F1:1 effectSkill2F1:3 effectSkill3F1:1 skill2F1:3 skill3F1:1 tuLucSkill3F2:1 effectSkill2F2:1 effectSkill3F2:1 skill3F2:1 tuLucSkill2F3:1 tuLucSkill3F3:1 effectSkill2F3:2 effectSkill3F3:1 skill2F3:1 skill3F3:1"),
    ("LokiPooler", "skill1F1Player:5 skill1F1Enemy:5 skill1F3Player:5 skill1F3Enemy:5 tuLucSkill2F1:1 tuLucSkill3F1:1 effectSkill2F1:1 effectSkill3F1:1 skill2F1:1 skill3F1:1 tuLucSkill3F2:1 effectSkill3F2:1 skill3F2:1 tuLucSkill2F3:1 tuLucSkill3F3:1 effectSkill2F3:1 effectSkill3F3:1 skill3F3:1"),
    ("SpiderManPooler", "skill1Player:5 skill1Enemy:5 tuLucSkill3F1:1 effectSkill2F1:1 effectSkill2FinalF1:1 effectSkill3F1:5 effectSkill3FinalF1:1 skill2F1:1 tuLucSkill2F2:1 tuLucSkill3F2:1 effectSkill2F2:5 effectSkill2FinalF2:1 effectSkill3FinalF2:1 skill2F2:5 tuLucSkill2F3:1 tuLucSkill3F3:1 effectSkill2F3:3 effectSkill2FinalF3:1 effectSkill3F3:3 effectSkill3FinalF3:1 skill2F3:1"),
    ("ThanosPooler", "skill1F1Player:5 skill1F1Enemy:5 skill1F3Player:5 skill1F3Enemy:5 tuLucSkill2F1:1 effectSkill2F1:1 effectSkill3F1:2 effectSkill3FinalF1:1 tuLucSkill2F2:1 tuLucSkill3F2:1 effectSkill2F2:3 effectSkill3F2:1 skill2F2:3 skill3F2Player:1 skill3F2Enemy:1 tuLucSkill2F3:1 tuLucSkill3F3:1 effectSkill2F3:1 effectSkill3F3:1"),
    ("ThorPooler", "skill1F1Player:5 skill1F1Enemy:5 skill1F3Player:5 skill1F3Enemy:5 effectSkill2F1:1 effectSkill3F1:1 skill3F1:1 tuLucSkill3F2:1 effectSkill2F2:1 effectSkill3F2:3 skill3F2:3 tuLucSkill2F3:1 effectSkill2F3:3 effectSkill3F3:1 skill2F3:1 skill3F3:1"),
    ("WolverinePooler", "skill1F1Player:5 skill1F1Enemy:5 skill1F3Player:5 skill1F3Enemy:5 tuLucSkill2F1:1 effectSkill2F1:5 effectSkill3F1:5 tuLucSkill2F2:1 tuLucSkill3F2:1 effectSkill2F2:5 effectSkill3F2:5 tuLucSkill2F3:1 tuLucSkill3F3:1 effectSkill2F3:2 effectSkill3F3:10"),
]

CREEP_OWNERS = [
    ("BlackPantherCreepPooler", "tuLucSkill2Creep:1 effectSkill2Creep:1 effectSkill2Elite:1 tuLucSkill3Elite1:1 tuLucSkill3Elite2:1 tuLucSkill3Elite3:1 tuLucSkill3Elite4:1 skill3Elite1:1 skill3Elite2:1 skill3Elite3:1 skill3Elite4:1"),
    ("CaptainAmericaCreepPooler", "tuLucSkill2Creep:1 effectSkill2Creep:1 tuLucSkill2Elite:1 effectSkill2Elite:1 tuLucSkill3Elite:1 effectSkill3Elite:1"),
    ("DeadPoolCreepPooler", "tuLucSkill2Creep:1 effectSkill2Creep:2 tuLucSkill2Elite:1 effectSkill2Elite:1 skill2Creep:2 skill2Elite:1 tuLucSkill3Elite:1 effectSkill3Elite:1"),
    ("DoctorStrangeCreepPooler", "tuLucSkill2Creep:1 effectSkill2Creep:1 skill2Creep:1 tuLucSkill3Elite:1 effectSkill3Elite:2 skill3Elite:1"),
    ("HawkEyeCreepPooler", "tuLucSkill2Creep:1 effectSkill2Creep:1 tuLucSkill2Elite:1 effectSkill2Elite:1 skill2Creep:1 skill2Elite:1 tuLucSkill3Elite:1 effectSkill3Elite:10 skill3Elite:10"),
    ("HulkCreepPooler", "tuLucSkill2Creep:1 effectSkill2Creep:1 tuLucSkill2Elite:1 effectSkill2Elite:1 tuLucSkill3Elite:1 effectSkill3Elite:1"),
    ("IronManCreepPooler", "tuLucSkill2Creep:1 effectSkill2Creep:3 skill2Creep:3 tuLucSkill3Elite:1 effectSkill3Elite:1 skill3Elite:1"),
    ("JotunCreepPooler", "tuLucSkill2Creep:1 effectSkill2Creep:1 tuLucSkill2Elite1:1 effectSkill2Elite1:1 tuLucSkill2Elite2:1 effectSkill2Elite2:1 tuLucSkill2Elite3:1 effectSkill2Elite3:1 tuLucSkill2Elite4:1 effectSkill2Elite4:1 tuLucSkill3Elite1:1 effectSkill3Elite1:1 tuLucSkill3Elite2:1 effectSkill3Elite2:1 tuLucSkill3Elite3:1 effectSkill3Elite3:1 tuLucSkill3Elite4:1 effectSkill3Elite4:1 skill3Elite1:1 skill3Elite2:1 skill3Elite3:1 skill3Elite4:1"),
    ("LokiCreepPooler", "tuLucSkill2Creep:1 effectSkill2Creep:3 tuLucSkill2Elite:1 effectSkill2Elite:3 skill2Creep:3 skill2Elite:3 tuLucSkill3Elite:1 effectSkill3Elite:1 skill3Elite:1"),
    ("SpiderManCreepPooler", "tuLucSkill2Creep:1 effectSkill2Creep:1 tuLucSkill2Elite:1 effectSkill2Elite:5 skill2Elite:5 tuLucSkill3Elite:1 effectSkill3Elite:1"),
    ("WolverineCreepPooler", "tuLucSkill2Creep:1 effectSkill2Creep:1 tuLucSkill2Elite:1 effectSkill2Elite:1 tuLucSkill3Elite:1 effectSkill3Elite:1"),
    ("ThanosElitePooler", "skill1:3 tuLucSkill2Elite1:1 effectSkill2Elite1:1 tuLucSkill2Elite2:1 effectSkill2Elite2:1 tuLucSkill3Elite1:1 effectSkill3Elite1:2 tuLucSkill3Elite2:1 effectSkill3Elite2:2 skill3Elite1:1 skill3Elite2:1"),
    ("Cam12Boss1Pooler", "skill1:5 tuLucSkill2:1 effectSkill2:1 tuLucSkill3:1 effectSkill3:1"),
    ("Cam12Boss2Pooler", "skill1:5 tuLucSkill2:1 effectSkill2:1 tuLucSkill3:1 effectSkill3:1"),
    ("Cam13Boss1Pooler", "skill1:5 tuLucSkill2:1 effectSkill2:1 skill2:1 tuLucSkill3:1 effectSkill3:1"),
    ("Cam13Boss2Pooler", "skill1:5 tuLucSkill2:1 effectSkill2:1 skill2:1 tuLucSkill3:1 effectSkill3:2 skill3:1"),
]

# Made in this order; its pool fields are declared in the order of DECLARED.
ANDROID16 = ("Android16PoolerManager", "skill3Player:5 skill3Enemy:5 effectSkill3:5 effectPunch:5")
ANDROID16_DECLARED = ["skill3Player", "skill3Enemy", "effectPunch", "effectSkill3"]

# The pool manager's twelve shared templates (its pools are written in fight/ObjectPoolerManager).
MANAGER = "ObjectPoolerManager"
MANAGER_TEMPLATES = {
    # stem: (side, tag, mover, speed, hideAfter, sound)
    "effectBuffHero": ("none", "none", "none", None, 2.0, "ChargeKi"),
    "effectBuffCreep": ("none", "none", "none", None, 2.0, "ChargeKi"),
    "effectShield": ("none", "none", "none", None, 0.5, None),
    "effectAwakening": ("none", "none", "none", None, 2.0, "PU"),
    "effectChangeHero": ("none", "none", "none", None, 1.0, None),
    "effectNormalHit": ("none", "none", "none", None, 0.4, None),
    "effectHit": ("none", "none", "none", None, 0.5, "SkillHit"),
    "effectBlink": ("none", "none", "none", None, 0.5, "Teleport"),
    "effectLanding": ("none", "none", "none", None, 0.5, "Landing"),
    "effectFall": ("none", "none", "none", None, 0.6, None),
    "effectCinematic": ("none", "none", "none", None, 1.5, None),
    "skill1Creep": ("Enemy", "Bullet", "bullet", 14.0, 2.7, "KiBlast"),
}

BULLET_FLIGHT = 30.0  # a straight bullet hides itself beyond 30 units


def pools_of(row):
    out = []
    for item in row.split():
        name, copies = item.split(":")
        stem, _, prefab = name.partition("=")
        out.append((stem, prefab or stem, int(copies)))
    return out


def owners():
    """(class, namespace, resource path, description, pools, declared stems)."""
    out = []
    for cls, row in HERO_OWNERS:
        hero = cls[: -len("Pooler")]
        out.append((cls, "Base::Pooler", "ObjectPooler/" + cls,
                    "the effects and projectiles of the hero %s, all three forms" % hero, pools_of(row), None))
    for cls, row in CREEP_OWNERS:
        family = cls[: -len("Pooler")]
        if family.endswith("Creep"):
            what = "the %s creep family: its creeps and elites" % family[: -len("Creep")]
        elif family == "ThanosElite":
            what = "the Thanos elites"
        else:
            what = "the boss %s" % family
        out.append((cls, "Base::Pooler_Creep", "ObjectPooler/CreepPooler/" + cls,
                    "the effects and projectiles of " + what, pools_of(row), None))
    cls, row = ANDROID16
    out.append((cls, "", "ObjectPooler/" + cls, "four effect pools that no combatant uses yet", pools_of(row),
                ANDROID16_DECLARED))
    return out


# Projectiles past skill 1 that the skill scripts fire straight ahead (their bullet handler),
# by owner: they fly as bullets do, but their collider keeps the ball's push rule, which the
# handler sets per tick. The other projectiles past skill 1 are balls sent toward a point.
STRAIGHT_SHOTS = {
    "BlackWidowPooler": {"skill2F1Player", "skill2F1Enemy", "skill2F2Player", "skill2F2Enemy"},
    "BlackPantherPooler": {"skill2F1Player", "skill2F1Enemy", "skill2F2Player", "skill2F2Enemy"},
    "DeadPoolPooler": {"skill2F1Player", "skill2F1Enemy", "skill2F3Player", "skill2F3Enemy"},
    "CaptainMarvelPooler": {"skill2F2Player", "skill2F2Enemy"},
    "HawkEyePooler": {"skillF1Player", "skillF1Enemy", "skill2F3Player", "skill2F3Enemy"},
    "ThanosPooler": {"skill3F2Player", "skill3F2Enemy"},
    "DeadPoolCreepPooler": {"skill2Creep", "skill2Elite"},
    "DoctorStrangeCreepPooler": {"skill2Creep"},
    "HawkEyeCreepPooler": {"skill2Creep", "skill2Elite", "skill3Elite"},
    "IronManCreepPooler": {"skill2Creep"},
    "LokiCreepPooler": {"skill2Creep", "skill2Elite", "skill3Elite"},
    "SpiderManCreepPooler": {"skill2Elite"},
    "JotunCreepPooler": {"skill3Elite1", "skill3Elite2", "skill3Elite3", "skill3Elite4"},
    "BlackPantherCreepPooler": {"skill3Elite1", "skill3Elite2", "skill3Elite3", "skill3Elite4"},
    "Cam13Boss1Pooler": {"skill2"},
    "Cam13Boss2Pooler": {"skill2"},
}

# Skill objects of the story opponents that only show (an aimed visual, a dropped object): no
# side, so no damage collider.
SHOW_ONLY = {
    "DoctorStrangeCreepPooler": {"skill3Elite"},
    "IronManCreepPooler": {"skill3Elite"},
    "ThanosElitePooler": {"skill3Elite1", "skill3Elite2"},
    "Cam13Boss2Pooler": {"skill3"},
}


def effect_entry(namespace, stem, owner=None):
    """The look of one owner template, from its stem's vocabulary."""
    creep_side = namespace == "Base::Pooler_Creep"
    if stem.endswith("Player"):
        side = "Player"
    elif stem.endswith("Enemy"):
        side = "Enemy"
    elif stem in SHOW_ONLY.get(owner, ()):
        side = "none"
    elif creep_side and stem.startswith("skill"):
        side = "Enemy"  # creeps, elites and bosses only ever fight on the enemy side
    else:
        side = "none"
    sound = None
    speed = None
    if side != "none" and stem.startswith("skill1"):
        tag, mover = "Bullet", "bullet"
        speed = 14.0 if creep_side else 18.0
        hide = round(BULLET_FLIGHT / speed + 0.6, 1)
        sound = "KiBlast"
    elif side != "none" and stem in STRAIGHT_SHOTS.get(owner, ()):
        tag, mover = "Ball", "bullet"
        speed = 14.0 if creep_side else 18.0
        hide = round(BULLET_FLIGHT / speed + 0.6, 1)
    elif side != "none":
        tag = "Ball"
        mover = "none" if creep_side else "ball"
        hide = 2.5
    elif stem.startswith("tuLuc"):
        tag, mover, hide, sound = "none", "none", 1.2, "ChargeKi"
    elif "Final" in stem:
        tag, mover, hide = "none", "none", 1.5
    elif stem == "effectPunch":
        tag, mover, hide, sound = "none", "none", 0.5, "Landing"
    elif stem.startswith("effect"):
        tag, mover, hide = "none", "none", 1.0
    else:
        tag, mover, hide = "none", "none", 2.0  # a dropped, swept or thrown skill object
    return (side, tag, mover, speed, hide, sound)


def entry_json(values):
    side, tag, mover, speed, hide, sound = values
    e = {"side": side, "tag": tag, "mover": mover}
    if speed is not None:
        e["speed"] = speed
    e["hideAfter"] = hide
    e["sound"] = sound
    return json.dumps(e)


def write(path, text):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(text)


def header(cls, namespace, path, what, pools, declared):
    declared = declared or [s for s, _, _ in pools]
    prefabs = []
    for _, p, _ in pools:
        if p not in prefabs:
            prefabs.append(p)
    lines = ["#pragma once",
             "// Pool owner of %s." % what,
             "// Written by tools/gen_pool_owners.py from its owner table; change the table there.",
             "#include <span>", "",
             '#include "fight/poolers/PoolOwner.h"',
             '#include "fight/poolers/PoolRow.h"',
             '#include "fight/poolers/PoolerRef.h"',
             '#include "platform/core/Template.h"', ""]
    if namespace:
        lines += ["namespace %s {" % namespace, ""]
    lines += ["class %s : public PoolOwner<%s> {" % (cls, cls),
              "public:",
              '    static constexpr const char* kResourcePath = "%s";' % path,
              '    static constexpr const char* kClassName = "%s";' % cls,
              "    // The pools in making order, with the template each is made from.",
              "    static std::span<const PoolRow<%s>> pools();" % cls, ""]
    lines += ["    PoolerRef %sPooler;" % s for s in declared]
    lines += ["", "private:"]
    lines += ["    const plat::Template* %sPrefab = nullptr;" % p for p in prefabs]
    lines += ["};", ""]
    if namespace:
        lines += ["}  // namespace %s" % namespace]
    return "\n".join(lines) + "\n"


def source(cls, namespace, pools):
    lines = ['#include "fight/poolers/%s.h"' % cls, ""]
    if namespace:
        lines += ["namespace %s {" % namespace, ""]
    lines += ["std::span<const PoolRow<%s>> %s::pools() {" % (cls, cls),
              "    using P = %s;" % cls,
              "    static constexpr PoolRow<P> kRows[] = {"]
    for stem, prefab, copies in pools:
        lines.append('        {"%s", "%s", %d, &P::%sPooler, &P::%sPrefab},' % (stem, prefab, copies, stem, prefab))
    lines += ["    };", "    return kRows;", "}", ""]
    if namespace:
        lines += ["}  // namespace %s" % namespace]
    return "\n".join(lines) + "\n"


def owner_list(all_owners):
    lines = ["#pragma once",
             "// Every pool owner class, for code that handles them all (registering their templates).",
             "// Written by tools/gen_pool_owners.py from its owner table; change the table there."]
    lines += ['#include "fight/poolers/%s.h"' % o[0] for o in all_owners]
    lines += ["",
              "// Calls f.template operator()<Owner>() once per owner class: heroes, then creeps, elites",
              "// and bosses, then Android16PoolerManager.",
              "template <class F>",
              "void forEachPoolOwner(F&& f) {"]
    for cls, namespace, *_ in all_owners:
        qualified = "%s::%s" % (namespace, cls) if namespace else cls
        lines.append("    f.template operator()<%s>();" % qualified)
    lines += ["}"]
    return "\n".join(lines) + "\n"


def catalogue(all_owners):
    groups = [(MANAGER, [(s, v) for s, v in MANAGER_TEMPLATES.items()])]
    for cls, namespace, _, _, pools, _ in all_owners:
        seen = []
        for _, prefab, _ in pools:
            if prefab not in [s for s, _ in seen]:
                seen.append((prefab, effect_entry(namespace, prefab, cls)))
        groups.append((cls, seen))
    out = ["{"]
    for gi, (owner, entries) in enumerate(groups):
        out.append('  "%s": {' % owner)
        for ei, (stem, values) in enumerate(entries):
            comma = "," if ei + 1 < len(entries) else ""
            out.append('    "%s": %s%s' % (stem, entry_json(values), comma))
        out.append("  }" + ("," if gi + 1 < len(groups) else ""))
    out.append("}")
    return "\n".join(out) + "\n"


def main():
    all_owners = owners()
    for cls, namespace, path, what, pools, declared in all_owners:
        write("fight/poolers/%s.h" % cls, header(cls, namespace, path, what, pools, declared))
        write("fight/poolers/%s.cpp" % cls, source(cls, namespace, pools))
    write("fight/poolers/PoolOwnerList.h", owner_list(all_owners))
    write("data/effects.json", catalogue(all_owners))
    print("wrote %d pool owners and %d catalogue entries" % (
        len(all_owners), len(MANAGER_TEMPLATES) + sum(len({p for _, p, _ in o[4]}) for o in all_owners)))


if __name__ == "__main__":
    main()

#pragma once
// Checks a built script's rows against its form's skill sheet, written
// out by hand in the test: every event with its kind, pools, damage base, share for stt 0 and
// for stt != 0, push rule, placement and timing, and no event beyond them. The skill sheets
// are the oracle; they are never read from data/skills.json.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "skills/SkillScriptCatalogue.h"

namespace skilltest {

// One row of a form's skill sheet. Pools are field names ("shared:" for the shared pool
// manager's); a side pair gives its Player member in pool and its Enemy member in enemyPool.
// Push: "never", "always", "stt" (stt != 0), "stt>=n" or "collider" (the collider's default).
struct DesignRow {
    const char* event;
    Base::HandlerKind kind;
    const char* pool = "";
    const char* enemyPool = "";
    Base::DamageBase base = Base::DamageBase::None;
    float share = 0;        // of the base, for stt 0
    float shareFinal = -1;  // for stt != 0 when it differs
    const char* push = "never";
    const char* effect = "";      // the effect (for stt != 0 when effectZero is given)
    const char* effectZero = "";  // the effect for stt 0
    // Placement of bullets, aims and visuals: the spot, its offset, whether it is kept in Pos.
    Base::Spot spot = Base::Spot::AttackPoint;
    plat::Vector2 offset{};
    bool setsPos = false;
    bool keepsOwnScale = false;              // visuals: the template's own scale, not the caster's
    Base::Aiming aim = Base::Aiming::Chest;  // aims: the chest point, or the tilt
    // Charges and orbs: the anchor (2 or 3), how many orbs a making event keeps, the send variant.
    int anchor = 2;
    int orbs = 0;
    bool send = false;
    // Sweeps, flights and drops.
    float distance = 0;
    float duration = 0;
    // Bullets: the AI notice (true, false) after skill 1, (false, false) after the others.
    Base::AiNotice notice = Base::AiNotice::None;
    // What a row does besides its kind, checked on every row: a charge's drift, a drop's jitter,
    // where a hit's effect shows, a second action and the shot sound.
    bool drift = false;
    bool jitter = false;
    Base::Spot effectSpot = Base::Spot::Chest;
    Base::Extra extra = Base::Extra::None;
    bool shot = false;
};

// The skill-1 row every hero form has: a bullet from its side pair, the whole BulletDamage,
// the collider's push, the AI notice (true, false).
inline DesignRow skill1Row(const char* player, const char* enemy) {
    return {.event = "Skill1",
            .kind = Base::HandlerKind::Bullet,
            .pool = player,
            .enemyPool = enemy,
            .base = Base::DamageBase::Bullet,
            .share = 1,
            .push = "collider",
            .notice = Base::AiNotice::Skill1};
}

inline std::string poolText(Base::PoolName p) {
    return p.empty() ? "" : (p.shared ? "shared:" : "") + std::string(p.name);
}

inline bool designPushes(std::string_view rule, int stt) {
    if (rule == "always" || rule == "collider") return true;
    if (rule == "never") return false;
    if (rule == "stt") return stt != 0;
    if (rule.substr(0, 5) == "stt>=") return stt >= std::stoi(std::string(rule.substr(5)));
    ADD_FAILURE() << "unknown push rule " << rule;
    return false;
}

inline void expectDesign(std::string_view script, const std::vector<DesignRow>& design) {
    SCOPED_TRACE(std::string(script));
    const Base::SkillScriptCatalogue::Entry* entry = Base::SkillScriptCatalogue::find(script);
    ASSERT_NE(entry, nullptr) << "not built";
    const auto rows = entry->handlers();
    EXPECT_EQ(rows.size(), design.size()) << "the script answers exactly the designed events";
    for (const DesignRow& d : design) {
        SCOPED_TRACE(d.event);
        const Base::SkillHandler* row = nullptr;
        for (const Base::SkillHandler& r : rows)
            if (r.event == d.event) row = &r;
        ASSERT_NE(row, nullptr) << "no row";
        EXPECT_EQ(row->kind, d.kind);
        EXPECT_EQ(poolText(row->pool), d.pool);
        EXPECT_EQ(poolText(row->enemyPool), d.enemyPool);
        EXPECT_EQ(poolText(row->effect), d.effect);
        EXPECT_EQ(poolText(row->effectZero), d.effectZero);
        EXPECT_EQ(row->base, d.base);
        EXPECT_NEAR(row->share(0), d.share, 1e-6f);
        EXPECT_NEAR(row->share(1), d.shareFinal < 0 ? d.share : d.shareFinal, 1e-6f);
        EXPECT_EQ(row->push == Base::PushRule::Collider, std::string_view(d.push) == "collider") << d.push;
        for (int stt = 0; stt < 7; ++stt) EXPECT_EQ(row->pushes(stt), designPushes(d.push, stt)) << "stt " << stt;
        using K = Base::HandlerKind;
        if (d.kind == K::Bullet || d.kind == K::Aim || d.kind == K::Visual) {
            EXPECT_EQ(row->spot, d.spot);
            EXPECT_NEAR(row->offset.x, d.offset.x, 1e-6f);
            EXPECT_NEAR(row->offset.y, d.offset.y, 1e-6f);
            EXPECT_EQ(row->setsPos, d.setsPos);
        }
        if (d.kind == K::Visual) {
            EXPECT_EQ(row->scaling == Base::Scaling::Keep, d.keepsOwnScale);
        }
        if (d.kind == K::Aim) {
            EXPECT_EQ(row->aim == Base::Aiming::None ? Base::Aiming::Chest : row->aim, d.aim);
        }
        if (d.kind == K::Charge || d.kind == K::Orb) {
            EXPECT_EQ(row->anchor, d.anchor);
            EXPECT_EQ(row->orbCount, d.orbs);
            EXPECT_EQ(row->orbSend, d.send);
        }
        if (d.kind == K::Sweep || d.kind == K::Flight || d.kind == K::Drop) {
            EXPECT_NEAR(row->distance, d.distance, 1e-6f);
            EXPECT_NEAR(row->duration, d.duration, 1e-6f);
        }
        EXPECT_EQ(row->notice, d.notice) << "the AI notice";
        EXPECT_EQ(row->drift, d.drift) << "drift";
        EXPECT_EQ(row->jitter, d.jitter) << "jitter";
        EXPECT_EQ(row->effectSpot, d.effectSpot) << "effect spot";
        EXPECT_EQ(row->extra, d.extra) << "extra";
        EXPECT_EQ(row->playShot, d.shot) << "shot sound";
    }
}

}  // namespace skilltest

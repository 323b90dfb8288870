#include "platform/desktop/FigurePainter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>

namespace plat::desktop {
namespace {
constexpr float kPi = 3.14159265f;
constexpr float kDeg = kPi / 180.f;

struct Angles {
    float lean = 3, drop = 0, lift = 0;
    float thighF = 12, kneeF = 8, thighB = -12, kneeB = 8;
    float armF = 25, elbowF = 70, armB = 15, elbowB = 80;
    float lying = 0;  // 0 standing, 1 flat on the back
    float glow = 0;   // extra aura (charge, transform)
};

float bump(float t) { return std::sin(std::clamp(t, 0.f, 1.f) * kPi); }

// Each pose's held angles, one row a pose in the order of `Pose`; the poses that move through
// their clip start from their row and change below with the clip's phase and the breathing.
// clang-format off
constexpr Angles kPoses[] = {
    //lean   drop   lift thighF  kneeF thighB  kneeB   armF elbowF   armB elbowB  lying   glow
    {    3, 0.01f,     0,    12,     8,   -12,     8,    25,    70,    15,    80,     0,     0},  // Idle
    {    3,     0,     0,    12,     8,   -12,     8,    25,    70,    15,    80,     0,     0},  // WalkFront
    {    3,     0,     0,    12,     8,   -12,     8,    25,    70,    15,    80,     0,     0},  // WalkBack
    {   32, 0.05f,     0,    55,    45,   -45,    25,   -50,    20,   -60,    20,     0,     0},  // Dash
    {   18,  0.1f,     0,    55,    95,    35,    85,   -20,    70,   -30,    80,     0,     0},  // JumpStart
    {    3,     0,     0,    75,   110,    25,   100,   150,    20,   130,    30,     0,     0},  // JumpUp
    {    3,     0,     0,    35,    35,   -10,    25,    70,    70,    50,    80,     0,     0},  // JumpDown
    {   18,  0.1f,     0,    55,    95,    35,    85,   -20,    70,   -30,    80,     0,     0},  // JumpEnd
    {    3,     0,     0,    25,     8,   -25,     8,    25,    70,    15,    80,     0,     0},  // Attack1
    {    3,     0,     0,    25,     8,   -25,     8,    25,    70,    15,    80,     0,     0},  // Attack2
    {    3,     0,     0,    12,     8,   -12,     8,    40,    70,   -20,    80,     0,     0},  // Attack3
    {    3,     0,     0,    30,     8,   -20,     8,    25,    70,    15,    80,     0,     0},  // Attack4
    {    3, 0.05f,     0,    45,    30,   -45,     8,    25,    70,    15,    80,     0,     0},  // Attack5
    {   10,     0,     0,    30,     8,   -30,     8,    88,     0,    60,    40,     0,  0.4f},  // Skill1
    {   12, 0.05f,     0,    40,    25,   -40,     8,    95,     5,    85,     5,     0,  0.6f},  // Skill2
    {    3,     0,     0,    30,    40,   -10,     8,    25,    10,    15,    10,     0,  0.9f},  // Skill3
    {   -6, 0.03f,     0,    25,    25,   -20,     8,    75,   125,    65,   135,     0,     0},  // Guard
    {    5, 0.07f,     0,    40,    45,   -40,    45,    35,    50,    30,    50,     0,     1},  // Charge
    {    3,     0,     0,     5,     8,   -25,     8,   -30,    30,   -40,    30,     0,     0},  // Hit
    {    3,     0,     0,    30,    20,   -12,     8,   120,    70,   100,    80,     0,     0},  // KnockDown
    {    3,     0,     0,    30,    20,   -12,     8,   120,    70,   100,    80,     0,     0},  // Fall
    {   -4,     0,     0,    12,     8,   -12,     8,   170,    15,    20,    90,     0,     0},  // Win
    {    3,     0,     0,    10,     5,    -5,     5,   160,    10,   140,    10,     1,     0},  // Dead
    {    3,     0, 0.04f,    20,     8,   -20,     8,   140,    25,   130,    25,     0,  1.4f},  // Active
};
// clang-format on
static_assert(std::size(kPoses) == static_cast<std::size_t>(Pose::Active) + 1, "one row a pose");

Angles anglesOf(Pose pose, float t, double time) {
    Angles a = kPoses[static_cast<std::size_t>(pose)];
    const float breath = static_cast<float>(std::sin(time * 2 * kPi * 0.7));
    const float s = std::sin(t * 2 * kPi);
    switch (pose) {
        case Pose::Idle:
            a.drop += breath * 0.006f;
            a.armF += breath * 3;
            break;
        case Pose::WalkFront:
        case Pose::WalkBack: {
            const float w = pose == Pose::WalkFront ? s : -s;
            a.thighF = 28 * w;
            a.thighB = -28 * w;
            a.kneeF = 10 + 30 * std::max(0.f, -w);
            a.kneeB = 10 + 30 * std::max(0.f, w);
            a.armF = 20 - 25 * w;
            a.armB = 10 + 25 * w;
            a.lean = pose == Pose::WalkFront ? 8 : -4;
            a.drop = 0.01f + 0.012f * std::fabs(w);
            break;
        }
        case Pose::Attack1:
        case Pose::Attack2: {
            const float k = bump(t * 1.3f);
            float& arm = pose == Pose::Attack1 ? a.armF : a.armB;
            float& elbow = pose == Pose::Attack1 ? a.elbowF : a.elbowB;
            arm = 30 + 62 * k;
            elbow = 90 * (1 - k);
            a.lean = 8 + 10 * k;
            break;
        }
        case Pose::Attack3: {
            const float k = bump(t * 1.2f);
            a.thighF = 20 + 80 * k;
            a.kneeF = 60 * (1 - k) + 5;
            a.lean = -12 * k;
            break;
        }
        case Pose::Attack4: {
            const float k = bump(t * 1.2f);
            a.armF = 40 + 125 * k;
            a.elbowF = 80 * (1 - k) + 15;
            a.lean = 12 - 18 * k;
            a.drop = 0.06f * (1 - k);
            a.lift = 0.05f * k;
            break;
        }
        case Pose::Attack5: {
            const float k = bump(t * 1.1f);
            a.armF = 40 + 70 * k;
            a.armB = 30 + 75 * k;
            a.elbowF = a.elbowB = 60 * (1 - k);
            a.lean = 25 * k;
            break;
        }
        case Pose::Skill3: {
            const float raise = 80 * std::max(0.f, t * 2 - 1);
            a.armF = 175 - raise;
            a.armB = 165 - raise;
            a.lift = 0.08f * std::clamp(t * 2, 0.f, 1.f);
            break;
        }
        case Pose::Charge:
            a.drop += breath * 0.01f;
            break;
        case Pose::Hit:
            a.lean = -22 * (1 - std::clamp(t, 0.f, 1.f)) - 4;
            break;
        case Pose::KnockDown:
        case Pose::Fall:
            a.lying = std::clamp(t * 2.2f, 0.f, 1.f);
            break;
        case Pose::Win:
            a.armF += breath * 4;
            break;
        default:
            break;
    }
    return a;
}

struct V {
    float x, y;
};
V dirOf(float deg) { return {std::sin(deg * kDeg), -std::cos(deg * kDeg)}; }
V add(V a, V b, float k) { return {a.x + b.x * k, a.y + b.y * k}; }

}  // namespace

Pose poseOf(std::string_view s) {
    struct Name {
        std::string_view prefix;
        Pose pose;
    };
    static constexpr Name kNames[] = {
        {"idle", Pose::Idle},
        {"walk_front", Pose::WalkFront},
        {"walk_back", Pose::WalkBack},
        {"dash", Pose::Dash},
        {"jump_front_start", Pose::JumpStart},
        {"jump_back_start", Pose::JumpStart},
        {"jump_front_up", Pose::JumpUp},
        {"jump_back_up", Pose::JumpUp},
        {"jump_front_down", Pose::JumpDown},
        {"jump_back_down", Pose::JumpDown},
        {"jump_front_end", Pose::JumpEnd},
        {"jump_back_end", Pose::JumpEnd},
        {"attack1", Pose::Attack1},
        {"attack2", Pose::Attack2},
        {"attack3", Pose::Attack3},
        {"attack4", Pose::Attack4},
        {"attack5", Pose::Attack5},
        {"skill1", Pose::Skill1},
        {"skill2", Pose::Skill2},
        {"skill3", Pose::Skill3},
        {"guard", Pose::Guard},
        {"charge", Pose::Charge},
        {"hit", Pose::Hit},
        {"knock_down", Pose::KnockDown},
        {"fall", Pose::Fall},
        {"win", Pose::Win},
        {"dead", Pose::Dead},
        {"active", Pose::Active},
    };
    for (const auto& n : kNames)
        if (s.starts_with(n.prefix)) return n.pose;
    return Pose::Idle;
}

Rank rankOf(std::string_view name) {
    if (name.find("Boss") != std::string_view::npos) return Rank::Boss;
    if (name.find("Elite") != std::string_view::npos) return Rank::Elite;
    if (name.find("Creep") != std::string_view::npos) return Rank::Creep;
    return Rank::Hero;
}

int formOf(std::string_view name) {
    const size_t at = name.rfind("Form");
    if (at == std::string_view::npos || at + 4 >= name.size()) return 0;
    const char c = name[at + 4];
    return c >= '2' && c <= '3' ? c - '1' : 0;
}

void FigurePainter::draw(const FigureDraw& f) {
    const FamilyArt& fam = *f.family;
    const Angles a = anglesOf(f.pose, f.phase, f.time);
    const float H = f.height;
    // The aura of the awakened forms, and the glow of charging and casting.
    const float flicker = 0.85f + 0.15f * static_cast<float>(std::sin(f.time * 9.0));
    const float aura = (f.awakened > 0 ? 0.55f + 0.25f * static_cast<float>(f.awakened) : 0.f) + a.glow * 0.5f;
    if (aura > 0 && a.lying < 0.5f) {
        const float cy = f.feetY - H * 0.5f;
        p_.glow(f.feetX, cy, H * 0.36f * flicker, H * 0.62f * flicker,
                fam.aura.withAlpha(std::min(1.f, aura) * f.tint.a));
        if (f.awakened > 1 || a.glow > 0.8f)
            for (int i = 0; i < 6; ++i) {
                const float ph = std::fmod(static_cast<float>(f.time) * 1.3f + static_cast<float>(i) / 6.f, 1.f);
                const float x = f.feetX + (static_cast<float>(i) - 2.5f) * H * 0.09f;
                p_.ellipse(x, f.feetY - H * ph * 1.05f, H * 0.015f, H * 0.05f, tone(fam.aura, 0.5f).withAlpha(1 - ph));
            }
    }
    if (f.rank == Rank::Boss && a.lying < 0.5f)
        p_.glow(f.feetX, f.feetY - H * 0.5f, H * 0.4f, H * 0.6f, Color(0.35f, 0.05f, 0.1f, 0.5f * f.tint.a));
    // Shadow on the ground.
    p_.ellipse(f.feetX, f.feetY + 4, H * (0.18f + 0.12f * a.lying), H * 0.035f, Color(0, 0, 0, 0.35f * f.tint.a));
    if (f.ghost) {
        body(f, 0.18f, -f.facing * H * 0.22f);
        body(f, 0.3f, -f.facing * H * 0.11f);
    }
    body(f, 1, 0);
}

void FigurePainter::body(const FigureDraw& f, float alpha, float dx) {
    const FamilyArt& fam = *f.family;
    const Angles a = anglesOf(f.pose, f.phase, f.time);
    const float H = f.height;
    const bool bulk = fam.extra == "bulk" || f.rank == Rank::Boss;
    const float thick = bulk ? 1.35f : 1.f;
    auto c = [&](Color col, float amount) {
        Color out = multiply(amount == 0 ? col : tone(col, amount), f.tint);
        if (f.rank == Rank::Creep) out = tone(out, -0.18f);
        out.a *= alpha;
        return out;
    };
    // Local joints in figure heights: x forward, y up, feet at the origin.
    const V hip{0, 0.49f - a.drop + a.lift};
    const V up = dirOf(180 + a.lean);  // pointing up, leaning forward
    const V shoulder = add(hip, up, 0.28f);
    const V neck = add(shoulder, up, 0.05f);
    const V head = add(neck, up, 0.085f);
    auto limb = [](V base, float a1, float bend, float l1, float l2, V& mid, V& end) {
        mid = add(base, dirOf(a1), l1);
        end = add(mid, dirOf(a1 + bend), l2);
    };
    V kneeF, footF, kneeB, footB, elbowF, handF, elbowB, handB;
    limb(hip, a.thighF + a.lean * 0.3f, -a.kneeF, 0.25f, 0.24f, kneeF, footF);
    limb(hip, a.thighB + a.lean * 0.3f, -a.kneeB, 0.25f, 0.24f, kneeB, footB);
    limb(shoulder, a.armF + a.lean, a.elbowF, 0.16f, 0.15f, elbowF, handF);
    limb(shoulder, a.armB + a.lean, a.elbowB, 0.16f, 0.15f, elbowB, handB);
    // Lying figures turn backwards about the feet.
    const float rot = -a.lying * 90.f * kDeg;
    const float cr = std::cos(rot), sr = std::sin(rot);
    const float lowest = a.lying > 0 ? std::min(footF.y, footB.y) : 0.f;
    auto S = [&](V v) {
        const float y = v.y - lowest * (1 - a.lying);
        const float rx = v.x * cr - y * sr, ry = v.x * sr + y * cr;
        const float liftBody = a.lying * 0.05f;
        return Point{f.feetX + dx + f.facing * rx * H, f.feetY - (ry + liftBody) * H};
    };
    const float limbR = 0.032f * H * thick, legR = 0.042f * H * thick;
    auto seg = [&](V p0, V p1, float r, Color col) {
        const Point s0 = S(p0), s1 = S(p1);
        p_.capsule(s0.x, s0.y, s1.x, s1.y, r, col);
    };

    const Color body = c(fam.body, 0), trim = c(fam.trim, 0), skin = c(fam.skin, 0);
    const Color backBody = c(fam.body, -0.35f), backTrim = c(fam.trim, -0.35f);
    // Cape behind everything.
    if (fam.extra == "cape") {
        const float wave = static_cast<float>(std::sin(f.time * 3.0)) * 0.03f;
        const V tail{-0.16f - 0.08f * std::min(1.f, std::fabs(a.lean) / 30.f) + wave, 0.12f + a.lift};
        const Point pts[] = {S(add(shoulder, {0.03f, 0}, 1)), S(add(shoulder, {-0.07f, 0}, 1)),
                             S({tail.x - 0.06f, tail.y}), S({tail.x + 0.08f, tail.y - 0.02f})};
        p_.polygon(pts, 4, c(fam.trim, -0.3f));
    }
    // Back limbs, darker.
    seg(hip, kneeB, legR, backBody);
    seg(kneeB, footB, legR * 0.9f, backBody);
    seg(footB, add(footB, {0.06f, 0}, 1), legR * 0.8f, backTrim);
    seg(shoulder, elbowB, limbR, backBody);
    seg(elbowB, handB, limbR * 0.9f, c(fam.skin, -0.3f));
    // Torso: a tapering quad from the shoulders to the hips.
    const V side = {up.y * -1.f, up.x};  // forward-pointing normal of the spine
    const float sw = 0.11f * thick, hw = 0.08f * thick;
    const Point torso[] = {S(add(shoulder, side, sw)), S(add(hip, side, hw)), S(add(hip, side, -hw)),
                           S(add(shoulder, side, -sw))};
    p_.polygon(torso, 4, body);
    seg(add(hip, side, -hw), add(hip, side, hw), 0.022f * H, trim);  // belt
    const Point chest = S(add(add(shoulder, up, -0.09f), side, 0.02f));
    p_.circle(chest.x, chest.y, 0.028f * H * thick, trim);  // emblem
    // Head with a visor or eyes facing forward.
    const Point h = S(head);
    const float hr = 0.075f * H * (bulk ? 1.1f : 1.f);
    p_.circle(h.x, h.y, hr, skin);
    if (fam.extra == "horns" || f.rank == Rank::Boss) {
        const Point hornA[] = {
            {h.x - hr * 0.7f, h.y - hr * 0.5f}, {h.x - hr * 0.2f, h.y - hr * 0.8f}, {h.x - hr * 0.9f, h.y - hr * 1.9f}};
        const Point hornB[] = {
            {h.x + hr * 0.7f, h.y - hr * 0.5f}, {h.x + hr * 0.2f, h.y - hr * 0.8f}, {h.x + hr * 0.9f, h.y - hr * 1.9f}};
        p_.polygon(hornA, 3, trim);
        p_.polygon(hornB, 3, trim);
    }
    if (a.lying < 0.5f) {
        const float ex = h.x + f.facing * hr * 0.35f;
        p_.rect(ex - hr * 0.45f, h.y - hr * 0.22f, hr * 0.9f, hr * 0.26f, c(fam.trim, 0.4f));
        p_.rect(ex + f.facing * hr * 0.05f - hr * 0.1f, h.y - hr * 0.16f, hr * 0.2f, hr * 0.14f,
                Color(1, 1, 1, alpha * f.tint.a));
    }
    // Front limbs.
    seg(hip, kneeF, legR, body);
    seg(kneeF, footF, legR * 0.9f, body);
    seg(footF, add(footF, {0.06f, 0}, 1), legR * 0.8f, trim);  // boot
    seg(shoulder, elbowF, limbR, body);
    seg(elbowF, handF, limbR * 0.9f, skin);
    const Point hand = S(handF);
    p_.circle(hand.x, hand.y, limbR * 1.25f, trim);  // glove
    // What the family carries.
    const V forearm{handF.x - elbowF.x, handF.y - elbowF.y};
    if (fam.extra == "shield") {
        const Point s = S(add(elbowF, forearm, 0.5f));
        p_.circle(s.x, s.y, 0.1f * H, c(fam.trim, -0.1f));
        p_.circle(s.x, s.y, 0.075f * H, c(fam.body, 0.1f));
        p_.circle(s.x, s.y, 0.045f * H, c(fam.trim, 0.2f));
        p_.star(s.x, s.y, 0.03f * H, 0.013f * H, Color(1, 1, 1, alpha * f.tint.a));
    } else if (fam.extra == "hammer") {
        const Point end = S(add(handF, forearm, 1.4f));
        p_.line(hand.x, hand.y, end.x, end.y, 0.018f * H, c(Color(0.45f, 0.3f, 0.2f, 1), 0));
        p_.roundRect(end.x - 0.06f * H, end.y - 0.045f * H, 0.12f * H, 0.09f * H, 0.01f * H,
                     c(Color(0.7f, 0.72f, 0.78f, 1), 0));
    } else if (fam.extra == "claws") {
        for (int i = -1; i <= 1; ++i) {
            const Point end = S(add(add(handF, forearm, 0.9f), {0, 0.015f * static_cast<float>(i)}, 1));
            p_.line(hand.x, hand.y + static_cast<float>(i) * 4, end.x, end.y, 0.008f * H,
                    c(Color(0.85f, 0.88f, 0.92f, 1), 0));
        }
    } else if (fam.extra == "bow") {
        p_.ring(hand.x, hand.y, 0.13f * H, 0.145f * H, c(Color(0.5f, 0.32f, 0.18f, 1), 0), f.facing > 0 ? 20 : 200,
                140);
    } else if (fam.extra == "blade") {
        const Point end = S(add(handF, forearm, 1.8f));
        p_.line(hand.x, hand.y, end.x, end.y, 0.014f * H, c(Color(0.85f, 0.88f, 0.92f, 1), 0));
    }
}

}  // namespace plat::desktop

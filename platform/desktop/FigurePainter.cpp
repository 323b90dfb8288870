/*
 * Draws a fighter from plain shapes: a pose gives joint angles, the angles give joints, and the
 * joints are mapped to the canvas and covered with capsules, polygons and discs. Helpers turn clip
 * and character names into a Pose, a Rank and a form number. FigurePainter::draw lays down glows,
 * shadow and ghost copies, then calls body for the figure itself. Both ask anglesOf with the same
 * pose, phase and time, so they agree without sharing state. Shapes cover those drawn earlier, so
 * the order of the calls decides what is in front.
 */
#include "platform/desktop/FigurePainter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <iterator>

namespace plat::desktop {
namespace {
constexpr float kPi = 3.14159265f;
constexpr float kDeg = kPi / 180.f;

// Angles are in degrees, drop and lift in figure heights. Thigh and arm angles count from straight
// down, positive towards the front; F is the limb drawn in front of the torso, B the one behind
// it. Knee and elbow values are bends relative to the upper part of the limb, with 0 meaning
// straight.
struct Angles {
    float lean = 3, drop = 0, lift = 0;
    float thighF = 12, kneeF = 8, thighB = -12, kneeB = 8;
    float armF = 25, elbowF = 70, armB = 15, elbowB = 80;
    float lying = 0;  // 0 standing, 1 flat on the back
    float glow = 0;   // extra aura (charge, transform)
};

// A swing out and back: 0 at t = 0, 1 at 0.5, about 0 again at 1. The clamp holds the rest value
// outside that range, so callers may scale t past 1.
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
    // The pose's number is the row index. The assert above compares only the number of rows, so
    // reordering Pose without the table would still compile and give poses each other's angles.
    Angles a = kPoses[static_cast<std::size_t>(pose)];
    // About 0.7 breaths per unit of time. The sine is taken in double, so a long-running clock
    // keeps its fine steps; only the result is narrowed.
    const float breath = static_cast<float>(std::sin(time * 2 * kPi * 0.7));
    const float s = std::sin(t * 2 * kPi);
    switch (pose) {
        case Pose::Idle:
            // Added to the row's 0.01, this keeps the drop between 0.004 and 0.016, so the hips
            // never rise above their standing height.
            a.drop += breath * 0.006f;
            a.armF += breath * 3;
            break;
        case Pose::WalkFront:
        case Pose::WalkBack: {
            // Walking back is the same cycle with the sign turned. Each arm swings against the leg
            // of its own side, and only the leg that is behind bends its knee further. Forward at
            // t = 0.25, w is 1: thighs 28 and -28, knees 10 and 40, arms -5 and 35.
            const float w = pose == Pose::WalkFront ? s : -s;
            a.thighF = 28 * w;
            a.thighB = -28 * w;
            a.kneeF = 10 + 30 * std::max(0.f, -w);
            a.kneeB = 10 + 30 * std::max(0.f, w);
            a.armF = 20 - 25 * w;
            a.armB = 10 + 25 * w;
            a.lean = pose == Pose::WalkFront ? 8 : -4;
            // The hips sink most at the widest stride, 0.022 when w is 1 or -1, because spread
            // legs reach less far down.
            a.drop = 0.01f + 0.012f * std::fabs(w);
            break;
        }
        case Pose::Attack1:
        case Pose::Attack2: {
            // The factor shortens the punch: it is fully out at t = 0.5 / 1.3, about 0.38, and
            // back at rest from about 0.77, leaving the end of the clip as recovery. At the peak
            // the arm is at 92 degrees with a straight elbow.
            const float k = bump(t * 1.3f);
            // Both punches share one motion; the references choose which arm performs it, and the
            // other keeps its table row.
            float& arm = pose == Pose::Attack1 ? a.armF : a.armB;
            float& elbow = pose == Pose::Attack1 ? a.elbowF : a.elbowB;
            arm = 30 + 62 * k;
            elbow = 90 * (1 - k);
            a.lean = 8 + 10 * k;
            break;
        }
        case Pose::Attack3: {
            // A kick: at the peak, near t = 0.42, the front thigh is at 100 degrees and the knee
            // opens from 65 to 5.
            const float k = bump(t * 1.2f);
            a.thighF = 20 + 80 * k;
            a.kneeF = 60 * (1 - k) + 5;
            a.lean = -12 * k;
            break;
        }
        case Pose::Attack4: {
            // An uppercut that starts crouched and ends off the ground: from rest to peak the arm
            // goes from 40 to 165 degrees, drop from 0.06 to 0 and lift from 0 to 0.05.
            const float k = bump(t * 1.2f);
            a.armF = 40 + 125 * k;
            a.elbowF = 80 * (1 - k) + 15;
            a.lean = 12 - 18 * k;
            a.drop = 0.06f * (1 - k);
            a.lift = 0.05f * k;
            break;
        }
        case Pose::Attack5: {
            // Both arms strike together, reaching 110 and 105 degrees with straight elbows near t
            // = 0.45. The drop is not touched here, so the row's 0.05 holds throughout.
            const float k = bump(t * 1.1f);
            a.armF = 40 + 70 * k;
            a.armB = 30 + 75 * k;
            a.elbowF = a.elbowB = 60 * (1 - k);
            a.lean = 25 * k;
            break;
        }
        case Pose::Skill3: {
            // Two halves: until t = 0.5 raise stays 0, the arms are held at 175 and 165 and the
            // figure rises to 0.08. After that the arms come down by 80, to 95 and 85 at t = 1,
            // while the lift stays.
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
            // The blow is strongest at once and wears off: the lean runs from -26 at t = 0 to -4
            // at t = 1.
            a.lean = -22 * (1 - std::clamp(t, 0.f, 1.f)) - 4;
            break;
        case Pose::KnockDown:
        case Pose::Fall:
            // Fully down by t = 1 / 2.2, about 0.45, then held. The drawing code switches to its
            // lying variants at 0.5, which is reached near t = 0.23.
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
// A unit vector with y up: 0 degrees is (0, -1), straight down, 90 is (1, 0), forward, and 180 is
// up.
V dirOf(float deg) { return {std::sin(deg * kDeg), -std::cos(deg * kDeg)}; }
V add(V a, V b, float k) { return {a.x + b.x * k, a.y + b.y * k}; }

}  // namespace

// Only the start of the name counts, in lower case, so "attack1_b" is still Attack1. The first
// matching row wins: a new name that begins with a listed one, such as "hit_air" beside "hit",
// must stand above it. An empty or unknown name gives Idle.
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

namespace {
// Finds word anywhere inside name, even within a longer word. Only the letters of name are
// lowered, so word must be given in lower case. A name shorter than word gives false, because the
// bound adds the sizes instead of subtracting and cannot wrap below zero.
bool hasWord(std::string_view name, std::string_view word) {
    for (size_t i = 0; i + word.size() <= name.size(); ++i) {
        size_t k = 0;
        while (k < word.size() && std::tolower(static_cast<unsigned char>(name[i + k])) == word[k]) ++k;
        if (k == word.size()) return true;
    }
    return false;
}
}  // namespace

// The order is the precedence: a name holding both "elite" and "boss" is a Boss. A name with none
// of the words is a Hero.
Rank rankOf(std::string_view name) {
    if (hasWord(name, "boss") || hasWord(name, "storyform")) return Rank::Boss;
    if (hasWord(name, "elite")) return Rank::Elite;
    if (hasWord(name, "creep")) return Rank::Creep;
    return Rank::Hero;
}

// Searches from the end, so the last "form" followed by a character decides: "Form2" gives 1 and
// "Form3" gives 2. Any other character after it gives 0 at once, without looking further left.
int formOf(std::string_view name) {
    for (size_t at = name.size(); at-- > 0;) {
        // A "form" that ends the name has no digit to read and is passed over, so "form2_form"
        // still gives 1.
        if (at + 4 >= name.size() || !hasWord(name.substr(at, 4), "form")) continue;
        const char c = name[at + 4];
        return c >= '2' && c <= '3' ? c - '1' : 0;
    }
    return 0;
}

// Each emblem is built from fractions of r around (cx, cy), so it scales with the figure. Colours
// fixed here take their alpha from c, or the emblem would stay solid on a fading figure. An
// unknown name draws nothing; the caller handles "none" itself.
void drawEmblem(Painter& p, std::string_view e, float cx, float cy, float r, Color c) {
    const Color dark = tone(c, -0.55f);
    if (e == "circle") {
        p.glow(cx, cy, r * 1.4f, r * 1.4f, Color(0.6f, 0.9f, 1, 0.5f * c.a));
        p.circle(cx, cy, r, dark);
        p.circle(cx, cy, r * 0.75f, Color(0.85f, 0.97f, 1, c.a));
    } else if (e == "bolt") {
        const Point a[] = {{cx + r * 0.3f, cy - r}, {cx - r * 0.55f, cy + r * 0.15f}, {cx + r * 0.05f, cy + r * 0.1f}};
        // The first triangle turned half round the centre; the two overlap in the middle and read
        // as one zigzag.
        const Point b[] = {{cx - r * 0.3f, cy + r}, {cx + r * 0.55f, cy - r * 0.15f}, {cx - r * 0.05f, cy - r * 0.1f}};
        p.polygon(a, 3, c);
        p.polygon(b, 3, c);
    } else if (e == "x") {
        p.line(cx - r, cy - r, cx + r, cy + r, r * 0.35f, c);
        p.line(cx + r, cy - r, cx - r, cy + r, r * 0.35f, c);
    } else if (e == "star") {
        p.circle(cx, cy, r * 1.1f, dark);
        p.star(cx, cy, r, r * 0.42f, Color(1, 1, 1, c.a));
    } else if (e == "ring") {
        p.circle(cx, cy, r, dark);
        p.circle(cx, cy, r * 0.8f, c);
        p.rect(cx - r * 0.12f, cy - r * 0.8f, r * 0.24f, r * 1.6f, dark);
    } else if (e == "spider") {
        for (int i = 0; i < 4; ++i) {
            // Four pairs of legs, spread evenly around the centre and then moved up by 0.2 r:
            // their ends lie at -1.04, -0.48, 0.08 and 0.64 r from cy.
            const float dy = (static_cast<float>(i) - 1.5f) * r * 0.35f;
            p.line(cx, cy, cx - r, cy + dy * 1.6f - r * 0.2f, r * 0.1f, c);
            p.line(cx, cy, cx + r, cy + dy * 1.6f - r * 0.2f, r * 0.1f, c);
        }
        p.ellipse(cx, cy - r * 0.25f, r * 0.22f, r * 0.25f, c);
        p.ellipse(cx, cy + r * 0.25f, r * 0.28f, r * 0.4f, c);
    } else if (e == "square") {
        p.roundRect(cx - r * 0.8f, cy - r * 0.8f, r * 1.6f, r * 1.6f, r * 0.3f, c);
        p.rect(cx - r * 0.8f, cy - r * 0.1f, r * 1.6f, r * 0.2f, dark);
    } else if (e == "diamond") {
        const Point d[] = {{cx, cy - r}, {cx + r * 0.7f, cy}, {cx, cy + r}, {cx - r * 0.7f, cy}};
        p.polygon(d, 4, c);
        const Point in[] = {{cx, cy - r * 0.5f}, {cx + r * 0.35f, cy}, {cx, cy + r * 0.5f}, {cx - r * 0.35f, cy}};
        p.polygon(in, 4, tone(c, 0.4f));
    } else if (e == "hex") {
        Point h[6];
        for (int i = 0; i < 6; ++i) {
            // Corners every 60 degrees starting at 0, so the hexagon has points left and right and
            // flat edges above and below.
            const float a = static_cast<float>(i) * kPi / 3.f;
            h[i] = {cx + std::cos(a) * r, cy + std::sin(a) * r};
        }
        p.polygon(h, 6, c);
        p.circle(cx, cy, r * 0.4f, Color(1, 0.85f, 0.3f, c.a));
    } else if (e == "eye") {
        p.ellipse(cx, cy, r, r * 0.55f, c);
        p.circle(cx, cy, r * 0.38f, Color(0.3f, 0.85f, 0.4f, c.a));
        p.circle(cx, cy, r * 0.16f, dark);
    } else if (e == "claw") {
        for (int i = -1; i <= 1; ++i) {
            const float x = cx + static_cast<float>(i) * r * 0.5f;
            p.line(x + r * 0.3f, cy - r, x - r * 0.3f, cy + r, r * 0.2f, c);
        }
    } else if (e == "arrow") {
        p.line(cx - r * 0.8f, cy + r * 0.8f, cx + r * 0.4f, cy - r * 0.4f, r * 0.18f, c);
        const Point head[] = {{cx + r, cy - r}, {cx + r * 0.05f, cy - r * 0.65f}, {cx + r * 0.65f, cy - r * 0.05f}};
        p.polygon(head, 3, c);
    } else if (e == "burst") {
        p.star(cx, cy, r, r * 0.5f, c, 8);
        p.circle(cx, cy, r * 0.3f, tone(c, 0.5f));
    } else if (e == "hourglass") {
        const Point top[] = {{cx - r * 0.7f, cy - r}, {cx + r * 0.7f, cy - r}, {cx, cy - r * 0.05f}};
        const Point bottom[] = {{cx - r * 0.7f, cy + r}, {cx + r * 0.7f, cy + r}, {cx, cy + r * 0.05f}};
        p.polygon(top, 3, c);
        p.polygon(bottom, 3, c);
    }
}

// Works in three layers: what shows behind the head, the skin disc, then the mask, helmet or hair
// over it. The sign of look is the side the face turns to, and 0 is a front view. Colours fixed
// here use the alpha of c.eye, so the caller must put the figure's fade there.
void drawHead(Painter& p, std::string_view head, float cx, float cy, float r, float look, const HeadColors& c) {
    const float ex = cx + look * r * 0.35f;  // where the face is
    auto eyes = [&](float w, float h, float y, Color col) {
        // The eyes move closer on a turned face: with r = 10 and look = 1 they sit 2.8 either side
        // of a centre shifted by 3.5, against 3.6 around the middle from the front.
        const float gap = r * (look == 0 ? 0.36f : 0.28f);
        p.ellipse(ex - gap, cy + y, w, h, col);
        p.ellipse(ex + gap, cy + y, w, h, col);
    };
    // Wider than the skin disc that follows, so a rim of it stays visible around the face.
    if (head == "hood") p.circle(cx, cy - r * 0.05f, r * 1.2f, c.body);
    if (head == "hair") {
        // Hair behind the head, longer for a long cut (the hair reaches the shoulders).
        p.ellipse(cx - look * r * 0.2f, cy + r * 0.2f, r * 1.1f, r * 1.15f, c.hair);
    }
    if (head == "wings") p.ellipse(cx - look * r * 0.3f, cy + r * 0.35f, r * 1.05f, r * 0.95f, c.hair);
    p.circle(cx, cy, r, c.skin);
    if (head == "mask") {
        // Larger patches first, then smaller eyes at the same height, which leaves a border of
        // trim.
        eyes(r * 0.3f, r * 0.22f, -r * 0.1f, c.trim);
        eyes(r * 0.22f, r * 0.15f, -r * 0.1f, c.eye);
    } else if (head == "visor") {
        p.ring(cx, cy, r * 0.62f, r, c.body, 270, 180);
        p.rect(cx - r, cy - r * 0.05f, r * 0.38f, r * 0.6f, c.body);
        p.rect(cx + r * 0.62f, cy - r * 0.05f, r * 0.38f, r * 0.6f, c.body);
        eyes(r * 0.22f, r * 0.08f, -r * 0.05f, Color(0.85f, 0.97f, 1, c.eye.a));
    } else if (head == "helmet") {
        p.ring(cx, cy, 0, r * 1.02f, c.body, 270, 180);
        p.star(cx, cy - r * 0.55f, r * 0.22f, r * 0.1f, Color(1, 1, 1, c.eye.a));
        const Point wl[] = {
            {cx - r * 0.95f, cy - r * 0.15f}, {cx - r * 1.35f, cy - r * 0.7f}, {cx - r * 0.85f, cy - r * 0.5f}};
        const Point wr[] = {
            {cx + r * 0.95f, cy - r * 0.15f}, {cx + r * 1.35f, cy - r * 0.7f}, {cx + r * 0.85f, cy - r * 0.5f}};
        p.polygon(wl, 3, Color(1, 1, 1, c.eye.a));
        p.polygon(wr, 3, Color(1, 1, 1, c.eye.a));
        eyes(r * 0.12f, r * 0.1f, r * 0.05f, tone(c.body, -0.5f));
    } else if (head == "wings") {
        p.ring(cx, cy, 0, r * 1.02f, c.trim, 270, 180);
        const Point wl[] = {
            {cx - r * 0.8f, cy - r * 0.4f}, {cx - r * 1.5f, cy - r * 1.4f}, {cx - r * 0.5f, cy - r * 0.8f}};
        const Point wr[] = {
            {cx + r * 0.8f, cy - r * 0.4f}, {cx + r * 1.5f, cy - r * 1.4f}, {cx + r * 0.5f, cy - r * 0.8f}};
        p.polygon(wl, 3, tone(c.trim, 0.3f));
        p.polygon(wr, 3, tone(c.trim, 0.3f));
        eyes(r * 0.12f, r * 0.1f, r * 0.05f, Color(0.2f, 0.4f, 0.8f, c.eye.a));
    } else if (head == "cowl") {
        const Point el[] = {
            {cx - r * 0.85f, cy - r * 0.35f}, {cx - r * 0.95f, cy - r * 1.55f}, {cx - r * 0.25f, cy - r * 0.9f}};
        const Point er[] = {
            {cx + r * 0.85f, cy - r * 0.35f}, {cx + r * 0.95f, cy - r * 1.55f}, {cx + r * 0.25f, cy - r * 0.9f}};
        // The ears take the colour of the head disc, so they merge with it into one outline.
        p.polygon(el, 3, c.skin);
        p.polygon(er, 3, c.skin);
        eyes(r * 0.3f, r * 0.16f, -r * 0.1f, c.trim);
        eyes(r * 0.2f, r * 0.08f, -r * 0.1f, c.eye);
    } else if (head == "horns") {
        const Point hl[] = {
            {cx - r * 0.55f, cy - r * 0.6f}, {cx - r * 0.15f, cy - r * 0.9f}, {cx - r * 1.1f, cy - r * 2.1f}};
        const Point hr[] = {
            {cx + r * 0.55f, cy - r * 0.6f}, {cx + r * 0.15f, cy - r * 0.9f}, {cx + r * 1.1f, cy - r * 2.1f}};
        p.polygon(hl, 3, c.trim);
        p.polygon(hr, 3, c.trim);
        p.ring(cx, cy, r * 0.7f, r * 1.02f, c.trim, 270, 180);
        eyes(r * 0.12f, r * 0.1f, r * 0.05f, Color(0.1f, 0.5f, 0.2f, c.eye.a));
    } else if (head == "crown") {
        p.ring(cx, cy, 0, r * 1.02f, c.trim, 270, 180);
        for (int i = -1; i <= 1; ++i)
            p.rect(cx + static_cast<float>(i) * r * 0.45f - r * 0.08f, cy - r * 1.15f, r * 0.16f, r * 0.6f,
                   tone(c.trim, -0.2f));
        eyes(r * 0.12f, r * 0.08f, r * 0.1f, tone(c.skin, -0.6f));
        p.rect(ex - r * 0.4f, cy + r * 0.45f, r * 0.8f, r * 0.12f, tone(c.skin, -0.35f));
    } else if (head == "hood") {
        p.rect(ex - r * 0.7f, cy - r * 0.2f, r * 1.4f, r * 0.26f, c.trim);
        eyes(r * 0.12f, r * 0.07f, -r * 0.08f, Color(1, 1, 1, c.eye.a));
    } else {  // hair
        // Also the fallback for an unknown head name, which then gets this hair in front but not
        // the ellipse behind, since that one asks for "hair" exactly.
        p.ring(cx, cy, r * 0.55f, r * 1.04f, c.hair, 280, 160);
        eyes(r * 0.12f, r * 0.1f, r * 0.05f, Color(0.15f, 0.15f, 0.2f, c.eye.a));
    }
}

// family is dereferenced unchecked, so it must be set. The pose is worked out here only for its
// glow and lying values; the limbs are left to body.
void FigurePainter::draw(const FigureDraw& f) {
    const FamilyArt& fam = *f.family;
    const Angles a = anglesOf(f.pose, f.phase, f.time);
    const float H = f.height;
    // The aura of the awakened forms, and the glow of charging and casting.
    const float flicker = 0.85f + 0.15f * static_cast<float>(std::sin(f.time * 9.0));
    // The first awakened form gives 0.8 and the second 1.05, which the alpha below caps at 1.
    // Charge alone adds 0.5 through its glow of 1.
    const float aura = (f.awakened > 0 ? 0.55f + 0.25f * static_cast<float>(f.awakened) : 0.f) + a.glow * 0.5f;
    if (aura > 0 && a.lying < 0.5f) {
        const float cy = f.feetY - H * 0.5f;
        p_.glow(f.feetX, cy, H * 0.36f * flicker, H * 0.62f * flicker,
                fam.aura.withAlpha(std::min(1.f, aura) * f.tint.a));
        // The threshold lets Skill3, Charge and Active throw sparks without an awakened form, but
        // not Skill2 with its 0.6.
        if (f.awakened > 1 || a.glow > 0.8f)
            for (int i = 0; i < 6; ++i) {
                // Six sparks run the same climb a sixth of a cycle apart, so the stream has no
                // gaps. At time 0 the fourth has ph 0.5: it is 0.525 heights up at half alpha.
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
        // Trailing copies, the farther one fainter, laid down before the real body so that it
        // covers them. With H = 200 and facing 1 they stand 44 and 22 to the left.
        body(f, 0.18f, -f.facing * H * 0.22f);
        body(f, 0.3f, -f.facing * H * 0.11f);
    }
    body(f, 1, 0);
}

void FigurePainter::body(const FigureDraw& f, float alpha, float dx) {
    const FamilyArt& fam = *f.family;
    const Angles a = anglesOf(f.pose, f.phase, f.time);
    const float H = f.height;
    // Every boss gets the heavy build, whatever its family. It widens limbs, torso and head but
    // leaves bone lengths alone, so poses keep their reach.
    const bool bulk = fam.extra == "bulk" || f.rank == Rank::Boss;
    const float thick = bulk ? 1.35f : 1.f;
    // Every family colour passes through here: shade, then tint, then the creep's darkening, with
    // the copy's alpha last. White details that bypass it have to multiply in alpha and the tint's
    // alpha themselves.
    auto c = [&](Color col, float amount) {
        Color out = multiply(amount == 0 ? col : tone(col, amount), f.tint);
        if (f.rank == Rank::Creep) out = tone(out, -0.18f);
        out.a *= alpha;
        return out;
    };
    // Local joints in figure heights: x forward, y up, feet at the origin.
    const V hip{0, 0.49f - a.drop + a.lift};
    const V up = dirOf(180 + a.lean);  // pointing up, leaning forward
    // Bone lengths are in figure heights. Upright, the head's centre is at 0.49 + 0.28 + 0.05 +
    // 0.085 = 0.905, and its radius of 0.075 brings the top to 0.98.
    const V shoulder = add(hip, up, 0.28f);
    const V neck = add(shoulder, up, 0.05f);
    const V head = add(neck, up, 0.085f);
    auto limb = [](V base, float a1, float bend, float l1, float l2, V& mid, V& end) {
        // The second bone's angle is the first's plus the bend. Knees are passed in negated, so
        // they fold backwards while elbows fold forwards.
        mid = add(base, dirOf(a1), l1);
        end = add(mid, dirOf(a1 + bend), l2);
    };
    V kneeF, footF, kneeB, footB, elbowF, handF, elbowB, handB;
    // The two leg bones add up to 0.49, the hip's height, so a straight leg just reaches the
    // ground. Legs take a third or less of the lean, arms all of it. In Idle, breathing aside, the
    // front arm is at 28 degrees and its forearm at 98, about level.
    limb(hip, a.thighF + a.lean * 0.3f, -a.kneeF, 0.25f, 0.24f, kneeF, footF);
    limb(hip, a.thighB + a.lean * 0.3f, -a.kneeB, 0.25f, 0.24f, kneeB, footB);
    limb(shoulder, a.armF + a.lean, a.elbowF, 0.16f, 0.15f, elbowF, handF);
    limb(shoulder, a.armB + a.lean, a.elbowB, 0.16f, 0.15f, elbowB, handB);
    // Lying figures turn backwards about the feet.
    const float rot = -a.lying * 90.f * kDeg;
    const float cr = std::cos(rot), sr = std::sin(rot);
    const float lowest = a.lying > 0 ? std::min(footF.y, footB.y) : 0.f;
    // Turns a joint into a canvas point: rotation about the feet, then mirroring by facing,
    // scaling by H and flipping y, which grows downwards on the canvas. Facing -1, H 200 and feet
    // at (500, 600) put a standing joint (0.1, 0.5) at (480, 500). facing scales x, so only 1 and
    // -1 keep the proportions.
    auto S = [&](V v) {
        const float y = v.y - lowest * (1 - a.lying);
        const float rx = v.x * cr - y * sr, ry = v.x * sr + y * cr;
        const float liftBody = a.lying * 0.05f;
        return Point{f.feetX + dx + f.facing * rx * H, f.feetY - (ry + liftBody) * H};
    };
    const float limbR = 0.032f * H * thick, legR = 0.042f * H * thick;
    // The ends are joints in figure heights, but the radius is already in canvas units.
    auto seg = [&](V p0, V p1, float r, Color col) {
        const Point s0 = S(p0), s1 = S(p1);
        p_.capsule(s0.x, s0.y, s1.x, s1.y, r, col);
    };

    const Color body = c(fam.body, 0), trim = c(fam.trim, 0), skin = c(fam.skin, 0);
    const Color backBody = c(fam.body, -0.35f), backTrim = c(fam.trim, -0.35f);
    // Cape behind everything.
    if (fam.extra == "cape") {
        const float wave = static_cast<float>(std::sin(f.time * 3.0)) * 0.03f;
        // The hem trails further the more the body leans, up to 30 degrees: from -0.16 to -0.24,
        // with a sway of 0.03 on top. The upper edge is tied to the shoulder, so the cape
        // stretches with the pose.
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
    // Half widths: at normal build the shoulders are 0.22 heights across and the hips 0.16.
    const float sw = 0.11f * thick, hw = 0.08f * thick;
    const Point torso[] = {S(add(shoulder, side, sw)), S(add(hip, side, hw)), S(add(hip, side, -hw)),
                           S(add(shoulder, side, -sw))};
    p_.polygon(torso, 4, body);
    seg(add(hip, side, -hw), add(hip, side, hw), 0.022f * H, trim);  // belt
    // The awakened forms wear the family's trim on their shoulders; elites a silver pad.
    if (f.awakened > 0 || f.rank == Rank::Elite) {
        const Point sp = S(shoulder);
        // An elite keeps its silver pad even when awakened.
        const Color pad = f.rank == Rank::Elite ? c(Color(0.8f, 0.82f, 0.88f, 1), 0) : c(fam.aura, 0);
        p_.ellipse(sp.x, sp.y, 0.06f * H * thick, 0.035f * H, pad);
    }
    // Measured down the spine, so the emblem follows the leaning trunk, though the emblem itself
    // is drawn upright.
    const Point chest = S(add(add(shoulder, up, -0.09f), side, 0.02f));
    if (fam.emblem == "none")
        p_.circle(chest.x, chest.y, 0.028f * H * thick, trim);
    else
        drawEmblem(p_, fam.emblem, chest.x, chest.y, 0.04f * H * thick, trim);
    // The head by the family's silhouette, looking forward.
    const Point h = S(head);
    const float hr = 0.075f * H * (bulk ? 1.1f : 1.f);
    // drawHead knows no rotation, so a figure half down or more gets a plain disc in place of an
    // upright face.
    if (a.lying < 0.5f)
        drawHead(p_, fam.head, h.x, h.y, hr, f.facing,
                 {body, trim, skin, c(fam.hair, 0), Color(1, 1, 1, alpha * f.tint.a)});
    else
        p_.circle(h.x, h.y, hr, skin);
    // A head of kind "horns" already has its pair, so the extra adds none; a boss gets these in
    // either case.
    if ((fam.extra == "horns" && fam.head != "horns") || f.rank == Rank::Boss) {
        const Point hornA[] = {
            {h.x - hr * 0.7f, h.y - hr * 0.5f}, {h.x - hr * 0.2f, h.y - hr * 0.8f}, {h.x - hr * 0.9f, h.y - hr * 1.9f}};
        const Point hornB[] = {
            {h.x + hr * 0.7f, h.y - hr * 0.5f}, {h.x + hr * 0.2f, h.y - hr * 0.8f}, {h.x + hr * 0.9f, h.y - hr * 1.9f}};
        p_.polygon(hornA, 3, trim);
        p_.polygon(hornB, 3, trim);
    }
    // Front limbs.
    seg(hip, kneeF, legR, body);
    seg(kneeF, footF, legR * 0.9f, body);
    seg(footF, add(footF, {0.06f, 0}, 1), legR * 0.8f, trim);  // boot
    seg(shoulder, elbowF, limbR, body);
    seg(elbowF, handF, limbR * 0.9f, skin);
    // Glove and carried things start from this point, so they follow the front hand through each
    // pose.
    const Point hand = S(handF);
    p_.circle(hand.x, hand.y, limbR * 1.25f, trim);  // glove
    // What the family carries.
    const V forearm{handF.x - elbowF.x, handF.y - elbowF.y};
    // forearm is not a unit vector: it is 0.15 heights long, and the factors below are multiples
    // of that. The shield sits at its middle, and the blade's 1.8 reaches 0.27 past the hand.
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
        // The ring takes angles and does not pass through S, so facing is applied by hand: 20 and
        // 200 are half a turn apart.
        p_.ring(hand.x, hand.y, 0.13f * H, 0.145f * H, c(Color(0.5f, 0.32f, 0.18f, 1), 0), f.facing > 0 ? 20 : 200,
                140);
    } else if (fam.extra == "blade") {
        const Point end = S(add(handF, forearm, 1.8f));
        p_.line(hand.x, hand.y, end.x, end.y, 0.014f * H, c(Color(0.85f, 0.88f, 0.92f, 1), 0));
    }
}

}  // namespace plat::desktop

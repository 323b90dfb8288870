#pragma once
// Procedural fighters: a jointed figure in its family's colours and accessories whose pose
// follows the clip it plays (idle, walks, dash, the jump phases, the five combo steps, the
// three skills, guard, charge, hits, knock-down, fall, win, dead, transform) at the clip's
// phase, turned to its facing. Awakened forms glow with their family's aura.
#include <string_view>

#include "platform/desktop/ArtTable.h"
#include "platform/desktop/Painter.h"

namespace plat::desktop {

enum class Pose {
    Idle,
    WalkFront,
    WalkBack,
    Dash,
    JumpStart,
    JumpUp,
    JumpDown,
    JumpEnd,
    Attack1,
    Attack2,
    Attack3,
    Attack4,
    Attack5,
    Skill1,
    Skill2,
    Skill3,
    Guard,
    Charge,
    Hit,
    KnockDown,
    Fall,
    Win,
    Dead,
    Active
};

// The pose of an animator state or clip name ("attack3", "jump_front_up"); Idle for others.
Pose poseOf(std::string_view state);

enum class Rank { Hero, Creep, Elite, Boss };

struct FigureDraw {
    float feetX = 0, feetY = 0;  // canvas pixels
    float height = 300;          // pixels, head to feet
    float facing = 1;            // +1 right, -1 left
    Pose pose = Pose::Idle;
    float phase = 0;  // 0..1 through the clip (wrapped for loops)
    double time = 0;  // seconds, for breathing and flicker
    const FamilyArt* family = nullptr;
    Rank rank = Rank::Hero;
    int awakened = 0;  // 0 first form, 1 or 2 the awakened forms
    Color tint = Color::white();
    bool ghost = false;
};

class FigurePainter {
public:
    explicit FigurePainter(Painter& painter) : p_(painter) {}
    void draw(const FigureDraw& f);

private:
    void body(const FigureDraw& f, float alpha, float dx);
    Painter& p_;
};

// The family, rank and form of a combatant's name ("IronManForm3", "HulkCreep4"); the case of
// the name does not matter ("avatar_hulkcreep4").
Rank rankOf(std::string_view name);
int formOf(std::string_view name);

// A family's chest emblem centred at (cx, cy), r pixels across its half.
void drawEmblem(Painter& p, std::string_view emblem, float cx, float cy, float r, Color c);
// A family's head by its silhouette, centred at (cx, cy) with radius r; look moves the face
// towards where it looks (-1 left, 0 straight at the viewer, +1 right).
struct HeadColors {
    Color body, trim, skin, hair, eye;
};
void drawHead(Painter& p, std::string_view head, float cx, float cy, float r, float look, const HeadColors& c);

}  // namespace plat::desktop

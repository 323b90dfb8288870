#pragma once
// The draws the enemy AI makes: percent rolls, weighted picks, delays and chain lengths. By
// default they come from the game's seeded stream; a test hands the AI a scripted source.
namespace Base {

class AiRandom {
public:
    virtual ~AiRandom() = default;
    // A whole number from a to b - 1 (a when b <= a).
    virtual int range(int a, int b);
    // A float from a to b, both included.
    virtual float range(float a, float b);

    // The game stream's source, shared by every controller that was given no other.
    static AiRandom& game();
};

}  // namespace Base

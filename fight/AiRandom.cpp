#include "fight/AiRandom.h"

#include "platform/app/Random.h"

namespace Base {

int AiRandom::range(int a, int b) { return plat::Random::range(a, b); }

float AiRandom::range(float a, float b) { return plat::Random::range(a, b); }

AiRandom& AiRandom::game() {
    static AiRandom source;  // stateless: it only forwards to the game stream
    return source;
}

}  // namespace Base

#pragma once
// Numbers as a player reads them on a screen.
#include <string>

class NumberText {
public:
    // The plain decimal form: no decimals for a whole number ("380"), otherwise without
    // trailing zeros ("20.5").
    static std::string plain(float value);
};

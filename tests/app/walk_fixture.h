#pragma once
// The game started as a player starts it, with a headless walk through its screens run on it
// and the walk's printed transcript kept for the test to read.
#include <cstdio>
#include <string>

#include "../menus/home_fixture.h"

namespace gametest {

class WalkFixture : public HomeFixture {
protected:
    // Runs walk(options) with its transcript going to a file of its own; the walk's exit code
    // goes to *rc and the transcript is returned.
    template <class Walk, class Options>
    static std::string transcript(Walk walk, Options options, int* rc) {
        std::FILE* out = std::tmpfile();
        options.out = out;
        *rc = walk(options);
        std::rewind(out);
        std::string text;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, out)) text += buffer;
        std::fclose(out);
        return text;
    }
};

}  // namespace gametest

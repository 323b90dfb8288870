// The localisation's message formatting on arbitrary patterns and parameters: a broken pattern
// comes back as it stands, and nothing crashes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/app/Log.h"
#include "platform/loc/Localization.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (plat::Log::setQuiet(true), true);
    (void)quiet;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // pattern \0 name \0 value
    const size_t a = input.find('\0');
    const std::string_view pattern = input.substr(0, a);
    std::string name = "HERONAME", value = "Thor";
    if (a != std::string_view::npos) {
        const std::string_view rest = input.substr(a + 1);
        const size_t b = rest.find('\0');
        name = std::string(rest.substr(0, b));
        if (b != std::string_view::npos) value = std::string(rest.substr(b + 1));
    }
    (void)plat::Localization::format(pattern, {{name, value}, {"COUNT", "3"}});
    return 0;
}

// The strict JSON reader on arbitrary text: it refuses or parses, and never crashes, overflows
// the stack or leaks.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/data/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (auto parsed = plat::Json::tryParse(text, &error)) (void)parsed->dump();
    return 0;
}

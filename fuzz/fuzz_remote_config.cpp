// The remote-configuration reader on arbitrary file contents: the file is read through the
// data-folder helper and its values through the strict JSON reader; every value's integer
// reading is taken. It refuses or reads, and never crashes, overflows the stack or leaks.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "platform/mobile/RemoteConfigFile.h"
#include "platform/store/DataFile.h"

namespace {
const std::string& scratchFile() {
    static const std::string path = [] {
        char pattern[] = "/tmp/herofight-fuzz-remote-XXXXXX";
        const char* dir = ::mkdtemp(pattern);
        if (!dir) std::abort();
        return std::string(dir) + "/remote_config.json";
    }();
    return path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string& path = scratchFile();
    ::unlink(path.c_str());
    if (plat::DataFile::append(path, bytes) != plat::DataFile::Result::Ok) std::abort();
    std::string text;
    if (plat::DataFile::read(path, text, plat::mobile::RemoteConfigFile::kMaxBytes) != plat::DataFile::Result::Ok ||
        text != bytes)
        std::abort();
    std::map<std::string, plat::mobile::RemoteValue> values;
    std::string why;
    if (plat::mobile::RemoteConfigFile::parseValues(text, values, &why)) {
        for (const auto& [key, value] : values) {
            int64_t n = 0;
            (void)value.asInt(n);
        }
    } else if (why.empty()) {
        std::abort();  // a refusal always says why
    }
    return 0;
}

// The store opened on an arbitrary database file (and, when the input asks, an arbitrary key
// file): it moves what it cannot use aside or runs in memory, and a write and a read after
// that never crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/app/Log.h"
#include "platform/store/SecureStore.h"

namespace {
// A folder in memory when the machine has one (fsync is cheap there), with a genuine key.
const std::string& folder() {
    static const std::string path = [] {
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "herofight-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        plat::Log::setQuiet(true);
        return pattern;
    }();
    return path;
}

const std::string& genuineKey() {
    static const std::string key = [] {
        { plat::SecureStore made(folder()); }
        std::ifstream in(folder() + "/" + plat::SecureStore::kKeyFile, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    return key;
}

void writeFile(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& dir = folder();
    const std::string& key = genuineKey();
    for (const auto& e : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(e.path());
    writeFile(dir + "/" + plat::SecureStore::kKeyFile, reinterpret_cast<const uint8_t*>(key.data()), key.size());
    // The first byte: bit 0 gives the next 32 bytes to the key file, bit 1 adds a stray log.
    const uint8_t mode = size ? data[0] : 0;
    size_t at = size ? 1 : 0;
    if ((mode & 1) && size >= at + 32) {
        writeFile(dir + "/" + plat::SecureStore::kKeyFile, data + at, 32);
        at += 32;
    }
    writeFile(dir + "/" + plat::SecureStore::kDatabaseFile, data + at, size - at);
    if (mode & 2) writeFile(dir + "/" + std::string(plat::SecureStore::kDatabaseFile) + "-wal", data + at, size - at);
    plat::SecureStore store(dir);
    (void)store.getInt("key_coin", 0);
    (void)store.getString("name");
    (void)store.setInt("key_coin", 2);
    return 0;
}

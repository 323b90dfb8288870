// The table reader on arbitrary text: every fault is a DataError naming the file, whatever the
// shape of the entries and the types of their members.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/data/DataError.h"
#include "platform/data/TableFile.h"

namespace {
template <class T>
void tryRead(const plat::TableEntry& e, const char* member) {
    // Only DataError is swallowed, so one bad member does not stop the reads after it; an
    // exception of another type escapes and ends the run.
    try {
        (void)e.get<T>(member);
    } catch (const plat::DataError&) {
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        plat::TableFile table = plat::TableFile::parse("fuzz.json", text);
        for (const char* list : {"heroes", "clips"}) {
            // Each list has its own try, so a failure in "heroes" still lets "clips" be read.
            try {
                for (const plat::TableEntry& e : table.entries(list)) {
                    tryRead<int>(e, "id");
                    tryRead<float>(e, "length");
                    tryRead<bool>(e, "pool");
                    tryRead<std::string>(e, "name");
                    tryRead<std::vector<int>>(e, "values");
                    // An entry whose "skills" cannot be read is left here, and the loop goes on to
                    // the next entry.
                    try {
                        for (const plat::TableEntry& c : e.list("skills")) tryRead<int64_t>(c, "mana");
                    } catch (const plat::DataError&) {
                    }
                }
            } catch (const plat::DataError&) {
            }
        }
        // The entries are also read without a list name; a DataError from that call reaches the
        // outer catch.
        for (const plat::TableEntry& e : table.entries()) tryRead<double>(e, "x");
    } catch (const plat::DataError&) {
    }
    return 0;
}

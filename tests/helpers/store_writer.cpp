// The child of the store's crash-safety test: opens the store in a folder and writes the shared
// operation sequence from a starting index until it is killed, acknowledging each operation on
// stdout ("<index>\n") only after the store has returned from it.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/app/Log.h"
#include "tests/helpers/store_crash_ops.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: store_writer <data folder> <first operation>\n");
        return 2;
    }
    plat::Log::setQuiet(true);
    plat::SecureStore store(argv[1]);
    if (!store.persistent()) return 3;
    for (long long i = std::atoll(argv[2]);; ++i) {
        if (!storecrash::apply(store, storecrash::opAt(i))) return 4;
        std::string ack = std::to_string(i) + "\n";
        if (::write(STDOUT_FILENO, ack.data(), ack.size()) != static_cast<ssize_t>(ack.size())) return 5;
    }
}

#pragma once
// A SQLite file system for tests that passes everything to the real one, except that it can be
// told to fail the way a machine fails: opening (no rights), reading (I/O error) or writing and
// syncing (disk full). Installed as the default while a FaultVfs::Scope lives.
#include <sqlite3.h>

#include <cstring>

namespace storetest {

class FaultVfs {
public:
    enum class Fault { None, Open, Read, Write };

    class Scope {
    public:
        explicit Scope(Fault f) {
            install();
            fault() = f;
        }
        ~Scope() { fault() = Fault::None; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        void set(Fault f) { fault() = f; }
    };

    // Makes it SQLite's default file system (passing everything through while no Scope lives).
    // A connection opened before keeps the file system it had, so call this first.
    static void install() {
        static bool done = false;
        if (done) return;
        done = true;
        setUp();
    }

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real;  // follows this struct in the same allocation
    };

    static Fault& fault() {
        static Fault f = Fault::None;
        return f;
    }
    static sqlite3_vfs*& real() {
        static sqlite3_vfs* r = nullptr;
        return r;
    }
    static sqlite3_io_methods& methods() {
        static sqlite3_io_methods m{};
        return m;
    }
    static sqlite3_file* inner(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    static void setUp() {
        real() = sqlite3_vfs_find(nullptr);
        static sqlite3_vfs vfs = *real();
        vfs.zName = "herofight-fault";
        vfs.szOsFile = static_cast<int>(sizeof(File)) + real()->szOsFile;
        vfs.xOpen = &xOpen;
        sqlite3_io_methods& m = methods();
        m.iVersion = 3;
        m.xClose = [](sqlite3_file* f) {
            int rc = inner(f)->pMethods ? inner(f)->pMethods->xClose(inner(f)) : SQLITE_OK;
            f->pMethods = nullptr;
            return rc;
        };
        m.xRead = [](sqlite3_file* f, void* p, int n, sqlite3_int64 o) {
            if (fault() == Fault::Read) return SQLITE_IOERR_READ;
            return inner(f)->pMethods->xRead(inner(f), p, n, o);
        };
        m.xWrite = [](sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
            if (fault() == Fault::Write) return SQLITE_FULL;
            return inner(f)->pMethods->xWrite(inner(f), p, n, o);
        };
        m.xTruncate = [](sqlite3_file* f, sqlite3_int64 s) { return inner(f)->pMethods->xTruncate(inner(f), s); };
        m.xSync = [](sqlite3_file* f, int flags) {
            if (fault() == Fault::Write) return SQLITE_IOERR_FSYNC;
            return inner(f)->pMethods->xSync(inner(f), flags);
        };
        m.xFileSize = [](sqlite3_file* f, sqlite3_int64* s) { return inner(f)->pMethods->xFileSize(inner(f), s); };
        m.xLock = [](sqlite3_file* f, int l) { return inner(f)->pMethods->xLock(inner(f), l); };
        m.xUnlock = [](sqlite3_file* f, int l) { return inner(f)->pMethods->xUnlock(inner(f), l); };
        m.xCheckReservedLock = [](sqlite3_file* f, int* r) {
            return inner(f)->pMethods->xCheckReservedLock(inner(f), r);
        };
        m.xFileControl = [](sqlite3_file* f, int op, void* a) {
            return inner(f)->pMethods->xFileControl(inner(f), op, a);
        };
        m.xSectorSize = [](sqlite3_file* f) { return inner(f)->pMethods->xSectorSize(inner(f)); };
        m.xDeviceCharacteristics = [](sqlite3_file* f) { return inner(f)->pMethods->xDeviceCharacteristics(inner(f)); };
        m.xShmMap = [](sqlite3_file* f, int i, int sz, int e, void volatile** p) {
            return inner(f)->pMethods->xShmMap(inner(f), i, sz, e, p);
        };
        m.xShmLock = [](sqlite3_file* f, int o, int n, int fl) {
            return inner(f)->pMethods->xShmLock(inner(f), o, n, fl);
        };
        m.xShmBarrier = [](sqlite3_file* f) { inner(f)->pMethods->xShmBarrier(inner(f)); };
        m.xShmUnmap = [](sqlite3_file* f, int d) { return inner(f)->pMethods->xShmUnmap(inner(f), d); };
        m.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
            *p = nullptr;  // no memory mapping: every read goes through xRead
            (void)f, (void)o, (void)n;
            return SQLITE_OK;
        };
        m.xUnfetch = [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; };
        sqlite3_vfs_register(&vfs, 1);
    }

    static int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
        f->pMethods = nullptr;
        if (fault() == Fault::Open) return SQLITE_CANTOPEN;
        auto* file = reinterpret_cast<File*>(f);
        file->real = reinterpret_cast<sqlite3_file*>(file + 1);
        std::memset(file->real, 0, static_cast<size_t>(real()->szOsFile));
        int rc = real()->xOpen(real(), name, file->real, flags, outFlags);
        if (rc == SQLITE_OK && file->real->pMethods) f->pMethods = &methods();
        return rc;
    }
};

}  // namespace storetest

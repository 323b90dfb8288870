/*
 * Keeps typed values in an SQLite table where names are stored as keyed hashes and values are
 * sealed with libsodium. Opening makes the folder, prepares the master key and its two subkeys,
 * then checks and opens the database; damaged files are moved aside, while trouble that may pass
 * leaves them in place and falls back to a database in memory. Getters go through read() and
 * readAny(), setters through write(), and both share a cache that must match the open database.
 * Groups wrap writes in one transaction, and undoing one clears that cache.
 */
#include "platform/store/SecureStore.h"

#include <fcntl.h>
#include <sodium.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/app/Statics.h"
#include "platform/data/AtomicFile.h"
#include "platform/store/DataFolder.h"
#include "platform/store/FileAside.h"

namespace plat {
namespace {
// 'HFST' in the database header marks the file as this game's store.
constexpr int32_t kApplicationId = 0x48465354;
constexpr int kSchemaVersion = 1;
// Stands first in every sealed value; readAny() treats a value with another number as not
// authentic, so raising it makes stored values read as absent.
constexpr unsigned char kFormat = 1;
constexpr size_t kHeader = 2 + 32;  // format, type, name hash
// The context and the label below feed the key derivation and the key check: changing either makes
// existing stores fail inspect() and be moved aside.
constexpr char kKdfContext[crypto_kdf_CONTEXTBYTES + 1] = "HFSTORE1";
constexpr const char* kCheckLabel = "herofight store key check";

// lstat sees a link to nothing as present, which prepareKeys() needs to tell a broken link from a
// missing key.
bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// A file that is there and not empty.
bool holdsData(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && st.st_size > 0;
}

// SQLite's verdict on a file itself; every other failure (room, rights, I/O, locks, memory) is
// the machine's and leaves the file where it is.
bool damage(int rc) {
    // Extended codes carry the primary one in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
    // 0xff is 11, SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

const char* typeName(uint8_t t) {
    switch (t) {
        case 1:
            return "an int";
        case 2:
            return "a float";
        case 3:
            return "a bool";
        case 4:
            return "text";
        default:
            return "an unknown type";
    }
}

void putU32(char* out, uint32_t v) {
    // Lowest byte first whatever the machine's byte order: 300 is 0x12c and becomes 2c 01 00 00,
    // which getU32 reads back.
    for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((v >> (8 * i)) & 0xff);
}
uint32_t getU32(const std::string& in) {
    uint32_t v = 0;
    // The caller must pass at least four bytes; read() has checked the length. The step through
    // unsigned char keeps a byte such as 0xff from widening to a negative number.
    for (int i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(static_cast<unsigned char>(in[static_cast<size_t>(i)])) << (8 * i);
    return v;
}

std::unique_ptr<SecureStore> gCurrent;
bool gRegistered = false;
// Shared by every store of the process; write() and deleteKey() call it once the database has
// accepted the change, which inside a group is before the commit.
SecureStore::WriteHook gWriteHook = nullptr;

// The folder's entry for path reaches the disk (after a rename or a link).
void syncFolderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    // No slash means the current folder and a slash at 0 the root: "/k" gives "/", "a/k" gives
    // "a".
    const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
}  // namespace

// Construction reports no failure: open() logs the trouble, falls back to memory and leaves
// persistent_ false.
SecureStore::SecureStore(std::string folder)
    : folder_(std::move(folder)), dbPath_(folder_ + "/" + kDatabaseFile), keyPath_(folder_ + "/" + kKeyFile) {
    open();
}

SecureStore::~SecureStore() {
    closeDatabase();
    // A plain memset on memory about to die may be dropped by the compiler; sodium_memzero is not.
    sodium_memzero(valueKey_.data(), valueKey_.size());
    sodium_memzero(nameKey_.data(), nameKey_.size());
}

SecureStore& SecureStore::current() {
    if (!gRegistered) {
        gRegistered = true;
        Statics::add([] {
            closeCurrent();
            gWriteHook = nullptr;
        });
    }
    const std::string& folder = Application::dataPath();
    if (!gCurrent || gCurrent->folder() != folder) {
        gCurrent.reset();  // the old store lets go of its files before another opens
        gCurrent = std::make_unique<SecureStore>(folder);
    }
    return *gCurrent;
}

void SecureStore::setWriteHook(WriteHook hook) { gWriteHook = hook; }

void SecureStore::closeCurrent() { gCurrent.reset(); }

// ---- opening ----

void SecureStore::open() {
    // The order matters: the lock file needs the folder, the checks need the name key, and stray
    // companions must be gone before SQLite opens the file.
    std::string problem;
    if (!DataFolder::make(folder_, &problem)) {
        openInMemory(problem);
        return;
    }
    // Two starts without the folder's claim (tools, tests) open one after the other, so neither
    // can take the other's new key or database for damage.
    DataFolder::SetUpLock setUp(folder_);
    if (sodium_init() < 0) {
        openInMemory("the cryptography library could not start");
        return;
    }
    if (prepareKeys() != Verdict::Ok) {
        openInMemory("its key could not be prepared");
        return;
    }
    if (!setAsideStrayCompanions()) {
        openInMemory("the old store is still in the way");
        return;
    }
    Verdict verdict = checkDatabase(problem);
    if (verdict == Verdict::Ok) verdict = openDatabase(problem);
    if (verdict == Verdict::Ok) {
        persistent_ = true;
        return;
    }
    // Trouble that may pass, such as a held lock or missing rights, must not cost the player the
    // store, so the file is left and only this run works in memory.
    if (verdict == Verdict::Unavailable) {
        openInMemory(dbPath_ + " cannot be used now (" + problem + "); it is left as it is");
        return;
    }
    std::string error;
    // Only Damaged is left here. The file is renamed rather than deleted, and the name must be
    // free before openDatabase() can create a new one.
    auto aside = FileAside::moveDatabase(dbPath_, &error);
    if (!aside) {
        Log::error("the store ", dbPath_, " ", problem, ", and it could not be moved aside: ", error);
        openInMemory("the old store is still in the way");
        return;
    }
    Log::error("the store ", dbPath_, " ", problem, "; it was moved to ", *aside, " and a fresh store was started");
    if (openDatabase(problem) == Verdict::Ok) {
        persistent_ = true;
        return;
    }
    openInMemory("a fresh store could not be created at " + dbPath_ + " (" + problem + ")");
}

// Reads the master key or makes one, derives the two subkeys and wipes the master. A damaged or
// missing key also sends an existing database aside, as nothing could open its values; a key that
// merely cannot be read now leaves both files alone.
SecureStore::Verdict SecureStore::prepareKeys() {
    std::string master, reason;
    bool haveKey = false;
    switch (AtomicFile::readRegular(keyPath_, master, crypto_kdf_KEYBYTES, &reason)) {
        case AtomicFile::Read::Ok:
            // A file of the wrong length falls through to the damaged-key branch: with 20 bytes
            // the reason becomes "it holds 20 bytes instead of 32".
            if (master.size() == crypto_kdf_KEYBYTES) {
                haveKey = true;
                break;
            }
            reason = "it holds " + std::to_string(master.size()) + " bytes instead of " +
                     std::to_string(crypto_kdf_KEYBYTES);
            [[fallthrough]];
        case AtomicFile::Read::NotRegular:
        case AtomicFile::Read::TooLarge: {
            // A reason that is empty or starts with the key path is rebuilt, since the log lines
            // below name the path already; one set just above is kept.
            if (reason.empty() || reason.rfind(keyPath_, 0) == 0) {
                struct stat st {};
                if (::lstat(keyPath_.c_str(), &st) == 0 && S_ISREG(st.st_mode))
                    reason = "it holds " + std::to_string(st.st_size) + " bytes instead of " +
                             std::to_string(crypto_kdf_KEYBYTES);
                else
                    reason = "it is not a regular file";
            }
            std::string error;
            auto aside = FileAside::move(keyPath_, &error);
            if (!aside) {
                Log::error("the store's key file ", keyPath_, " is damaged (", reason,
                           ") and could not be moved aside: ", error);
                sodium_memzero(master.data(), master.size());
                return Verdict::Unavailable;
            }
            Log::error("the store's key file ", keyPath_, " is damaged (", reason, "); it was moved to ", *aside);
            reason = "its key file is damaged";
            break;
        }
        case AtomicFile::Read::Missing:
            // Missing also covers a link whose target is gone. The link itself must go, because
            // link() in makeKey() would fail with EEXIST on it.
            if (exists(keyPath_)) {  // a link to nothing
                std::string error;
                auto aside = FileAside::move(keyPath_, &error);
                if (!aside) {
                    Log::error("the store's key file ", keyPath_,
                               " is a broken link and could not be moved aside: ", error);
                    return Verdict::Unavailable;
                }
                Log::error("the store's key file ", keyPath_, " is a broken link; it was moved to ", *aside);
            }
            reason = "its key file " + keyPath_ + " is missing";
            break;
        case AtomicFile::Read::Failed:
            // Rights or I/O: the key is still there, only not readable now. Nothing moves.
            Log::error("the store's key file cannot be read now: ", reason);
            sodium_memzero(master.data(), master.size());
            return Verdict::Unavailable;
    }

    if (!haveKey) {
        // Without its key the old store cannot be read: keep it aside and start afresh.
        if (holdsData(dbPath_) || holdsData(dbPath_ + "-wal")) {
            std::string error;
            // The old database is moved before the new key is made, so the new key does not end up
            // beside a store it cannot read.
            auto aside = FileAside::moveDatabase(dbPath_, &error);
            if (!aside) {
                Log::error("the store ", dbPath_, " cannot be read because ", reason,
                           ", and it could not be moved aside: ", error);
                return Verdict::Unavailable;
            }
            Log::error("the store ", dbPath_, " cannot be read because ", reason, "; it was moved to ", *aside,
                       " and a fresh store was started");
        }
        std::string error;
        if (!makeKey(master, error)) {
            Log::error("the store's key file could not be written: ", error);
            sodium_memzero(master.data(), master.size());
            return Verdict::Unavailable;
        }
    }

    const auto* mk = reinterpret_cast<const unsigned char*>(master.data());
    // Ids 1 and 2 give two independent subkeys of the same master: one seals values, the other
    // hashes names and makes the key check. Swapping or changing the ids would make existing
    // stores unreadable.
    crypto_kdf_derive_from_key(valueKey_.data(), valueKey_.size(), 1, kKdfContext, mk);
    crypto_kdf_derive_from_key(nameKey_.data(), nameKey_.size(), 2, kKdfContext, mk);
    sodium_memzero(master.data(), master.size());
    return Verdict::Ok;
}

// A new key is written whole to a temporary file of its own and then linked into place, which
// fails if a key appeared meanwhile: two starts never end with two keys, and a key file is
// never seen half written. If another start won, its key is the one used.
bool SecureStore::makeKey(std::string& master, std::string& error) {
    master.assign(crypto_kdf_KEYBYTES, '\0');
    randombytes_buf(master.data(), master.size());
    unsigned char tag[8];
    randombytes_buf(tag, sizeof tag);
    std::string tmp = keyPath_ + ".new-" + std::to_string(::getpid()) + "-";
    // Each random byte gives one hex digit from its low four bits, 0x3f giving f, so eight digits
    // are added.
    for (unsigned char c : tag) tmp += "0123456789abcdef"[c & 15];
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = "cannot create " + tmp + ": " + std::strerror(errno);
        return false;
    }
    // The bytes are flushed before the link gives them their final name; a crash in between leaves
    // no half-written key under keyPath_.
    bool ok = ::fchmod(fd, 0600) == 0 &&
              ::write(fd, master.data(), master.size()) == static_cast<ssize_t>(master.size()) && ::fsync(fd) == 0;
    if (!ok) error = "cannot write " + tmp + ": " + std::strerror(errno);
    ::close(fd);
    if (ok && ::link(tmp.c_str(), keyPath_.c_str()) != 0) {
        if (errno == EEXIST) {
            std::string theirs, why;
            ok = AtomicFile::readRegular(keyPath_, theirs, crypto_kdf_KEYBYTES, &why) == AtomicFile::Read::Ok &&
                 theirs.size() == crypto_kdf_KEYBYTES;
            if (ok) master.swap(theirs);
            if (!ok) error = "another start made " + keyPath_ + " and it cannot be read: " + why;
            sodium_memzero(theirs.data(), theirs.size());
        } else {
            error = "cannot place " + keyPath_ + ": " + std::strerror(errno);
            ok = false;
        }
    }
    ::unlink(tmp.c_str());
    // Flushed after both the link and the removal of the temporary name, so the folder's entries
    // last as they now stand.
    syncFolderOf(keyPath_);
    return ok;
}

// A -wal or -shm beside a missing or empty database cannot belong to it, and SQLite would delete
// it on open: the set is moved aside whole first, so whatever it holds is kept.
bool SecureStore::setAsideStrayCompanions() {
    if (holdsData(dbPath_) || (!exists(dbPath_ + "-wal") && !exists(dbPath_ + "-shm"))) return true;
    std::string error;
    auto aside = FileAside::moveDatabase(dbPath_, &error);
    if (!aside) {
        Log::error("the store ", dbPath_,
                   " is empty beside a write-ahead log, and they could not be moved aside: ", error);
        return false;
    }
    Log::error("the store ", dbPath_, " is empty beside a write-ahead log; they were moved to ", *aside,
               " and a fresh store was started");
    return true;
}

namespace {
// One integer or text answer of a statement without parameters.
int single(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    // Only the first row is taken, so quick_check gives "ok" or the first problem it names. No row
    // at all leaves SQLITE_DONE, which the callers treat as a failure.
    if (rc == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(st, 0);
        out = text ? reinterpret_cast<const char*>(text) : "";
        rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    return rc;
}

std::string sqliteReason(sqlite3* db, int rc) {
    return std::string(" (") + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)) + ")";
}
}  // namespace

// The checks of a database that holds something: it is a database, whole, and either fresh
// (no tables yet) or ours (our id, our key check). Only reads.
SecureStore::Verdict SecureStore::inspect(sqlite3* db, std::string& problem, bool& fresh) const {
    fresh = false;
    auto verdict = [&](Verdict v, const std::string& what, int rc) {
        problem = what;
        if (rc != SQLITE_OK) problem += sqliteReason(db, rc);
        return v;
    };
    // Sorts a failed call by damage(): only SQLite's own verdict on the file sets it aside; a busy
    // lock or a full disk does not.
    auto failed = [&](const std::string& what, int rc) {
        return verdict(damage(rc) ? Verdict::Damaged : Verdict::Unavailable, what, rc);
    };
    std::string appId, check, tables;
    int rc = single(db, "PRAGMA application_id", appId);
    if (rc != SQLITE_OK) return failed((rc & 0xff) == SQLITE_NOTADB ? "is not a database" : "is damaged", rc);
    if ((rc = single(db, "PRAGMA quick_check", check)) != SQLITE_OK) return failed("is damaged", rc);
    if (check != "ok") return verdict(Verdict::Damaged, "is damaged: " + check, SQLITE_OK);
    if ((rc = single(db, "SELECT count(*) FROM sqlite_master", tables)) != SQLITE_OK) return failed("is damaged", rc);
    // Id 0 and no tables is what an empty or barely started database looks like; openDatabase()
    // then sets it up.
    if (appId == "0" && tables == "0") {
        fresh = true;
        return Verdict::Ok;
    }
    if (appId != std::to_string(kApplicationId))
        return verdict(Verdict::Damaged, "is not a store of this game", SQLITE_OK);

    unsigned char keyCheck[32];
    // The label hashed under the name key is what the set-up stored in meta. Equal hashes show
    // that this master key made the store, before a single value is read.
    crypto_generichash(keyCheck, sizeof keyCheck, reinterpret_cast<const unsigned char*>(kCheckLabel),
                       std::strlen(kCheckLabel), nameKey_.data(), nameKey_.size());
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT value FROM meta WHERE name = 'check'", -1, &st, nullptr);
    // SQLITE_ERROR at prepare means here that the table or column is not there, though the id is
    // ours.
    if (rc != SQLITE_OK)
        return verdict((rc & 0xff) == SQLITE_ERROR || damage(rc) ? Verdict::Damaged : Verdict::Unavailable,
                       "is damaged: its tables are missing", rc);
    rc = sqlite3_step(st);
    const bool match = rc == SQLITE_ROW && sqlite3_column_bytes(st, 0) == static_cast<int>(sizeof keyCheck) &&
                       sodium_memcmp(sqlite3_column_blob(st, 0), keyCheck, sizeof keyCheck) == 0;
    sqlite3_finalize(st);
    // SQLITE_DONE means there is no check row; it passes this line and is then told as a wrong
    // key.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return failed("cannot be read", rc);
    if (!match) return verdict(Verdict::Damaged, "was written under another key than " + keyPath_, SQLITE_OK);
    return Verdict::Ok;
}

// A file whose header does not say it is ours is checked on a read-only connection, so a
// foreign file is left exactly as it was found: never checkpointed, its log never deleted.
// One that says so is checked on the read-write connection (openDatabase).
SecureStore::Verdict SecureStore::checkDatabase(std::string& problem) {
    if (!holdsData(dbPath_)) return Verdict::Ok;
    unsigned char header[100] = {};
    int fd = ::open(dbPath_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd >= 0) {
        struct stat st {};
        const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
        const ssize_t n = regular ? ::read(fd, header, sizeof header) : -1;
        ::close(fd);
        if (!regular) {
            problem = "is not a regular file";
            return Verdict::Damaged;
        }
        // The header stores numbers with the highest byte first, and the application id sits at
        // offset 68: 48 46 53 54 gives 0x48465354.
        const uint32_t id =
            uint32_t{header[68]} << 24 | uint32_t{header[69]} << 16 | uint32_t{header[70]} << 8 | uint32_t{header[71]};
        auto u32 = [&](int at) {
            return uint32_t{header[at]} << 24 | uint32_t{header[at + 1]} << 16 | uint32_t{header[at + 2]} << 8 |
                   uint32_t{header[at + 3]};
        };
        // The length 16 takes in the closing null byte, and a file shorter than 100 bytes is no
        // SQLite database by this test.
        const bool sqlite = n == static_cast<ssize_t>(sizeof header) && std::memcmp(header, "SQLite format 3", 16) == 0;
        // Ok here only defers the real check to inspect() on the read-write connection.
        if (sqlite && id == static_cast<uint32_t>(kApplicationId)) return Verdict::Ok;
        // One page in WAL mode and no schema yet: our set-up, killed before it committed. A
        // read-only connection cannot recover its log; the read-write one checks it without
        // checkpointing (openDatabase), so a foreign file is still left as it was.
        if (sqlite && id == 0 && header[18] == 2 && u32(28) <= 1 && u32(40) == 0) return Verdict::Ok;
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(dbPath_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    Verdict v;
    if (rc != SQLITE_OK) {
        problem = "cannot be opened" + sqliteReason(db, rc);
        v = damage(rc) ? Verdict::Damaged : Verdict::Unavailable;
    } else {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 2000);
        bool fresh = false;
        v = inspect(db, problem, fresh);
    }
    sqlite3_close_v2(db);
    return v;
}

// The read-write connection: one game holds the data folder (DataFolder), so the database is
// held in exclusive locking mode and a read makes no lock calls. Its checks and, for a fresh
// database, its set-up run in one write transaction, so no other start can come between.
SecureStore::Verdict SecureStore::openDatabase(std::string& problem) {
    closeDatabase();
    auto failed = [&](const std::string& what, int rc) {
        // The reason is taken before closeDatabase(), which ends the connection that holds the
        // message.
        problem = what + sqliteReason(db_, rc);
        closeDatabase();
        return damage(rc) ? Verdict::Damaged : Verdict::Unavailable;
    };
    // Made by us, so that it and the companions SQLite copies its mode to are 0600.
    int fd = ::open(dbPath_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        const int saved = errno;
        problem = std::string("cannot be opened (") + std::strerror(saved) + ")";
        // ELOOP means a link stands at the path: it is moved aside like damage, not followed.
        return saved == ELOOP ? Verdict::Damaged : Verdict::Unavailable;
    }
    ::fchmod(fd, 0600);
    ::close(fd);

    int rc = sqlite3_open_v2(dbPath_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) return failed("cannot be opened", rc);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);
    // Until the file is known to be ours, closing it never checkpoints (or deletes) its log.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    std::string mode;
    // Set before the switch to WAL, so that SQLite keeps the log's index in its own memory and
    // needs no shared -shm file.
    if ((rc = single(db_, "PRAGMA locking_mode=EXCLUSIVE", mode)) != SQLITE_OK)
        return failed("cannot be locked for this run", rc);
    if ((rc = single(db_, "PRAGMA journal_mode=WAL", mode)) != SQLITE_OK)
        return failed(damage(rc) ? "is damaged" : "cannot be switched to write-ahead logging", rc);
    if (mode != "wal") {
        problem = "cannot be switched to write-ahead logging (it stays in " + mode + " mode)";
        closeDatabase();
        return Verdict::Unavailable;
    }
    if ((rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return failed("cannot be made durable", rc);

    // IMMEDIATE takes the write lock at once, so what inspect() finds still holds when the set-up
    // writes.
    if ((rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return failed(damage(rc) ? "is damaged" : "cannot be written", rc);
    auto rollback = [&](const std::string& what, int code) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return failed(what, code);
    };
    bool fresh = false;
    const Verdict v = inspect(db_, problem, fresh);
    if (v != Verdict::Ok) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        closeDatabase();
        return v;
    }
    // From here the file is known to be ours or fresh, so closing may checkpoint the log again.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    if (!fresh) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        if (!prepareStatements()) return failed("is damaged: its tables are missing", sqlite3_errcode(db_));
        return Verdict::Ok;
    }

    unsigned char keyCheck[32];
    crypto_generichash(keyCheck, sizeof keyCheck, reinterpret_cast<const unsigned char*>(kCheckLabel),
                       std::strlen(kCheckLabel), nameKey_.data(), nameKey_.size());
    // Tables, id and check row commit together; a stop before the commit leaves a database that
    // still counts as fresh.
    const std::string init =
        "CREATE TABLE entries(name BLOB PRIMARY KEY, value BLOB NOT NULL) WITHOUT ROWID;"
        "CREATE TABLE meta(name TEXT PRIMARY KEY, value BLOB NOT NULL) WITHOUT ROWID;"
        "PRAGMA application_id=" +
        std::to_string(kApplicationId) + ";PRAGMA user_version=" + std::to_string(kSchemaVersion) + ";";
    if ((rc = sqlite3_exec(db_, init.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK)
        return rollback("cannot be set up", rc);
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db_, "INSERT INTO meta(name, value) VALUES('check', ?)", -1, &st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_bind_blob(st, 1, keyCheck, sizeof keyCheck, SQLITE_TRANSIENT);
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    sqlite3_finalize(st);
    // Only a finished insert is committed, and the commit turns rc into SQLITE_OK, so an earlier
    // failure is still seen by the next test.
    if (rc == SQLITE_DONE) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return rollback("cannot be set up", rc);
    if (!prepareStatements()) return failed("cannot be set up", sqlite3_errcode(db_));
    return Verdict::Ok;
}

bool SecureStore::prepareStatements() {
    // The chain stops at the first failure and later handles stay null; reads, writes and deletes
    // each test their own handle.
    return sqlite3_prepare_v3(db_, "SELECT value FROM entries WHERE name = ?", -1, SQLITE_PREPARE_PERSISTENT, &get_,
                              nullptr) == SQLITE_OK &&
           sqlite3_prepare_v3(db_, "INSERT OR REPLACE INTO entries(name, value) VALUES(?, ?)", -1,
                              SQLITE_PREPARE_PERSISTENT, &put_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v3(db_, "DELETE FROM entries WHERE name = ?", -1, SQLITE_PREPARE_PERSISTENT, &del_,
                              nullptr) == SQLITE_OK;
}

void SecureStore::openInMemory(const std::string& why) {
    closeDatabase();
    persistent_ = false;
    Log::error("the store in ", folder_, " cannot be used: ", why, "; values are kept in memory for this run only");
    sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // No meta table is needed: the key check matters only for a file that outlives the run.
    sqlite3_exec(db_, "CREATE TABLE entries(name BLOB PRIMARY KEY, value BLOB NOT NULL) WITHOUT ROWID", nullptr,
                 nullptr, nullptr);
    prepareStatements();
}

void SecureStore::closeDatabase() {
    // Autocommit is off only inside a transaction, so a group left open is undone before the
    // close.
    if (db_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    for (sqlite3_stmt** st : {&get_, &put_, &del_}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    // Cached values belong to the database just closed and must not answer for the next one.
    cache_.clear();
}

// ---- values ----

SecureStore::Hash SecureStore::nameHash(std::string_view key) const {
    // The same name gives the same hash under one key, which lets the table be searched by it
    // while the name itself is not stored.
    Hash h;
    crypto_generichash(h.data(), h.size(), reinterpret_cast<const unsigned char*>(key.data()), key.size(),
                       nameKey_.data(), nameKey_.size());
    return h;
}

bool SecureStore::write(std::string_view key, Type type, const void* payload, size_t size) {
    if (!put_) return false;
    const Hash name = nameHash(key);
    // The name's hash is sealed with the value, so a value copied under another name fails.
    plain_.resize(kHeader + size);
    plain_[0] = static_cast<char>(kFormat);
    plain_[1] = static_cast<char>(type);
    std::memcpy(plain_.data() + 2, name.data(), name.size());
    if (size) std::memcpy(plain_.data() + kHeader, payload, size);

    // The layout is nonce, authentication tag, then the encrypted text. An int has 34 + 4 = 38
    // plain bytes and so takes 24 + 16 + 38 = 78 sealed.
    sealed_.resize(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain_.size());
    auto* out = reinterpret_cast<unsigned char*>(sealed_.data());
    // Every write needs a fresh nonce: one used twice under the same key would give away how the
    // two texts relate.
    randombytes_buf(out, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(out + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain_.data()),
                          plain_.size(), out, valueKey_.data());
    sodium_memzero(plain_.data(), plain_.size());

    // SQLITE_STATIC makes no copy, so name and sealed_ must stay unchanged until the step is done;
    // clearing the bindings afterwards drops the pointers.
    sqlite3_bind_blob(put_, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
    sqlite3_bind_blob(put_, 2, sealed_.data(), static_cast<int>(sealed_.size()), SQLITE_STATIC);
    int rc = sqlite3_step(put_);
    sqlite3_reset(put_);
    sqlite3_clear_bindings(put_);
    if (rc != SQLITE_DONE) {
        // What a failed write left behind is for the database to say: without the cache entry the
        // next read asks it again.
        if (auto it = cache_.find(key); it != cache_.end()) cache_.erase(it);
        writeFailed("keep \"" + std::string(key) + "\"");
        return false;
    }
    remember(key, true, type, std::string_view(static_cast<const char*>(payload), size));
    if (gWriteHook) gWriteHook(key);
    return true;
}

void SecureStore::remember(std::string_view key, bool present, Type type, std::string_view payload) {
    auto it = cache_.find(key);
    if (it == cache_.end()) it = cache_.emplace(std::string(key), Cached{}).first;
    it->second.present = present;
    it->second.type = type;
    it->second.payload.assign(payload);
}

// The first failed write of a run is an error that says where and why; later ones are noted at
// the debug level, so a full disk is told once, not on every tap.
void SecureStore::writeFailed(const std::string& what) {
    // Even one failed write dooms the group: endGroup() then rolls back whatever the others did.
    if (groupDepth_ > 0) groupFailed_ = true;
    if (writeFailureSaid_) {
        Log::info("the store could not ", what, ": ", sqlite3_errmsg(db_));
        return;
    }
    writeFailureSaid_ = true;
    Log::error("the store in ", folder_, " could not ", what, " (", sqlite3_errmsg(db_),
               "); progress made now may not be saved");
}

// ---- groups ----

SecureStore::Group::Group(SecureStore& store) : store_(&store) { store_->beginGroup(); }
SecureStore::Group::~Group() {
    // A group left without commit(), by an early return or an exception, is rolled back.
    if (!done_) store_->endGroup(false);
}
bool SecureStore::Group::commit() {
    if (done_) return false;
    done_ = true;
    return store_->endGroup(true);
}

void SecureStore::beginGroup() {
    if (groupDepth_++ > 0) return;
    groupFailed_ = false;
    if (db_ && sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // The depth stays counted after a failed start, so each endGroup() still finds its match.
        groupFailed_ = true;
        writeFailed("start a group of writes");
    }
}

bool SecureStore::endGroup(bool commit) {
    if (groupDepth_ == 0) return false;
    if (!commit) groupFailed_ = true;
    // An inner commit is provisional: true means no failure so far, and the outermost group may
    // still undo it.
    if (--groupDepth_ > 0) return !groupFailed_;
    if (!db_ || sqlite3_get_autocommit(db_)) return false;  // the group never started
    if (!groupFailed_ && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    // The message is taken before ROLLBACK, which would replace it.
    if (!groupFailed_) writeFailed("commit a group of writes");
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    cache_.clear();   // the group's writes are undone
    warned_.clear();  // values read inside the group may read otherwise now
    return false;
}

// Fetches a value of whatever type into payload_, from the cache if possible. False covers absent,
// unreadable and unauthentic alike, so callers see just a missing key.
bool SecureStore::readAny(std::string_view key, Type& type) {
    if (!get_) return false;
    if (auto it = cache_.find(key); it != cache_.end()) {
        // Absence is cached too, which spares the database repeated reads of a missing key.
        if (!it->second.present) return false;
        type = it->second.type;
        payload_.assign(it->second.payload);
        return true;
    }
    const Hash name = nameHash(key);
    sqlite3_bind_blob(get_, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
    int rc = sqlite3_step(get_);
    bool authentic = false, found = rc == SQLITE_ROW;
    if (found) {
        const auto* blob = static_cast<const unsigned char*>(sqlite3_column_blob(get_, 0));
        const auto size = static_cast<size_t>(sqlite3_column_bytes(get_, 0));
        constexpr size_t overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
        // A blob under 24 + 16 + 34 = 74 bytes cannot hold even an empty value; the test also
        // keeps the subtraction below from wrapping.
        if (blob && size >= overhead + kHeader) {
            plain_.resize(size - overhead);
            authentic = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain_.data()),
                                                   blob + crypto_secretbox_NONCEBYTES,
                                                   size - crypto_secretbox_NONCEBYTES, blob, valueKey_.data()) == 0 &&
                        static_cast<unsigned char>(plain_[0]) == kFormat &&
                        sodium_memcmp(plain_.data() + 2, name.data(), name.size()) == 0;
        }
    } else if (rc != SQLITE_DONE) {
        Log::error("the store could not read \"", key, "\": ", sqlite3_errmsg(db_));
    }
    // The reset frees the row, so the blob had to be decrypted first.
    sqlite3_reset(get_);
    sqlite3_clear_bindings(get_);
    if (!found) {
        // Only a clean miss is remembered; after an error the next read tries again.
        if (rc == SQLITE_DONE) remember(key, false, Type{}, {});
        return false;
    }
    if (!authentic) {
        warnOnce(key, "the stored value of \"" + std::string(key) + "\" failed authentication; it reads as absent",
                 true);
        return false;
    }
    type = static_cast<Type>(plain_[1]);
    payload_.assign(plain_, kHeader);
    sodium_memzero(plain_.data(), plain_.size());
    remember(key, true, type, payload_);
    return true;
}

bool SecureStore::read(std::string_view key, Type type) {
    Type stored{};
    if (!readAny(key, stored)) return false;
    // Text may have any length and so passes; a bool needs 1 byte and the numbers 4, which getU32
    // relies on.
    const size_t expected = type == Type::Text ? payload_.size() : type == Type::Bool ? 1 : 4;
    if (stored != type || payload_.size() != expected) {
        warnOnce(key,
                 "\"" + std::string(key) + "\" is stored as " + typeName(static_cast<uint8_t>(stored)) +
                     " but was read as " + typeName(static_cast<uint8_t>(type)) + "; the default is used",
                 false);
        return false;
    }
    return true;
}

void SecureStore::warnOnce(std::string_view key, const std::string& text, bool error) {
    // emplace reports false for a key already noted; rolling back a group or deleting the key lets
    // it warn again.
    if (!warned_.emplace(key).second) return;
    if (error)
        Log::error(text);
    else
        Log::warning(text);
}

int SecureStore::getInt(std::string_view key, int fallback) {
    if (!read(key, Type::Int)) return fallback;
    return static_cast<int>(getU32(payload_));
}

float SecureStore::getFloat(std::string_view key, float fallback) {
    if (!read(key, Type::Float)) return fallback;
    return std::bit_cast<float>(getU32(payload_));
}

bool SecureStore::getBool(std::string_view key, bool fallback) {
    if (!read(key, Type::Bool)) return fallback;
    return payload_[0] != 0;
}

std::string SecureStore::getString(std::string_view key, std::string_view fallback) {
    if (!read(key, Type::Text)) return std::string(fallback);
    return payload_;
}

bool SecureStore::setInt(std::string_view key, int value) {
    char bytes[4];
    // Negative numbers go through uint32_t and back unchanged: -1 is stored as ff ff ff ff.
    putU32(bytes, static_cast<uint32_t>(value));
    return write(key, Type::Int, bytes, sizeof bytes);
}

bool SecureStore::setFloat(std::string_view key, float value) {
    char bytes[4];
    putU32(bytes, std::bit_cast<uint32_t>(value));
    return write(key, Type::Float, bytes, sizeof bytes);
}

bool SecureStore::setBool(std::string_view key, bool value) {
    char byte = value ? 1 : 0;
    return write(key, Type::Bool, &byte, 1);
}

bool SecureStore::setString(std::string_view key, std::string_view value) {
    // An empty text is stored as a value with no payload, so hasKey() still finds it.
    return write(key, Type::Text, value.data(), value.size());
}

// True for a value of another type than the caller expects, and false for one that fails
// authentication.
bool SecureStore::hasKey(std::string_view key) {
    Type type{};
    return readAny(key, type);
}

bool SecureStore::deleteKey(std::string_view key) {
    if (!del_) return false;
    const Hash name = nameHash(key);
    sqlite3_bind_blob(del_, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
    int rc = sqlite3_step(del_);
    sqlite3_reset(del_);
    sqlite3_clear_bindings(del_);
    // Deleting a key that was not stored ends in SQLITE_DONE as well: it returns true and still
    // calls the hook.
    if (rc != SQLITE_DONE) {
        if (auto it = cache_.find(key); it != cache_.end()) cache_.erase(it);
        writeFailed("delete \"" + std::string(key) + "\"");
        return false;
    }
    remember(key, false, Type{}, {});
    if (gWriteHook) gWriteHook(key);
    warned_.erase(std::string(key));
    return true;
}

}  // namespace plat

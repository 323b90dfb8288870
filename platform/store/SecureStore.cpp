#include "platform/store/SecureStore.h"

#include <sodium.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/app/Statics.h"
#include "platform/data/AtomicFile.h"
#include "platform/store/FileAside.h"

namespace plat {
namespace {
// 'HFST' in the database header marks the file as this game's store.
constexpr int32_t kApplicationId = 0x48465354;
constexpr int kSchemaVersion = 1;
constexpr unsigned char kFormat = 1;
constexpr size_t kHeader = 2 + 32;  // format, type, name hash
constexpr char kKdfContext[crypto_kdf_CONTEXTBYTES + 1] = "HFSTORE1";
constexpr const char* kCheckLabel = "herofight store key check";

bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// A file that is there and not empty.
bool holdsData(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && st.st_size > 0;
}

bool busy(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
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
    for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((v >> (8 * i)) & 0xff);
}
uint32_t getU32(const std::string& in) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(static_cast<unsigned char>(in[static_cast<size_t>(i)])) << (8 * i);
    return v;
}

std::unique_ptr<SecureStore> gCurrent;
bool gRegistered = false;
}  // namespace

SecureStore::SecureStore(std::string folder)
    : folder_(std::move(folder)), dbPath_(folder_ + "/" + kDatabaseFile), keyPath_(folder_ + "/" + kKeyFile) {
    open();
}

SecureStore::~SecureStore() {
    closeDatabase();
    sodium_memzero(valueKey_.data(), valueKey_.size());
    sodium_memzero(nameKey_.data(), nameKey_.size());
}

SecureStore& SecureStore::current() {
    if (!gRegistered) {
        gRegistered = true;
        Statics::add([] { closeCurrent(); });
    }
    const std::string& folder = Application::dataPath();
    if (!gCurrent || gCurrent->folder() != folder) gCurrent = std::make_unique<SecureStore>(folder);
    return *gCurrent;
}

void SecureStore::closeCurrent() { gCurrent.reset(); }

// ---- opening ----

void SecureStore::open() {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);  // a failure shows when the files are made
    if (sodium_init() < 0) {
        openInMemory("the cryptography library could not start");
        return;
    }
    if (!prepareKeys()) {
        openInMemory("its key could not be prepared");
        return;
    }
    std::string problem;
    bool notOurs = false;
    if (openDatabase(dbPath_, problem, notOurs)) {
        persistent_ = true;
        return;
    }
    if (!notOurs) {
        openInMemory(dbPath_ + " cannot be used now (" + problem + ")");
        return;
    }
    std::string error;
    auto aside = FileAside::moveDatabase(dbPath_, &error);
    if (!aside) {
        Log::error("the store ", dbPath_, " ", problem, ", and it could not be moved aside: ", error);
        openInMemory("the old store is still in the way");
        return;
    }
    Log::error("the store ", dbPath_, " ", problem, "; it was moved to ", *aside, " and a fresh store was started");
    if (openDatabase(dbPath_, problem, notOurs)) {
        persistent_ = true;
        return;
    }
    openInMemory("a fresh store could not be created at " + dbPath_ + " (" + problem + ")");
}

bool SecureStore::prepareKeys() {
    std::string master, reason;
    bool haveKey = false;
    if (exists(keyPath_)) {
        const bool read = AtomicFile::read(keyPath_, master, &reason);  // reason says why not
        if (read && master.size() == crypto_kdf_KEYBYTES)
            haveKey = true;
        else if (read)
            reason = "it holds " + std::to_string(master.size()) + " bytes instead of " +
                     std::to_string(crypto_kdf_KEYBYTES);
        if (!haveKey) {
            std::string error;
            auto aside = FileAside::move(keyPath_, &error);
            if (!aside) {
                Log::error("the store's key file ", keyPath_, " is unreadable (", reason,
                           ") and could not be moved aside: ", error);
                sodium_memzero(master.data(), master.size());
                return false;
            }
            Log::error("the store's key file ", keyPath_, " is unreadable (", reason, "); it was moved to ", *aside);
            reason = "its key file is unreadable";
        }
    } else {
        reason = "its key file " + keyPath_ + " is missing";
    }

    if (!haveKey) {
        // Without its key the old store cannot be read: keep it aside and start afresh.
        if (holdsData(dbPath_) || holdsData(dbPath_ + "-wal")) {
            std::string error;
            auto aside = FileAside::moveDatabase(dbPath_, &error);
            if (!aside) {
                Log::error("the store ", dbPath_, " cannot be read because ", reason,
                           ", and it could not be moved aside: ", error);
                return false;
            }
            Log::error("the store ", dbPath_, " cannot be read because ", reason, "; it was moved to ", *aside,
                       " and a fresh store was started");
        }
        master.assign(crypto_kdf_KEYBYTES, '\0');
        randombytes_buf(master.data(), master.size());
        std::string error;
        if (!AtomicFile::write(keyPath_, master, 0600, &error)) {
            Log::error("the store's key file could not be written: ", error);
            sodium_memzero(master.data(), master.size());
            return false;
        }
    }

    const auto* mk = reinterpret_cast<const unsigned char*>(master.data());
    crypto_kdf_derive_from_key(valueKey_.data(), valueKey_.size(), 1, kKdfContext, mk);
    crypto_kdf_derive_from_key(nameKey_.data(), nameKey_.size(), 2, kKdfContext, mk);
    sodium_memzero(master.data(), master.size());
    return true;
}

bool SecureStore::openDatabase(const std::string& path, std::string& problem, bool& notOurs) {
    closeDatabase();
    notOurs = true;
    // rc from SQLite adds its own words; kOurs marks a verdict of this store's checks.
    constexpr int kOurs = -1;
    auto failed = [&](const std::string& what, int rc) {
        problem = what;
        if (rc != kOurs) problem += std::string(" (") + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)) + ")";
        notOurs = !busy(rc);
        closeDatabase();
        return false;
    };
    // One integer or text answer of a statement without parameters.
    auto single = [&](const char* sql, std::string& out) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db_, sql, -1, &st, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(st, 0);
            out = text ? reinterpret_cast<const char*>(text) : "";
            rc = SQLITE_OK;
        }
        sqlite3_finalize(st);
        return rc;
    };

    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return failed("cannot be opened", rc);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);

    // Read-only checks first: a file that is not ours is left exactly as it was found.
    std::string appId, check, tables;
    if ((rc = single("PRAGMA application_id", appId)) != SQLITE_OK)
        return failed((rc & 0xff) == SQLITE_NOTADB ? "is not a database" : "is damaged", rc);
    if ((rc = single("PRAGMA quick_check", check)) != SQLITE_OK) return failed("is damaged", rc);
    if (check != "ok") return failed("is damaged: " + check, kOurs);
    if ((rc = single("SELECT count(*) FROM sqlite_master", tables)) != SQLITE_OK) return failed("is damaged", rc);
    const bool fresh = appId == "0" && tables == "0";
    if (!fresh && appId != std::to_string(kApplicationId)) return failed("is not a store of this game", kOurs);

    std::string mode;
    if ((rc = single("PRAGMA journal_mode=WAL", mode)) != SQLITE_OK || mode != "wal")
        return failed("cannot be switched to write-ahead logging", rc == SQLITE_OK ? kOurs : rc);
    if ((rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return failed("cannot be made durable", rc);

    unsigned char keyCheck[32];
    crypto_generichash(keyCheck, sizeof keyCheck, reinterpret_cast<const unsigned char*>(kCheckLabel),
                       std::strlen(kCheckLabel), nameKey_.data(), nameKey_.size());

    if (fresh) {
        const std::string init =
            "BEGIN IMMEDIATE;"
            "CREATE TABLE entries(name BLOB PRIMARY KEY, value BLOB NOT NULL) WITHOUT ROWID;"
            "CREATE TABLE meta(name TEXT PRIMARY KEY, value BLOB NOT NULL) WITHOUT ROWID;"
            "PRAGMA application_id=" +
            std::to_string(kApplicationId) +
            ";"
            "PRAGMA user_version=" +
            std::to_string(kSchemaVersion) + ";";
        if ((rc = sqlite3_exec(db_, init.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return failed("cannot be set up", rc);
        }
        sqlite3_stmt* st = nullptr;
        rc = sqlite3_prepare_v2(db_, "INSERT INTO meta(name, value) VALUES('check', ?)", -1, &st, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_bind_blob(st, 1, keyCheck, sizeof keyCheck, SQLITE_TRANSIENT);
        if (rc == SQLITE_OK) rc = sqlite3_step(st);
        sqlite3_finalize(st);
        if (rc == SQLITE_DONE) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return failed("cannot be set up", rc);
        }
    } else {
        sqlite3_stmt* st = nullptr;
        rc = sqlite3_prepare_v2(db_, "SELECT value FROM meta WHERE name = 'check'", -1, &st, nullptr);
        if (rc != SQLITE_OK) return failed("is damaged: its tables are missing", rc);
        rc = sqlite3_step(st);
        bool match = rc == SQLITE_ROW && sqlite3_column_bytes(st, 0) == static_cast<int>(sizeof keyCheck) &&
                     sodium_memcmp(sqlite3_column_blob(st, 0), keyCheck, sizeof keyCheck) == 0;
        sqlite3_finalize(st);
        if (busy(rc)) return failed("is busy", rc);
        if (!match) return failed("was written under another key than " + keyPath_, kOurs);
    }
    if (!prepareStatements()) return failed("is damaged: its tables are missing", sqlite3_errcode(db_));
    return true;
}

bool SecureStore::prepareStatements() {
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
    sqlite3_exec(db_, "CREATE TABLE entries(name BLOB PRIMARY KEY, value BLOB NOT NULL) WITHOUT ROWID", nullptr,
                 nullptr, nullptr);
    prepareStatements();
}

void SecureStore::closeDatabase() {
    for (sqlite3_stmt** st : {&get_, &put_, &del_}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

// ---- values ----

SecureStore::Hash SecureStore::nameHash(std::string_view key) const {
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

    sealed_.resize(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain_.size());
    auto* out = reinterpret_cast<unsigned char*>(sealed_.data());
    randombytes_buf(out, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(out + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain_.data()),
                          plain_.size(), out, valueKey_.data());
    sodium_memzero(plain_.data(), plain_.size());

    sqlite3_bind_blob(put_, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
    sqlite3_bind_blob(put_, 2, sealed_.data(), static_cast<int>(sealed_.size()), SQLITE_STATIC);
    int rc = sqlite3_step(put_);
    sqlite3_reset(put_);
    sqlite3_clear_bindings(put_);
    if (rc != SQLITE_DONE) {
        Log::error("the store could not keep \"", key, "\": ", sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

bool SecureStore::readAny(std::string_view key, Type& type) {
    if (!get_) return false;
    const Hash name = nameHash(key);
    sqlite3_bind_blob(get_, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
    int rc = sqlite3_step(get_);
    bool authentic = false, found = rc == SQLITE_ROW;
    if (found) {
        const auto* blob = static_cast<const unsigned char*>(sqlite3_column_blob(get_, 0));
        const auto size = static_cast<size_t>(sqlite3_column_bytes(get_, 0));
        constexpr size_t overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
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
    sqlite3_reset(get_);
    sqlite3_clear_bindings(get_);
    if (!found) return false;
    if (!authentic) {
        warnOnce(key, "the stored value of \"" + std::string(key) + "\" failed authentication; it reads as absent",
                 true);
        return false;
    }
    type = static_cast<Type>(plain_[1]);
    payload_.assign(plain_, kHeader);
    sodium_memzero(plain_.data(), plain_.size());
    return true;
}

bool SecureStore::read(std::string_view key, Type type) {
    Type stored{};
    if (!readAny(key, stored)) return false;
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
    return write(key, Type::Text, value.data(), value.size());
}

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
    if (rc != SQLITE_DONE) {
        Log::error("the store could not delete \"", key, "\": ", sqlite3_errmsg(db_));
        return false;
    }
    warned_.erase(std::string(key));
    return true;
}

}  // namespace plat

#pragma once
// The game's tamper-resistant key-value store: int, float, bool and text values by key.
//
// SQLite in the data folder (WAL, synchronous FULL): every set and every delete is one
// committed transaction, so a value is on disk before the call returns. Values are encrypted
// and authenticated (libsodium secretbox) under a key made for this install and kept in its own
// file (mode 0600) beside the database; key names are stored only as a keyed hash. A value that
// fails authentication reads as absent. Only damage moves files: a database that is not a
// database, is corrupt or is not ours, or whose key file is missing or damaged, is moved aside
// (never deleted) and a fresh store is started; the log says what happened and where the old
// file went. A full disk, a missing right or an I/O error leaves every file as it is and the
// run goes on with values in memory, said once in the log. See docs/store.md.
// A value read or written once in a run is kept decrypted in memory for the next gets (only the
// file is the store: the memory copy follows every write, delete and rolled-back group).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

struct sqlite3;
struct sqlite3_stmt;

namespace plat {

class SecureStore {
public:
    static constexpr const char* kDatabaseFile = "store.db";
    static constexpr const char* kKeyFile = "store.key";

    // Opens (or creates) the store kept in folder; never fails: at worst it keeps values in
    // memory for this run and logs why.
    explicit SecureStore(std::string folder);
    ~SecureStore();
    SecureStore(const SecureStore&) = delete;
    SecureStore& operator=(const SecureStore&) = delete;

    // The store in Application::dataPath(), opened on first use and again whenever the data
    // folder changes; a process restart closes it, so the next use reads what is on disk.
    static SecureStore& current();
    static void closeCurrent();

    // Reads give the default for an absent key, for a value stored as another type (with a
    // warning) and for a value that fails authentication (with an error, once per key).
    int getInt(std::string_view key, int fallback = 0);
    float getFloat(std::string_view key, float fallback = 0.f);
    bool getBool(std::string_view key, bool fallback = false);
    std::string getString(std::string_view key, std::string_view fallback = {});

    // Each write is committed before it returns; false (and an error in the log) if it was not.
    bool setInt(std::string_view key, int value);
    bool setFloat(std::string_view key, float value);
    bool setBool(std::string_view key, bool value);
    bool setString(std::string_view key, std::string_view value);

    // An entry exists that reads back (of any type).
    bool hasKey(std::string_view key);
    // Removes the entry, committed at once; false if it could not be removed.
    bool deleteKey(std::string_view key);
    // Every write is already committed when it returns; this only reports whether the values
    // reach the disk at all (false while the store runs in memory).
    bool save() const { return persistent_; }

    // Several writes committed together: every set and delete made while a group is open is
    // part of one transaction that commit() makes durable at once; a group dropped without
    // commit(), or one in which a write failed, leaves none of them. Groups nest: only the
    // outermost commits. Reads inside a group see its writes.
    //     SecureStore::Group group(store);
    //     store.setBool("Tutorial", true);
    //     store.setInt("key_coin", coins + 200);
    //     group.commit();
    class Group {
    public:
        explicit Group(SecureStore& store);
        ~Group();
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;
        // True when the writes are on disk (or, for an inner group, still all pending).
        bool commit();

    private:
        SecureStore* store_;
        bool done_ = false;
    };

    // Called after every write the store has made (committed or pending in a group), with the
    // key; tests use it to stop the process between two writes. Cleared by a process restart.
    using WriteHook = void (*)(std::string_view key);
    static void setWriteHook(WriteHook hook);

    bool persistent() const { return persistent_; }
    const std::string& folder() const { return folder_; }
    const std::string& databasePath() const { return dbPath_; }
    const std::string& keyPath() const { return keyPath_; }

private:
    enum class Type : uint8_t { Int = 1, Float = 2, Bool = 3, Text = 4 };
    using Hash = std::array<unsigned char, 32>;

    // What stands in the way of a file: nothing, damage (the file is moved aside) or the
    // environment (rights, room, I/O, another user: every file stays as it is).
    enum class Verdict { Ok, Damaged, Unavailable };

    void open();
    Verdict prepareKeys();
    bool makeKey(std::string& master, std::string& error);
    bool setAsideStrayCompanions();
    Verdict inspect(sqlite3* db, std::string& problem, bool& fresh) const;
    Verdict checkDatabase(std::string& problem);
    Verdict openDatabase(std::string& problem);
    void openInMemory(const std::string& why);
    void closeDatabase();
    bool prepareStatements();
    void writeFailed(const std::string& what);
    void beginGroup();
    bool endGroup(bool commit);

    Hash nameHash(std::string_view key) const;
    bool write(std::string_view key, Type type, const void* payload, size_t size);
    // The payload of an authentic value of the given type, in payload_; false otherwise.
    bool read(std::string_view key, Type type);
    bool readAny(std::string_view key, Type& type);
    void warnOnce(std::string_view key, const std::string& text, bool error);

    std::string folder_;
    std::string dbPath_;
    std::string keyPath_;
    bool persistent_ = false;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* del_ = nullptr;

    std::array<unsigned char, 32> valueKey_{};
    std::array<unsigned char, 32> nameKey_{};

    // Working buffers reused by every call.
    std::string plain_;
    std::string sealed_;
    std::string payload_;

    // The values read or written in this run, by key name (absent ones too): a get reads here
    // instead of hashing the name, stepping SQLite and decrypting again. Every write and
    // delete updates its entry in the same call once the database took it; a failed one drops
    // the entry, a group that rolls back and a database closed drop them all.
    struct Cached {
        bool present = false;
        Type type{};
        std::string payload;
    };
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    void remember(std::string_view key, bool present, Type type, std::string_view payload);
    std::unordered_map<std::string, Cached, NameHash, std::equal_to<>> cache_;

    std::unordered_set<std::string> warned_;
    bool writeFailureSaid_ = false;
    int groupDepth_ = 0;
    bool groupFailed_ = false;
};

}  // namespace plat

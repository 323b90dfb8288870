/*
 * Damages the files of a closed store in different ways and checks how the next open or read
 * reacts. Where a filled store is needed, fill() writes three known entries and closes it, a
 * helper or lambda then changes the bytes, and a new SecureStore is opened on the same folder.
 * Damage to single values shows up when they are read, as absent keys with a logged error. Damage
 * to the whole database or its key shows up on opening, where the old database is moved aside and
 * an empty store takes over.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <utility>
#include <vector>

#include "store_test_support.h"

namespace {

using plat::SecureStore;

// The helpers are public because the damage lambdas call them through a StoreTamperTest&, where
// protected access from a derived test class would not compile.
class StoreTamperTest : public storetest::TempDataFolder {
public:
    // Runs SQL on the closed store's file the way a player with a database editor would.
    void edit(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dbPath().c_str(), &db), SQLITE_OK);
        char* err = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
        // err stays null on success, and sqlite3_free accepts null.
        sqlite3_free(err);
        sqlite3_close(db);
    }

    // XORs byte at of every stored value whose payload is 4 bytes (an int).
    void flipByteOfInts(int at) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dbPath().c_str(), &db), SQLITE_OK);
        std::vector<std::pair<std::string, std::string>> rows;
        sqlite3_stmt* st = nullptr;
        // The sum is 78 bytes, of which the last 4 are the payload size. The string "heroine" has
        // 7 bytes of payload, so its row is not picked.
        ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT name, value FROM entries WHERE length(value) = 24 + 16 + 34 + 4", -1,
                                     &st, nullptr),
                  SQLITE_OK);
        // Each name and value is copied out, since SQLite's column pointers last only until the
        // next step or finalize. The sizes come from column_bytes because sealed bytes may contain
        // zeros.
        while (sqlite3_step(st) == SQLITE_ROW)
            rows.emplace_back(std::string(static_cast<const char*>(sqlite3_column_blob(st, 0)),
                                          static_cast<size_t>(sqlite3_column_bytes(st, 0))),
                              std::string(static_cast<const char*>(sqlite3_column_blob(st, 1)),
                                          static_cast<size_t>(sqlite3_column_bytes(st, 1))));
        sqlite3_finalize(st);
        ASSERT_EQ(rows.size(), 2u) << "the two ints of fill()";
        ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE entries SET value = ? WHERE name = ?", -1, &st, nullptr), SQLITE_OK);
        for (auto& [name, value] : rows) {
            // XOR with 1 changes whatever byte is there, 0x00 to 0x01 or 0xff to 0xfe, so the
            // value is never left as it was.
            value[static_cast<size_t>(at)] = static_cast<char>(value[static_cast<size_t>(at)] ^ 0x01);
            // SQLITE_STATIC makes SQLite use the bytes in place, which works because rows outlives
            // each step. Parameters count from 1, unlike the columns above.
            sqlite3_bind_blob(st, 1, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
            sqlite3_bind_blob(st, 2, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
            EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
            // A stepped statement must be reset before new values can be bound.
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
    }

    void fill() {
        // The store closes when this function returns, so callers can then change its files
        // directly.
        SecureStore store(folder);
        store.setInt("key_coin", 30);
        store.setInt("key_gem", 900000);
        store.setString("name", "heroine");
    }

    // The store started afresh: the old file is aside with the bytes it had, the log said where.
    void expectMovedAside(const plat::Log::Capture& log, const std::string& oldBytes) {
        auto aside = filesStartingWith("store.db.aside-");
        // Its companions (-wal, -shm) go with it under the same name.
        std::erase_if(aside, [](const std::string& n) { return n.ends_with("-wal") || n.ends_with("-shm"); });
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readAll(path(aside[0])), oldBytes);
        EXPECT_TRUE(log.contains(dbPath())) << "the message names the old file";
        EXPECT_TRUE(log.contains("moved to " + path(aside[0]))) << "the message says where it went";
        EXPECT_TRUE(log.contains("a fresh store was started"));
    }
};

TEST_F(StoreTamperTest, AFlippedByteMakesThatValueReadAsAbsentAndIsLoggedOnce) {
    fill();
    // Flip one bit inside the sealed part of every value of 4 bytes (the ints). Done on the
    // bytes themselves: SQL text functions would see a random byte as text and could leave a
    // zero byte unchanged, so the value would still be genuine on some runs.
    flipByteOfInts(30);
    SecureStore store(folder);
    // Starts after the open, so the counts below cover only the reads.
    plat::Log::Capture log;
    EXPECT_EQ(store.getInt("key_coin", -1), -1);
    EXPECT_EQ(store.getInt("key_coin", -1), -1);
    // This third touch of the key still adds no message: one error per key makes the total of 2.
    EXPECT_FALSE(store.hasKey("key_coin"));
    EXPECT_EQ(store.getInt("key_gem", -1), -1);
    EXPECT_EQ(store.getString("name"), "heroine") << "untouched values still read";
    EXPECT_EQ(log.count("\"key_coin\" failed authentication"), 1);
    EXPECT_EQ(log.count("\"key_gem\" failed authentication"), 1);
    EXPECT_EQ(log.count(plat::LogLevel::Error), 2);

    // A new write replaces the bad value.
    EXPECT_TRUE(store.setInt("key_coin", 5));
    EXPECT_EQ(store.getInt("key_coin", -1), 5);
}

// The temporary table is a snapshot of both rows. Without it the second update could read the
// value the first had just written, and both keys would end up with the same one. With two rows,
// asking for a different name selects exactly the other value.
TEST_F(StoreTamperTest, ValuesSwappedBetweenKeysFailAuthentication) {
    fill();
    // Swap the sealed coin and gem values: each is a genuine value, but of the other key.
    edit(
        "CREATE TEMP TABLE ints AS SELECT name, value FROM entries WHERE length(value) = 24 + 16 + 34 + 4;"
        "UPDATE entries SET value = (SELECT i.value FROM ints i WHERE i.name <> entries.name) "
        "WHERE name IN (SELECT name FROM ints);");
    SecureStore store(folder);
    plat::Log::Capture log;
    EXPECT_EQ(store.getInt("key_coin", -1), -1);
    EXPECT_EQ(store.getInt("key_gem", -1), -1);
    EXPECT_EQ(log.count("failed authentication"), 2);
}

TEST_F(StoreTamperTest, ABrokenOrForeignDatabaseIsMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        std::function<void(StoreTamperTest&)> damage;
        const char* says;
    };
    const Case cases[] = {
        {"truncated",
         [](StoreTamperTest& t) {
             std::string bytes = readAll(t.dbPath());
             writeAll(t.dbPath(), bytes.substr(0, bytes.size() / 2));
         },
         "is damaged"},
        {"cut inside the header", [](StoreTamperTest& t) { writeAll(t.dbPath(), readAll(t.dbPath()).substr(0, 60)); },
         "is damaged"},
        {"a text file",
         [](StoreTamperTest& t) { writeAll(t.dbPath(), "these are not the rows you are looking for\n"); },
         "is not a database"},
        {"another program's database",
         [](StoreTamperTest& t) {
             // The old file is removed first, so edit() opens a new empty database that will hold
             // only the notes table.
             std::filesystem::remove(t.dbPath());
             t.edit("CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT); INSERT INTO notes(body) VALUES('hi');");
         },
         "is not a store of this game"},
        {"our tables dropped", [](StoreTamperTest& t) { t.edit("DROP TABLE meta;"); }, "is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // expectMovedAside() wants exactly one aside file, so earlier cases must leave none
        // behind.
        for (const auto& e : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(e.path());
        fill();
        c.damage(*this);
        // Read after the damage and before the open, which moves this file away.
        const std::string damaged = readAll(dbPath());
        {
            plat::Log::Capture log;
            SecureStore store(folder);
            EXPECT_TRUE(log.contains(c.says)) << (log.lines().empty() ? "" : log.lines().front().text);
            expectMovedAside(log, damaged);
            EXPECT_TRUE(store.persistent());
            EXPECT_FALSE(store.hasKey("key_coin"));
            EXPECT_TRUE(store.setInt("key_coin", 1));
        }
        // The first capture and store are gone by now, so this reopens what was written to disk.
        plat::Log::Capture quiet;
        EXPECT_EQ(SecureStore(folder).getInt("key_coin", 0), 1) << "the fresh store is kept";
        EXPECT_EQ(quiet.count(plat::LogLevel::Error), 0);
    }
}

// SQLite takes a file of zero bytes as an empty database, so nothing is moved aside and no error
// is logged.
TEST_F(StoreTamperTest, AnEmptyDatabaseFileIsSimplyUsed) {
    writeAll(dbPath(), "");
    plat::Log::Capture log;
    SecureStore store(folder);
    EXPECT_TRUE(store.setInt("a", 1));
    EXPECT_EQ(log.count(plat::LogLevel::Error), 0) << (log.lines().empty() ? "" : log.lines().front().text);
    EXPECT_TRUE(filesStartingWith("store.db.aside-").empty());
}

TEST_F(StoreTamperTest, ALostOrBrokenKeyFileKeepsTheOldStoreAside) {
    struct Case {
        const char* name;
        std::function<void(StoreTamperTest&)> damage;
        const char* says;
        // True when the key file itself is unusable and is moved aside too. A foreign key of the
        // right length, 32 bytes, is not.
        bool keyAside;
    };
    const Case cases[] = {
        {"missing", [](StoreTamperTest& t) { std::filesystem::remove(t.keyPath()); }, "key file ", false},
        {"too short", [](StoreTamperTest& t) { writeAll(t.keyPath(), "short"); }, "holds 5 bytes instead of 32", true},
        {"another install's key", [](StoreTamperTest& t) { writeAll(t.keyPath(), std::string(32, 'k')); },
         "was written under another key", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& e : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(e.path());
        fill();
        const std::string oldKey = readAll(keyPath());
        c.damage(*this);
        const std::string brokenKey = readAll(keyPath());
        const std::string oldDb = readAll(dbPath());
        plat::Log::Capture log;
        SecureStore store(folder);
        EXPECT_TRUE(log.contains(c.says)) << (log.lines().empty() ? "" : log.lines().front().text);
        expectMovedAside(log, oldDb);
        auto keys = filesStartingWith("store.key.aside-");
        if (c.keyAside) {
            ASSERT_EQ(keys.size(), 1u);
            EXPECT_EQ(readAll(path(keys[0])), brokenKey);
        } else {
            EXPECT_TRUE(keys.empty());
        }
        EXPECT_TRUE(store.persistent());
        EXPECT_FALSE(store.hasKey("key_coin"));
        EXPECT_TRUE(store.setInt("key_coin", 2));
        EXPECT_EQ(readAll(keyPath()).size(), 32u);
        // oldKey was read before the damage, so the store must not be back on the key it started
        // with.
        EXPECT_NE(readAll(keyPath()), oldKey);
    }
}

TEST_F(StoreTamperTest, RepeatedFailuresNeverOverwriteAnEarlierAsideCopy) {
    for (int i = 0; i < 3; ++i) {
        // From the second round on, this overwrites the fresh store the round before left behind.
        writeAll(dbPath(), "junk " + std::to_string(i));
        SecureStore store(folder);
    }
    auto aside = filesStartingWith("store.db.aside-");
    ASSERT_EQ(aside.size(), 3u);
    std::vector<std::string> contents;
    for (const auto& a : aside) contents.push_back(readAll(path(a)));
    // Sorted because the aside names need not sort in the order the copies were made.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"junk 0", "junk 1", "junk 2"}));
}

}  // namespace

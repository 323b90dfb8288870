/*
 * Exercises the encrypted store through its public calls and through the files it leaves on disk.
 * Some tests write through one store inside a block, let it close at the end of the block, and
 * open a second one on the same folder to see what persisted. Others look at the raw database and
 * key files, at a folder that cannot be used, and at the shared instance that follows the
 * application's data path.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <cmath>

#include "platform/testing/ProcessRestart.h"
#include "store_test_support.h"

namespace {

using plat::SecureStore;

class SecureStoreTest : public storetest::TempDataFolder {};

TEST_F(SecureStoreTest, EveryTypeReadsBackAfterReopening) {
    // The length is given because the zero byte would otherwise end the text after "a".
    const std::string binary("a\0b\xff", 4);
    const std::string longText(100000, 'x');
    {
        SecureStore store(folder);
        ASSERT_TRUE(store.persistent());
        EXPECT_TRUE(store.setInt("key_coin_none_app", 1234));
        EXPECT_TRUE(store.setInt("min", INT_MIN));
        EXPECT_TRUE(store.setFloat("enable_music_none_app", 0.6f));
        EXPECT_TRUE(store.setFloat("negZero", -0.f));
        EXPECT_TRUE(store.setBool("Tutorial_none_app", true));
        EXPECT_TRUE(store.setBool("off", false));
        EXPECT_TRUE(store.setString("date", "2026-12-26T09:54:37"));
        EXPECT_TRUE(store.setString("empty", ""));
        EXPECT_TRUE(store.setString("vi", "Trận đấu"));
        EXPECT_TRUE(store.setString("binary", binary));
        EXPECT_TRUE(store.setString("long", longText));
        EXPECT_TRUE(store.setString("", "empty key"));
        EXPECT_TRUE(store.save());
    }
    SecureStore store(folder);
    // Each default passed here differs from the stored value, so a lost entry cannot pass as a
    // good read.
    EXPECT_EQ(store.getInt("key_coin_none_app", -1), 1234);
    EXPECT_EQ(store.getInt("min", 0), INT_MIN);
    EXPECT_FLOAT_EQ(store.getFloat("enable_music_none_app", 0.f), 0.6f);
    // -0.f == 0.f is true, so only the sign bit shows that the sign survived.
    EXPECT_TRUE(std::signbit(store.getFloat("negZero", 1.f)));
    EXPECT_TRUE(store.getBool("Tutorial_none_app", false));
    EXPECT_FALSE(store.getBool("off", true));
    EXPECT_EQ(store.getString("date"), "2026-12-26T09:54:37");
    EXPECT_EQ(store.getString("empty", "default"), "");
    EXPECT_TRUE(store.hasKey("empty"));
    EXPECT_EQ(store.getString("vi"), "Trận đấu");
    EXPECT_EQ(store.getString("binary"), binary);
    EXPECT_EQ(store.getString("long"), longText);
    EXPECT_EQ(store.getString(""), "empty key");
}

TEST_F(SecureStoreTest, AbsentKeysGiveTheDefaultAndDeletesPersist) {
    {
        SecureStore store(folder);
        EXPECT_FALSE(store.hasKey("key_gem"));
        EXPECT_EQ(store.getInt("key_gem", 7), 7);
        EXPECT_FLOAT_EQ(store.getFloat("key_gem", 0.5f), 0.5f);
        EXPECT_TRUE(store.getBool("key_gem", true));
        EXPECT_EQ(store.getString("key_gem", "none"), "none");

        store.setInt("key_gem", 5);
        store.setInt("kept", 1);
        store.setInt("key_gem", 6);  // overwrite, not a second entry
        EXPECT_TRUE(store.hasKey("key_gem"));
        EXPECT_TRUE(store.deleteKey("key_gem"));
        EXPECT_TRUE(store.deleteKey("never-set"));
        EXPECT_FALSE(store.hasKey("key_gem"));
    }
    // No save() was called, so the writes and the delete must have reached the disk by the time
    // the first store closed.
    SecureStore store(folder);
    EXPECT_FALSE(store.hasKey("key_gem"));
    EXPECT_EQ(store.getInt("key_gem", -1), -1);
    EXPECT_EQ(store.getInt("kept", 0), 1);
}

TEST_F(SecureStoreTest, ReadingAsAnotherTypeGivesTheDefaultWithOneWarning) {
    SecureStore store(folder);
    store.setString("KEY_LANGUAGE", "2");
    plat::Log::Capture log;
    EXPECT_EQ(store.getInt("KEY_LANGUAGE", 0), 0);
    EXPECT_EQ(store.getInt("KEY_LANGUAGE", 0), 0);
    // A wrong-typed read as a bool adds no second warning: the total below is still one for three
    // reads.
    EXPECT_FALSE(store.getBool("KEY_LANGUAGE", false));
    EXPECT_EQ(log.count("\"KEY_LANGUAGE\" is stored as text but was read as an int"), 1);
    EXPECT_EQ(log.count(plat::LogLevel::Warning), 1);
    EXPECT_TRUE(store.hasKey("KEY_LANGUAGE"));
    EXPECT_EQ(store.getString("KEY_LANGUAGE"), "2");
}

TEST_F(SecureStoreTest, NothingIsStoredInTheClearAndTheKeyFileIsPrivate) {
    {
        SecureStore store(folder);
        store.setString("KEY_PACKED_BUY_removeads_com.herofight.game", "plaintext-marker-4711");
        // 0x7a is the letter z, so an int stored openly would show up as "zzzz" in either byte
        // order.
        store.setInt("key_coin_none_com.herofight.game", 0x7a7a7a7a);
    }
    // Recent writes may still sit in the write-ahead log, so it is searched too; readAll gives an
    // empty string if that file is gone.
    const std::string db = readAll(dbPath()) + readAll(dbPath() + "-wal");
    EXPECT_EQ(db.find("KEY_PACKED_BUY"), std::string::npos);
    EXPECT_EQ(db.find("key_coin"), std::string::npos);
    EXPECT_EQ(db.find("plaintext-marker-4711"), std::string::npos);
    EXPECT_EQ(db.find("zzzz"), std::string::npos);

    struct stat st {};
    ASSERT_EQ(::stat(keyPath().c_str(), &st), 0);
    // The mask leaves the permission bits: read and write for the owner, nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 32);
}

TEST_F(SecureStoreTest, TwoInstallsNeverShareAKey) {
    { SecureStore a(folder); }
    const std::string first = readAll(keyPath());
    std::filesystem::remove(keyPath());
    // The database goes as well, so the second open is a new install and not a store whose key was
    // lost.
    std::filesystem::remove(dbPath());
    { SecureStore b(folder); }
    EXPECT_EQ(first.size(), 32u);
    EXPECT_NE(readAll(keyPath()), first);
}

TEST_F(SecureStoreTest, AFolderThatCannotHoldTheStoreKeepsValuesInMemoryAndSaysSo) {
    // A regular file stands where a parent folder is needed, so afile/data cannot be created.
    writeAll(path("afile"), "in the way");
    plat::Log::Capture log;
    SecureStore store(path("afile/data"));
    EXPECT_FALSE(store.persistent());
    EXPECT_FALSE(store.save()) << "nothing reaches the disk, and save must not claim it did";
    EXPECT_TRUE(log.contains("values are kept in memory for this run only"));
    EXPECT_TRUE(store.setInt("key_coin", 3));
    EXPECT_EQ(store.getInt("key_coin", 0), 3);
    EXPECT_EQ(readAll(path("afile")), "in the way");
}

TEST_F(SecureStoreTest, CurrentFollowsTheDataFolderAndARestartReadsWhatWasSaved) {
    plat::testing::TestProcess process;
    SecureStore::current().setInt("key_coin_none_app", 30);
    EXPECT_EQ(SecureStore::current().folder(), folder);

    process.restart();
    EXPECT_EQ(SecureStore::current().getInt("key_coin_none_app", 0), 30);

    // Another folder is another store.
    const std::string other = folder + "/other";
    plat::Application::setDataPath(other);
    // current() switches to the store of the new path, and back again below, where the 30 is still
    // found.
    EXPECT_EQ(SecureStore::current().folder(), other);
    EXPECT_FALSE(SecureStore::current().hasKey("key_coin_none_app"));
    plat::Application::setDataPath(folder);
    EXPECT_EQ(SecureStore::current().getInt("key_coin_none_app", 0), 30);
}

}  // namespace

// The store on a machine that misbehaves: a full disk, missing rights and I/O errors keep every
// file as it is; a key file that is not a plain file of the right size counts as damaged; a
// stray write-ahead log and a foreign database are set aside untouched; modes ignore the umask.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>

#include "platform/store/DataFolder.h"
#include "store_fault_vfs.h"
#include "store_test_support.h"

namespace {

using plat::SecureStore;
using storetest::FaultVfs;

// Faults are injected below SQLite, so the store runs its real code against failing opens, reads
// and writes. Outside a FaultVfs::Scope everything passes through to the real file system.
class StoreEnvironmentTest : public storetest::TempDataFolder {
protected:
    void SetUp() override {
        FaultVfs::install();  // before any store opens, so every connection can be failed
        TempDataFolder::SetUp();
    }

public:
    // Every file of the folder with its bytes.
    std::map<std::string, std::string> snapshot() const {
        // Keyed by file name, so two snapshots are equal exactly when the same files hold the same
        // bytes, whatever order the folder lists them in.
        std::map<std::string, std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            out[e.path().filename().string()] = readAll(e.path().string());
        return out;
    }
    static mode_t modeOf(const std::string& p) {
        struct stat st {};
        EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
        // Drops the file type bits, so folders and files both compare with plain octal modes.
        return st.st_mode & 07777;
    }
};

TEST_F(StoreEnvironmentTest, AMachineFaultAtOpenKeepsEveryFileAndTheNextRunHasEverything) {
    struct Case {
        const char* name;
        FaultVfs::Fault fault;
    };
    const Case cases[] = {
        {"no rights to open (EACCES)", FaultVfs::Fault::Open},
        {"an I/O error on read (EIO)", FaultVfs::Fault::Read},
    };
    {
        SecureStore store(folder);
        ASSERT_TRUE(store.setInt("key_coin", 1234));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = snapshot();
        {
            plat::Log::Capture log;
            // Declared before the store, so the store also closes while the fault is on. The fault
            // ends with this block, before the snapshot and the reopening below.
            FaultVfs::Scope fault(c.fault);
            SecureStore store(folder);
            EXPECT_FALSE(store.persistent());
            EXPECT_EQ(log.count(plat::LogLevel::Error), 1) << "said once";
            EXPECT_TRUE(log.contains("values are kept in memory for this run only"));
            EXPECT_TRUE(log.contains(dbPath())) << "says where";
            EXPECT_FALSE(log.contains("moved to"));
            EXPECT_TRUE(store.setInt("key_coin", 5)) << "the run goes on";
        }
        EXPECT_EQ(snapshot(), before) << "nothing was moved, written or deleted";
        // The 5 set during the fault was kept in memory only, so the disk still answers 1234.
        SecureStore mended(folder);
        EXPECT_TRUE(mended.persistent());
        EXPECT_EQ(mended.getInt("key_coin", 0), 1234) << "the next run has the full progress";
    }
}

TEST_F(StoreEnvironmentTest, ADiskThatFillsDuringARunLosesOnlyTheNewWritesAndSaysSoOnce) {
    {
        SecureStore store(folder);
        ASSERT_TRUE(store.setInt("key_coin", 300));
    }
    {
        SecureStore store(folder);
        ASSERT_TRUE(store.persistent());
        plat::Log::Capture log;
        // The store is already open on disk, so failed writes return false instead of going to
        // memory. The scope ends before the store closes, and the old value must still stand after
        // that close.
        FaultVfs::Scope full(FaultVfs::Fault::Write);
        EXPECT_FALSE(store.setInt("key_coin", 500));
        EXPECT_FALSE(store.setInt("key_gem", 9));
        EXPECT_EQ(log.count(plat::LogLevel::Error), 1);
        EXPECT_TRUE(log.contains("may not be saved"));
        EXPECT_EQ(store.getInt("key_coin", 0), 300) << "a write that did not reach the disk reads as not made";
        EXPECT_FALSE(store.hasKey("key_gem"));
    }
    EXPECT_TRUE(filesStartingWith("store.db.aside-").empty());
    SecureStore mended(folder);
    EXPECT_EQ(mended.getInt("key_coin", 0), 300);
    EXPECT_TRUE(mended.setInt("key_coin", 500));
}

TEST_F(StoreEnvironmentTest, AFreshStoreOnAFullDiskRunsInMemoryAndStartsCleanlyOnceMended) {
    {
        plat::Log::Capture log;
        FaultVfs::Scope full(FaultVfs::Fault::Write);
        SecureStore store(folder);
        EXPECT_FALSE(store.persistent());
        EXPECT_TRUE(log.contains("left as it is"));
    }
    plat::Log::Capture log;
    SecureStore store(folder);
    EXPECT_TRUE(store.persistent());
    EXPECT_EQ(log.count(plat::LogLevel::Error), 0) << (log.lines().empty() ? "" : log.lines().front().text);
    EXPECT_TRUE(filesStartingWith("store.db.aside-").empty());
}

TEST_F(StoreEnvironmentTest, AKeyFileThatIsNoPlainFileIsDamagedAndNeverHangsOrFillsMemory) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
    };
    // Each would stall or flood a plain read to the end: opening a FIFO for reading waits for a
    // writer, /dev/zero has no end, the large file would have to fit in memory, and a folder
    // cannot be read as bytes.
    const Case cases[] = {
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"a 4 GB file",
         [](const std::string& p) {
             int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
             ASSERT_GE(fd, 0);
             // The LL makes the shift 64 bits wide: 4 shifted left by 30 is 4294967296, too large
             // for a 32-bit int.
             ASSERT_EQ(::ftruncate(fd, 4LL << 30), 0);  // sparse: no room taken
             ::close(fd);
         }},
        {"a link to /dev/zero", [](const std::string& p) { ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0); }},
        {"a folder", [](const std::string& p) { ASSERT_EQ(::mkdir(p.c_str(), 0700), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& e : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(e.path());
        {
            SecureStore store(folder);
            ASSERT_TRUE(store.setInt("key_coin", 7));
        }
        // The path has to be free first: mkfifo, symlink and mkdir fail when the name is already
        // taken.
        std::filesystem::remove(keyPath());
        c.make(keyPath());
        plat::Log::Capture log;
        SecureStore store(folder);
        EXPECT_TRUE(log.contains("key file " + keyPath() + " is damaged")) << log.lines().front().text;
        EXPECT_EQ(filesStartingWith("store.key.aside-").size(), 1u) << "set aside, as a damaged key is";
        EXPECT_TRUE(store.persistent());
        EXPECT_EQ(readAll(keyPath()).size(), 32u);
        EXPECT_EQ(store.getInt("key_coin", 0), 0) << "the old values went aside with the database";
    }
}

TEST_F(StoreEnvironmentTest, AWriteAheadLogBesideAMissingOrEmptyDatabaseIsSetAsideWhole) {
    for (bool emptyDb : {false, true}) {
        SCOPED_TRACE(emptyDb ? "empty database" : "no database");
        for (const auto& e : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(e.path());
        { SecureStore made(folder); }  // a key file
        // The key stays while its database goes, so only the log written below tells that there
        // was data.
        std::filesystem::remove(dbPath());
        if (emptyDb) writeAll(dbPath(), "");
        // SQLite discards a log it finds beside an empty database, so these bytes survive only if
        // the log is moved before a connection opens the file.
        writeAll(dbPath() + "-wal", "the latest commits");
        plat::Log::Capture log;
        SecureStore store(folder);
        EXPECT_TRUE(store.persistent());
        auto aside = filesStartingWith("store.db.aside-");
        std::erase_if(aside, [](const std::string& n) { return !n.ends_with("-wal"); });
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readAll(path(aside[0])), "the latest commits") << "kept, not deleted";
        EXPECT_TRUE(log.contains("beside a write-ahead log"));
    }
}

TEST_F(StoreEnvironmentTest, AForeignDatabaseInWalModeIsSetAsideWithoutACheckpoint) {
    { SecureStore made(folder); }
    std::filesystem::remove(dbPath());
    // Another program's database, its last commits still in its log (as after a crash).
    const std::string elsewhere = path("elsewhere.db");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(elsewhere.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db, "PRAGMA journal_mode=WAL; CREATE TABLE notes(body TEXT); INSERT INTO notes VALUES('hi');",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    // Copied while the connection is still open: closing the last one would checkpoint the log
    // into the database and delete it, leaving no commits in the log to test with.
    std::filesystem::copy_file(elsewhere, dbPath());
    std::filesystem::copy_file(elsewhere + "-wal", dbPath() + "-wal");
    sqlite3_close(db);
    const std::string dbBytes = readAll(dbPath()), walBytes = readAll(dbPath() + "-wal");
    ASSERT_FALSE(walBytes.empty());

    plat::Log::Capture log;
    SecureStore store(folder);
    EXPECT_TRUE(log.contains("is not a store of this game"));
    auto aside = filesStartingWith("store.db.aside-");
    std::erase_if(aside, [](const std::string& n) { return n.ends_with("-wal") || n.ends_with("-shm"); });
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readAll(path(aside[0])), dbBytes);
    // The log takes the database's new name plus -wal, the pairing SQLite needs to find the
    // commits later.
    EXPECT_EQ(readAll(path(aside[0]) + "-wal"), walBytes) << "its log was neither replayed nor deleted";
}

TEST_F(StoreEnvironmentTest, TheFolderAndEveryFileArePrivateWhateverTheUmask) {
    // A umask of 0 strips no permission bits, so the modes checked are the ones the code itself
    // asks for. It applies to the whole process and is put back below.
    const mode_t old = ::umask(0);
    const std::string nested = folder + "/a/b";
    {
        SecureStore store(nested);
        store.setInt("key_coin", 1);
        // Checked while the store is open, since SQLite removes the log when the last connection
        // closes.
        EXPECT_EQ(modeOf(nested + "/store.db-wal"), 0600u);
        plat::Application::setDataPath(nested);
        plat::PlainSettings::current().setInt("x", 1);
        plat::PlainSettings::current().save();
        std::string error;
        EXPECT_TRUE(plat::DataFolder::claim(nested, &error)) << error;
        plat::DataFolder::release();
    }
    ::umask(old);
    for (const std::string& p : {folder + "/a", nested}) EXPECT_EQ(modeOf(p), 0700u) << p;
    // The lock file is expected here although the folder was released: release gives up the hold
    // and leaves the file.
    for (const char* f : {"store.db", "store.key", "settings.json", "herofight.lock"})
        EXPECT_EQ(modeOf(nested + "/" + f), 0600u) << f;
}

// Forks a child that runs body and exits with its result.
int inChild(const std::function<int()>& body) {
    pid_t pid = ::fork();
    // _exit skips the destructors and exit handlers copied from the parent, so the child does not
    // run its clean-up. Only the exit code comes back, so body must return 0 to 255; a child ended
    // by a signal gives -1.
    if (pid == 0) ::_exit(body());
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(StoreEnvironmentTest, ASecondRunOnAHeldFolderIsToldItIsInUseAndTouchesNothing) {
    std::string error;
    ASSERT_TRUE(plat::DataFolder::claim(folder, &error)) << error;
    const auto before = snapshot();
    // The child answers 0 when refused for the expected reason, 1 when it got the folder after
    // all, and 2 when refused with another message.
    EXPECT_EQ(inChild([&] {
                  plat::DataFolder::release();  // the child's copy of the parent's hold
                  std::string why;
                  if (plat::DataFolder::claim(folder, &why)) return 1;
                  return why.find("is in use by another copy of the game") != std::string::npos ? 0 : 2;
              }),
              0);
    EXPECT_EQ(snapshot(), before);
    plat::DataFolder::release();
    EXPECT_EQ(inChild([&] { return plat::DataFolder::claim(folder) ? 0 : 1; }), 0) << "free once released";
}

TEST_F(StoreEnvironmentTest, DataFoldersThatCannotBeUsedAreRefusedWithAReason) {
    writeAll(path("afile"), "x");
    struct Case {
        std::string folder;
        const char* says;
    };
    const Case cases[] = {
        {"", "empty text"},
        {path("afile"), "is not a folder"},
        {path("afile") + "/below", "is not a folder"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(plat::DataFolder::claim(c.folder, &error)) << c.folder;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

// Two starts at the same moment on one folder, fresh or not, never leave a store its own key
// cannot open, and never set a healthy one aside.
TEST_F(StoreEnvironmentTest, TwoStartsAtOnceNeverBreakTheStore) {
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        // Even rounds (0, 2, 4, 6) start from nothing, so both children race to make the key and
        // the database; odd ones start from a store that holds 50.
        const bool fresh = round % 2 == 0;
        for (const auto& e : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(e.path());
        // This temporary closes at the end of the statement: an open SQLite connection must not be
        // carried across a fork.
        if (!fresh) SecureStore(folder).setInt("key_coin", 50);
        // A starting signal without data: each child blocks in read until every write end is
        // closed, which gives end of file to both. A child closes its own write end first, or its
        // read would wait for itself.
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        pid_t kids[2];
        for (pid_t& kid : kids) {
            kid = ::fork();
            if (kid == 0) {
                ::close(go[1]);
                char b;
                if (::read(go[0], &b, 1) != 0) ::_exit(9);  // wait for the start
                // Exit code 0 means the write succeeded or the child runs in memory; 3 means a
                // store on disk refused the write. _exit skips the store's destructor, so the
                // database is left without a proper close.
                SecureStore store(folder);
                ::_exit(store.setInt("k" + std::to_string(::getpid()), 1) || !store.persistent() ? 0 : 3);
            }
        }
        ::close(go[0]);
        ::close(go[1]);  // both go
        for (pid_t kid : kids) {
            int status = 0;
            ::waitpid(kid, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        plat::Log::Capture log;
        SecureStore after(folder);
        EXPECT_TRUE(after.persistent());
        EXPECT_EQ(log.count(plat::LogLevel::Error), 0) << log.lines().front().text;
        EXPECT_TRUE(filesStartingWith("store.db.aside-").empty());
        EXPECT_TRUE(filesStartingWith("store.key.aside-").empty());
        if (!fresh) {
            EXPECT_EQ(after.getInt("key_coin", 0), 50);
        }
    }
}

TEST_F(StoreEnvironmentTest, AGroupCommitsAllOrNothing) {
    {
        SecureStore store(folder);
        {
            SecureStore::Group group(store);
            store.setInt("coin", 200);
            store.setBool("Tutorial", true);
            EXPECT_EQ(store.getInt("coin", 0), 200) << "a group reads its own writes";
            EXPECT_TRUE(group.commit());
        }
        {
            SecureStore::Group group(store);
            store.setInt("coin", 400);
            SecureStore::Group inner(store);
            store.setInt("level", 2);
            // This commit returns true but settles nothing: when the outer group is dropped, coin
            // 400 and level 2 are both undone.
            EXPECT_TRUE(inner.commit()) << "an inner group only joins the outer one";
        }  // the outer one dropped without commit
        EXPECT_EQ(store.getInt("coin", 0), 200);
        {
            SecureStore::Group group(store);
            store.setInt("coin", 600);
            // Set after the write, so the commit is what meets the full disk. The scope ends
            // before the group does, so the group is cleaned up on a working disk.
            FaultVfs::Scope full(FaultVfs::Fault::Write);
            plat::Log::Capture log;
            EXPECT_FALSE(group.commit()) << "a commit that does not reach the disk says so";
        }
        EXPECT_EQ(store.getInt("coin", 0), 200) << "the same run reads what the disk kept";
    }
    // Reopened to see what reached the disk: the writes of the first group and nothing of the
    // other two.
    SecureStore store(folder);
    EXPECT_EQ(store.getInt("coin", 0), 200);
    EXPECT_FALSE(store.hasKey("level"));
    EXPECT_TRUE(store.getBool("Tutorial"));
}

TEST_F(StoreEnvironmentTest, AKillInsideAGroupLeavesNoneOfItsWrites) {
    {
        SecureStore store(folder);
        store.setInt("coin", 10);
    }
    // The block runs in a child process, so the hook and the death stay out of the parent. If the
    // hook did not fire, the block would run to its end and the check would fail.
    EXPECT_EXIT(
        {
            SecureStore store(folder);
            SecureStore::setWriteHook([](std::string_view key) {
                if (key == "coin") ::_exit(7);  // the process dies right after the first write
            });
            SecureStore::Group group(store);
            store.setInt("coin", 210);
            store.setBool("Tutorial", true);
            group.commit();
        },
        ::testing::ExitedWithCode(7), "");
    // Opened after the child is dead: its unfinished transaction does not count, so coin reads 10
    // and not 210.
    SecureStore store(folder);
    EXPECT_EQ(store.getInt("coin", 0), 10);
    EXPECT_FALSE(store.hasKey("Tutorial"));
}

}  // namespace

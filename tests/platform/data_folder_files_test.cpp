// Every file the game reads or writes in its data folder, each replaced in turn by something
// that is not a plain file of a sane size: the game never hangs, never fills memory, never
// writes through a link, says what it refused, and goes on.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/mobile/AnalyticsFile.h"
#include "platform/mobile/AttributionFile.h"
#include "platform/mobile/LocalNotifications.h"
#include "platform/mobile/RemoteConfigFile.h"
#include "platform/mobile/UrlOpener.h"
#include "platform/store/DataFile.h"
#include "platform/store/PlainSettings.h"
#include "platform/time/MainThread.h"
#include "store_test_support.h"

namespace {

namespace fs = std::filesystem;
using plat::DataFile;

// One mebibyte past 64, or 68157440 bytes, so the file is clearly over the bound and not just on
// its edge.
constexpr off_t kOversized = (64LL << 20) + (1 << 20);

class DataFolderFilesTest : public storetest::TempDataFolder {
protected:
    void SetUp() override {
        // The base class comes first because `folder` is used on the next line.
        TempDataFolder::SetUp();
        // A sibling of the data folder and not a child, so a link to it really leads out. It needs
        // its own removal in TearDown for the same reason.
        outsideFolder = folder + "-outside";
        fs::create_directory(outsideFolder);
        outside = outsideFolder + "/elsewhere.txt";
    }
    void TearDown() override {
        // Callbacks still queued must not run in a later test.
        plat::MainThread::clear();
        std::error_code ec;
        fs::remove_all(outsideFolder, ec);
        TempDataFolder::TearDown();
    }

public:
    // lstat looks at the path itself: a link left in place is reported as a link and fails a check
    // for a regular file, where stat would describe its target.
    static mode_t modeOf(const std::string& p) {
        struct stat st {};
        EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
        return st.st_mode;
    }
    // Public because the hazard lambdas reach `outside` through a DataFolderFilesTest reference,
    // which a class made by TEST_F may not do with a protected member.
    std::string outsideFolder, outside;
};

// What the game does with each file, the way it does it in a run.
enum class Use { Append, Read, Replace };
// One row per file: its name inside the data folder, how the game uses it, and the call that makes
// the game do so. The use decides which outcome the tests expect.
struct GameFile {
    const char* name;
    Use use;
    std::function<void()> touch;
};

// Runs one fetch to its end and returns the status. The callback writes to a local variable, so
// the queue is drained before returning; NoFetchYet coming back means that the callback never ran.
plat::mobile::FetchStatus fetchRemote() {
    plat::mobile::RemoteConfigFile remote;
    remote.script().fetchFrames = 0;
    plat::mobile::FetchStatus status = plat::mobile::FetchStatus::NoFetchYet;
    remote.fetch([&](plat::mobile::FetchStatus s) { status = s; });
    for (int i = 0; i < 3; ++i) plat::MainThread::drain();
    return status;
}

// Both table-driven tests walk this list, so a new file in the data folder is covered by adding a
// row.
const GameFile kFiles[] = {
    {"analytics.jsonl", Use::Append, [] { plat::mobile::AnalyticsFile().logEvent("LEVEL_START"); }},
    {"attribution_first.jsonl", Use::Append,
     [] {
         plat::mobile::AttributionFile::inDataFolder("attribution_first.jsonl")
             .reportAdRevenue({"Admod", "", 1.5, "USD"});
     }},
    {"attribution_second.jsonl", Use::Append,
     [] {
         plat::mobile::AttributionFile::inDataFolder("attribution_second.jsonl")
             .reportAdRevenue({"Admod", "", 1.5, "USD"});
     }},
    {"opened_urls.jsonl", Use::Append, [] { plat::mobile::UrlOpener::open("https://example.org/"); }},
    {"remote_config.json", Use::Read,
     [] { EXPECT_EQ(fetchRemote(), plat::mobile::FetchStatus::Failure) << "an unusable file is a failed fetch"; }},
    {"settings.json", Use::Read,
     [] {
         plat::PlainSettings settings(plat::Application::dataPath());
         // The file behind the outside link does contain enable_audio, so finding the key here
         // would mean that the link was followed.
         EXPECT_FALSE(settings.hasKey("enable_audio"));
     }},
    {"notifications.json", Use::Replace, [] { plat::mobile::LocalNotifications::schedule(1, 60, "Title", "Text"); }},
};

// Crosses the 7 files with 4 hazards, 28 pairs, and starts each pair from an empty folder.
TEST_F(DataFolderFilesTest, AFifoALinkOrAnOversizedFileInPlaceOfAnyFileIsRefusedAndTheGameGoesOn) {
    struct Hazard {
        const char* name;
        // Puts the hazard at the given path. The fixture is passed in for the one hazard that
        // needs a file outside the folder.
        std::function<void(const DataFolderFilesTest&, const std::string&)> make;
    };
    const Hazard hazards[] = {
        {"a FIFO", [](const DataFolderFilesTest&, const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"a link to /dev/zero",
         [](const DataFolderFilesTest&, const std::string& p) { ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0); }},
        {"a link out of the folder",
         [](const DataFolderFilesTest& t, const std::string& p) {
             storetest::TempDataFolder::writeAll(t.outside, "{\"enable_audio\": 1}");
             ASSERT_EQ(::symlink(t.outside.c_str(), p.c_str()), 0);
         }},
        {"a file over 64 MB",
         [](const DataFolderFilesTest&, const std::string& p) {
             const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
             ASSERT_GE(fd, 0);
             ASSERT_EQ(::ftruncate(fd, kOversized), 0);  // sparse: no room taken
             ::close(fd);
         }},
    };
    for (const GameFile& file : kFiles) {
        for (const Hazard& hazard : hazards) {
            SCOPED_TRACE(std::string(file.name) + " is " + hazard.name);
            // Removing a link takes away the link and not what it points to, so this clears the
            // folder without touching /dev/zero or the outside file.
            for (const auto& e : fs::directory_iterator(folder)) fs::remove_all(e.path());
            // Gone before each pair, so its presence after the touch means that this hazard
            // created it.
            fs::remove(outside);
            const std::string p = path(file.name);
            hazard.make(*this, p);
            // Matches the hazard by its text, so the two strings have to be changed together.
            const bool oversized = std::string(hazard.name) == "a file over 64 MB";
            // Starts after the hazard is made and just before the touch, so the messages counted
            // below come from the game's own call.
            plat::Log::Capture log;
            file.touch();  // returns at once: a hang or an unbounded read never gets here
            if (fs::exists(outside)) {
                EXPECT_EQ(readAll(outside), "{\"enable_audio\": 1}") << "written through the link";
            }
            switch (file.use) {
                // An appended file is refused and left as it is. The log must name the full path,
                // and an oversized file must be neither extended nor cut short.
                case Use::Append:
                    EXPECT_TRUE(log.contains("cannot write '" + p + "'")) << "refused without a word";
                    if (oversized) {
                        EXPECT_EQ(fs::file_size(p), static_cast<uintmax_t>(kOversized));
                    }
                    break;
                case Use::Read:
                    // The readers word their complaints differently, so any warning or error will
                    // do.
                    EXPECT_GE(log.count(plat::LogLevel::Warning) + log.count(plat::LogLevel::Error), 1);
                    break;
                case Use::Replace:
                    // A replaced file does not depend on what was there: a new regular file takes
                    // the place of the FIFO or link, which is neither opened nor written through.
                    EXPECT_TRUE(S_ISREG(modeOf(p))) << "the whole file is written anew in its place";
                    EXPECT_EQ(modeOf(p) & 0777, 0600u);
                    break;
            }
        }
    }
}

TEST_F(DataFolderFilesTest, EveryFileTheGameWritesIsPrivateWhateverTheUmaskAndItsLinesArrive) {
    // This umask still lets group and others read, so 0600 has to come from the code that creates
    // the file.
    const mode_t old = ::umask(022);
    for (const GameFile& file : kFiles) {
        // The game only reads the remote file, so there is no write to check. Settings are listed
        // as Read but are also saved, which the branch below does.
        if (file.use == Use::Read && std::string(file.name) != "settings.json") continue;
        SCOPED_TRACE(file.name);
        const std::string p = path(file.name);
        // Starting from an existing file with mode 0644 shows that an append narrows the mode and
        // does not just set it on creation.
        if (file.use == Use::Append) {
            writeAll(p, "");
            ::chmod(p.c_str(), 0644);  // a file left wider by an older build
        }
        if (file.use == Use::Read) {
            plat::PlainSettings settings(folder);
            settings.setInt("enable_audio", 1);
            ASSERT_TRUE(settings.save());
        } else {
            file.touch();
        }
        EXPECT_EQ(modeOf(p) & 0777, 0600u);
        // Tightening the mode must not cost the line: an append that refused the wider file would
        // leave it empty.
        EXPECT_FALSE(readAll(p).empty());
    }
    ::umask(old);
}

TEST_F(DataFolderFilesTest, TheHelperReadsAndAppendsPlainFilesWithinTheirBound) {
    const std::string p = path("lines.jsonl");
    std::string out, why;
    EXPECT_EQ(DataFile::read(p, out, 16, &why), DataFile::Result::Missing);
    EXPECT_EQ(DataFile::append(p, "0123456789", 16), DataFile::Result::Ok);
    // 10 bytes are there and 10 more would make 20. The bound applies to the resulting file, not
    // to the piece added, and the read below shows that nothing was written.
    EXPECT_EQ(DataFile::append(p, "0123456789", 16, &why), DataFile::Result::TooLarge) << "16 bytes at most";
    EXPECT_NE(why.find(p), std::string::npos) << why;
    EXPECT_EQ(DataFile::read(p, out, 16), DataFile::Result::Ok);
    EXPECT_EQ(out, "0123456789");
    // The file has 10 bytes against a bound of 9. `out` still holds the earlier text at this point
    // and must come back empty, not stale or cut off.
    EXPECT_EQ(DataFile::read(p, out, 9, &why), DataFile::Result::TooLarge);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(DataFile::replace(p, "abc", 16), DataFile::Result::Ok);
    EXPECT_EQ(DataFile::read(p, out, 16), DataFile::Result::Ok);
    EXPECT_EQ(out, "abc");
    // One byte over the bound; unlike append, replace counts just the new text.
    EXPECT_EQ(DataFile::replace(p, std::string(17, 'x'), 16), DataFile::Result::TooLarge);
    fs::create_directory(path("folder"));
    EXPECT_EQ(DataFile::read(path("folder"), out, 16), DataFile::Result::NotRegular);
    EXPECT_EQ(DataFile::append(path("folder"), "x", 16), DataFile::Result::NotRegular);
}

TEST_F(DataFolderFilesTest, RemoteValuesAreReadStrictly) {
    struct Case {
        const char* text;
        bool ok;
    };
    // Apart from the good one, the texts fail for different reasons: a repeated key, an array at
    // the top level, a number beyond the range of a double, and a value that is cut off.
    const Case cases[] = {
        {R"({"UNLOCK_ADS_STORY": 5, "SHOW": true, "NAME": "x"})", true},
        {R"({"UNLOCK_ADS_STORY": 5, "UNLOCK_ADS_STORY": 6})", false},  // which one would count?
        {R"([1, 2])", false},
        {R"({"a": 1e400})", false},
        {R"({"a": )", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::map<std::string, plat::mobile::RemoteValue> values;
        std::string why;
        EXPECT_EQ(plat::mobile::RemoteConfigFile::parseValues(c.text, values, &why), c.ok) << why;
    }
    // Two hundred arrays opened inside one another and none closed: the parser has to answer false
    // and return.
    std::string deep(200, '[');
    std::map<std::string, plat::mobile::RemoteValue> values;
    EXPECT_FALSE(plat::mobile::RemoteConfigFile::parseValues("{\"a\":" + deep, values));
}

}  // namespace

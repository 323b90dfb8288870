#include "app/ContentCheck.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "core/AudioManager.h"
#include "core/CharacterState.h"
#include "core/FlyEffectSettings.h"
#include "core/GameTables.h"
#include "core/LocalPriceInapp.h"
#include "core/QuestData.h"
#include "core/TableReader.h"
#include "fight/BackgroundCatalogue.h"
#include "fight/EffectCatalogue.h"
#include "fight/TutorialController.h"
#include "platform/app/Application.h"
#include "platform/app/Statics.h"
#include "platform/data/DataError.h"
#include "platform/loc/Localization.h"
#include "platform/store/DataFile.h"
#include "rewards/DailyDatabase.h"
#include "rewards/ShopDatabase.h"
#include "rewards/SpinBands.h"
#include "services/AdsManager.h"
#include "services/NotificationData.h"
#include "services/OutsideLinks.h"
#include "skills/CombatantBuilder.h"
#include "skills/CombatantClips.h"
#include "skills/CombatantMap.h"
#include "skills/SkillRows.h"
#include "skills/SkillScriptCatalogue.h"

std::optional<std::string> ContentCheck::run() {
    const std::string content = plat::Application::contentPath() + "/";
    try {
        // The story and combatant tables too, which a start reads on first use.
        GameTables::current().storyData.get();
        GameTables::current().characterPrefabInGame.get();
        QuestData::current();
        SpinBands::current();
        ShopDatabase::current();
        LocalPriceInapp::store();  // the local store's catalogue of prices
        DailyDatabase::current();
        FlyEffectSettings::fromContent();
        AudioManager::CheckTable();
        plat::Localization::load(content + plat::Localization::kFile);
        Base::TutorialController tutorial;
        tutorial.LoadLines(content + Base::TutorialController::kLinesFile);
        BackgroundCatalogue::load(content + BackgroundCatalogue::kFileName);
        EffectCatalogue::load(content + EffectCatalogue::kFileName);
        // load(), not current(): current() keeps its first read for the process.
        Base::SkillScriptCatalogue::checkRows(Base::SkillRows::load(), content + Base::SkillRows::kFile);
        AdsManager::ReadUnits();
        OutsideLinks::load(content + OutsideLinks::kFile);
        NotificationData::fromContent();
        // Every combatant can be made: its script (and its awakened form's) is built, and the
        // clips of every script read as a fight builds them.
        std::vector<std::string> scripts;
        for (const CombatantMap::Row& row : CombatantMap::current().rows()) {
            if (std::string why; !Base::CombatantBuilder::canBuild(row.id, &why))
                throw plat::DataError(content + CombatantMap::kFile, "combatant \"" + characterStateName(row.id) + "\"",
                                      "script", why);
            if (std::find(scripts.begin(), scripts.end(), row.script) == scripts.end()) scripts.push_back(row.script);
        }
        CombatantClips::check(scripts);
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

namespace {
std::string versionOf(const struct stat& st) {
    return std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec) + " " + std::to_string(st.st_ctim.tv_sec) + "." +
           std::to_string(st.st_ctim.tv_nsec) + " " + std::to_string(st.st_ino);
}
}  // namespace

namespace {
// A 64-bit hash of a file's bytes in four lanes of eight bytes, so a change of any byte (or of
// the length) changes it as surely as a general string hash, at a fraction of the cost.
constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9ull;

std::uint64_t rotl(std::uint64_t v, int r) { return (v << r) | (v >> (64 - r)); }
std::uint64_t lane(std::uint64_t acc, std::uint64_t word) { return rotl(acc + word * kPrime2, 31) * kPrime1; }
std::uint64_t word(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

std::uint64_t hashBytes(const char* p, std::size_t n) {
    std::uint64_t a = kPrime1 + kPrime2, b = kPrime2, c = 0, d = 0 - kPrime1;
    const char* end = p + n;
    for (; end - p >= 32; p += 32) {
        a = lane(a, word(p));
        b = lane(b, word(p + 8));
        c = lane(c, word(p + 16));
        d = lane(d, word(p + 24));
    }
    std::uint64_t h = rotl(a, 1) + rotl(b, 7) + rotl(c, 12) + rotl(d, 18) + n;
    for (; end - p >= 8; p += 8) h = rotl(h ^ lane(0, word(p)), 27) * kPrime1 + kPrime3;
    for (; p < end; ++p) h = rotl(h ^ (static_cast<unsigned char>(*p) * kPrime3), 11) * kPrime1;
    h ^= h >> 33;
    h *= kPrime2;
    h ^= h >> 29;
    h *= kPrime3;
    return h ^ (h >> 32);
}

// The bytes of one file, in storage kept from file to file (grown, never cleared).
struct FileBytes {
    std::unique_ptr<char[]> data;
    std::size_t capacity = 0;
    std::size_t size = 0;

    void reserve(std::size_t n) {
        if (n <= capacity) return;
        auto bigger = std::make_unique_for_overwrite<char[]>(n);
        if (size) std::memcpy(bigger.get(), data.get(), size);
        data = std::move(bigger);
        capacity = n;
    }
    // The whole of an open file; false when it cannot be read.
    bool readAll(int fd, std::size_t expected) {
        size = 0;
        reserve(expected + 1);  // one more, so a file that grew since it was examined is read on
        for (;;) {
            if (size == capacity) reserve(capacity * 2);
            const ssize_t n = ::read(fd, data.get() + size, capacity - size);
            if (n < 0) {
                if (errno == EINTR) continue;
                return false;
            }
            if (n == 0) return true;
            size += static_cast<std::size_t>(n);
        }
    }
};

// "<relative path> <size> <hash>" of every regular file under dir (symbolic links to files
// followed, to folders not), or "<relative path> unreadable".
void listFiles(const std::string& dir, const std::string& relative, FileBytes& buffer,
               std::vector<std::string>& files) {
    DIR* folder = ::opendir(dir.c_str());
    if (!folder) return;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        const std::string path = dir + "/" + entry->d_name;
        const std::string rel = relative.empty() ? std::string(name) : relative + "/" + entry->d_name;
        bool isDir = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN) {
            struct stat st {};
            isDir = ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        }
        if (isDir) {
            listFiles(path, rel, buffer, files);
            continue;
        }
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0) {
            struct stat st {};
            if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) files.push_back(rel + " unreadable");
            continue;
        }
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
            files.push_back(rel + (buffer.readAll(fd, static_cast<std::size_t>(st.st_size))
                                       ? " " + std::to_string(buffer.size) + " " +
                                             std::to_string(hashBytes(buffer.data.get(), buffer.size))
                                       : std::string(" unreadable")));
        }
        ::close(fd);
    }
    ::closedir(folder);
}
}  // namespace

std::string ContentCheck::fingerprint() {
    const std::string root = plat::Application::contentPath();
    std::vector<std::string> files;
    FileBytes buffer;
    // By its bytes, not its times: a file rewritten within one tick of the clock keeps its time.
    listFiles(root, "", buffer, files);
    std::sort(files.begin(), files.end());
    struct stat self {};
    std::string out = "program " + (::stat("/proc/self/exe", &self) == 0 ? versionOf(self) : std::string("?")) +
                      "\ncontent " + root + "\n";
    for (const std::string& f : files) out += f + "\n";
    return out;
}

namespace {
plat::ProcessStatic<std::string> gProgramStamp{};  // set by setProgramStamp, else empty
}  // namespace

void ContentCheck::setProgramStamp(std::string path) { gProgramStamp = std::move(path); }

std::string ContentCheck::programStamp() {
    if (!gProgramStamp->empty()) return gProgramStamp.get();
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec || program.empty() ? std::string() : program.string() + "." + kStampFile;
}

namespace {
bool stamped(const std::string& stamp, const std::string& now) {
    std::string passed;
    return !stamp.empty() && plat::DataFile::read(stamp, passed, 1u << 20) == plat::DataFile::Result::Ok &&
           passed == now;
}
}  // namespace

std::optional<std::string> ContentCheck::runOnce() {
    const std::string inData = plat::Application::dataPath() + "/" + kStampFile;
    const std::string beside = programStamp();
    const std::string now = fingerprint();
    if (!stamped(inData, now)) {
        if (!stamped(beside, now)) {
            if (std::optional<std::string> broken = run()) return broken;
            // Without a stamp (a folder that cannot be written) the next start checks again.
            if (!beside.empty()) plat::DataFile::replace(beside, now);
        }
        plat::DataFile::replace(inData, now);
    }
    // What the check covers need not be checked again when it is first read.
    EffectCatalogue::setContentChecked();
    return std::nullopt;
}

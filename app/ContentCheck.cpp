/*
 * Reads the game's content tables and tries out every combatant, so that broken content is
 * reported at the start rather than in the middle of play. Because that takes work, runOnce()
 * first compares a fingerprint of the program and content with stamps left by an earlier passed
 * check. One stamp lies in the data folder and the other at a path given or derived from the
 * program's own. Only when neither matches does the full check run, and only a pass is stamped.
 */
#include "app/ContentCheck.h"

#include <sys/stat.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>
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
#include "platform/data/AtomicFile.h"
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

// The readers report by throwing, so the first broken table ends the check and its text is
// returned; nothing returned means all were read.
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
        // A temporary controller, made only to run its line reader over the file.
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
            // Rows may share a script, so each one is listed once and its clips are checked once.
            if (std::find(scripts.begin(), scripts.end(), row.script) == scripts.end()) scripts.push_back(row.script);
        }
        CombatantClips::check(scripts);
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

namespace {
// Size, modification time, change time and inode together, so a program that was replaced or
// rewritten gets a different text without its bytes being read.
std::string versionOf(const struct stat& st) {
    return std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec) + " " + std::to_string(st.st_ctim.tv_sec) + "." +
           std::to_string(st.st_ctim.tv_nsec) + " " + std::to_string(st.st_ino);
}
}  // namespace

std::string ContentCheck::fingerprint() {
    namespace fs = std::filesystem;
    const fs::path root = plat::Application::contentPath();
    std::vector<std::string> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        struct stat st {};
        // Folders and other special entries are left out; stat follows links, so a link to a
        // regular file counts as that file.
        if (::stat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        // By its bytes, not its times: a file rewritten within one tick of the clock keeps its time.
        std::string text;
        // A file that can't be read still gets an entry, so its becoming readable later changes
        // the fingerprint.
        const std::string bytes =
            plat::AtomicFile::read(it->path().string(), text)
                ? std::to_string(text.size()) + " " + std::to_string(std::hash<std::string>{}(text))
                : std::string("unreadable");
        files.push_back(it->path().lexically_relative(root).string() + " " + bytes);
    }
    // Directory order is not fixed, so without sorting the same content could give different
    // texts.
    std::sort(files.begin(), files.end());
    struct stat self {};
    std::string out = "program " + (::stat("/proc/self/exe", &self) == 0 ? versionOf(self) : std::string("?")) +
                      "\ncontent " + root.string() + "\n";
    for (const std::string& f : files) out += f + "\n";
    return out;
}

namespace {
plat::ProcessStatic<std::string> gProgramStamp{};  // set by setProgramStamp, else empty
}  // namespace

void ContentCheck::setProgramStamp(std::string path) { gProgramStamp = std::move(path); }

std::string ContentCheck::programStamp() {
    // A path that was set wins. Otherwise the stamp's name is the program's path, a dot and
    // kStampFile; an empty result means there is no such stamp.
    if (!gProgramStamp->empty()) return gProgramStamp.get();
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec || program.empty() ? std::string() : program.string() + "." + kStampFile;
}

namespace {
// An empty path, a failed read or any difference in the text counts as not stamped.
bool stamped(const std::string& stamp, const std::string& now) {
    std::string passed;
    return !stamp.empty() && plat::DataFile::read(stamp, passed, 1u << 20) == plat::DataFile::Result::Ok &&
           passed == now;
}
}  // namespace

std::optional<std::string> ContentCheck::runOnce() {
    const std::string inData = plat::Application::dataPath() + "/" + kStampFile;
    const std::string beside = programStamp();
    // Taken before the check, so a file changed while it runs no longer matches the stamp, and the
    // next start checks again.
    const std::string now = fingerprint();
    if (!stamped(inData, now)) {
        if (!stamped(beside, now)) {
            // Returning here leaves both stamps unwritten, so broken content is checked and
            // reported at each start.
            if (std::optional<std::string> broken = run()) return broken;
            // Without a stamp (a folder that cannot be written) the next start checks again.
            if (!beside.empty()) plat::DataFile::replace(beside, now);
        }
        // Also reached when only the stamp beside the program matched, so the next start with this
        // data folder finds its own.
        plat::DataFile::replace(inData, now);
    }
    // What the check covers need not be checked again when it is first read.
    EffectCatalogue::setContentChecked();
    return std::nullopt;
}

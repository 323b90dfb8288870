// import_tables: fills the game's hero and story tables in data/ from authoring files.
//
//   import_tables story-csv  <levels.csv>  [--level-start 144]  levels from the CSV appended to story.json
//   import_tables story-json <story.json>                       story.json replaced by the file's levels
//   import_tables heroes-json <heroes.json> [--unlock-types-only]
//                                          heroes.json replaced (or only its unlock types refreshed)
//   import_tables story-dump <folder>                           story.json dumped to
//   <folder>/StreamingAssets/jsondata.txt
//
// Every command takes --data <folder> (default: the build's data/). A table is written only
// after the whole content folder, with the new table in it, loads as the game loads it;
// otherwise the error is printed and data/ is left untouched.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/CSVReader.h"
#include "core/ConvertJsonToTables.h"
#include "core/GameTables.h"
#include "core/TableExport.h"
#include "platform/data/Json.h"

namespace fs = std::filesystem;

namespace {

// The file as a folder and a path inside it, as the importers take their files.
struct Split {
    std::string folder;
    std::string relative;
};
Split split(const std::string& file) {
    fs::path p = fs::absolute(file);
    return {p.parent_path().string(), "/" + p.filename().string()};
}

// Writes the table into a scratch copy of the content folder, loads that copy as the game
// would, and only then replaces the real file.
int store(const std::string& data, std::string_view name, const plat::ordered_json& table) {
    std::error_code ec;
    fs::path scratch = fs::temp_directory_path() / ("import_tables-" + std::to_string(::getpid()));
    fs::remove_all(scratch, ec);
    fs::copy(data, scratch, fs::copy_options::recursive, ec);
    if (ec) {
        std::fprintf(stderr, "import_tables: cannot copy %s: %s\n", data.c_str(), ec.message().c_str());
        return 1;
    }
    const std::string target = (scratch / std::string(name)).string();
    int status = 0;
    if (!plat::Json::writeFile(target, table)) {
        status = 1;
    } else {
        try {
            GameTables::load(scratch.string());
        } catch (const std::exception& e) {
            // Name the real folder, not the scratch copy.
            std::string what = e.what();
            for (size_t at; (at = what.find(scratch.string())) != std::string::npos;)
                what.replace(at, scratch.string().size(), data);
            std::fprintf(stderr, "import_tables: the new %s would not load: %s\n", std::string(name).c_str(),
                         what.c_str());
            status = 1;
        }
    }
    if (status == 0 && !plat::Json::writeFile(data + "/" + std::string(name), table)) status = 1;
    if (status == 0) std::printf("wrote %s/%s\n", data.c_str(), std::string(name).c_str());
    fs::remove_all(scratch, ec);
    return status;
}

int fail(const std::string& why) {
    std::fprintf(stderr, "import_tables: %s\n", why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"import_tables: fills data/ from authoring files"};
    std::string data = HEROFIGHT_DEFAULT_DATA;
    app.add_option("--data", data, "the content folder to update")->check(CLI::ExistingDirectory);
    app.require_subcommand(1);

    std::string csv;
    int levelStart = 144;
    auto* storyCsv = app.add_subcommand("story-csv", "append the CSV's levels from --level-start to the story table");
    storyCsv->add_option("file", csv)->required()->check(CLI::ExistingFile);
    storyCsv->add_option("--level-start", levelStart, "first CSV row to append (0-based)");

    std::string storyFile;
    auto* storyJson = app.add_subcommand("story-json", "replace the story table by the file's levels");
    storyJson->add_option("file", storyFile)->required()->check(CLI::ExistingFile);

    std::string heroFile;
    bool unlockOnly = false;
    auto* heroesJson = app.add_subcommand("heroes-json", "replace the hero table by the file's heroes");
    heroesJson->add_option("file", heroFile)->required()->check(CLI::ExistingFile);
    heroesJson->add_flag("--unlock-types-only", unlockOnly, "only refresh the unlock types of the heroes it lists");

    std::string dumpFolder;
    auto* storyDump = app.add_subcommand("story-dump", "write the story table as a JSON array of records");
    storyDump->add_option("folder", dumpFolder)->required()->check(CLI::ExistingDirectory);

    CLI11_PARSE(app, argc, argv);

    GameTables tables;
    try {
        tables = GameTables::load(data);
    } catch (const std::exception& e) {
        return fail(std::string("the current tables do not load: ") + e.what());
    }
    std::string why;

    if (*storyCsv) {
        const Split f = split(csv);
        CSVReader reader;
        reader.jsonFilePathSotry = f.relative;
        reader.dataStory = tables.storyData.get();
        if (!reader.readData(f.folder, &why)) return fail(why);
        reader.AddToStory(levelStart);
        return store(data, GameTables::kStoryFile, TableExport::story(*tables.storyData));
    }
    if (*storyJson) {
        const Split f = split(storyFile);
        ConvertJsonToTables convert;
        convert.jsonFilePathSotry = f.relative;
        convert.dataStory = tables.storyData.get();
        if (!convert.InitDataStory(f.folder, &why)) return fail(why);
        return store(data, GameTables::kStoryFile, TableExport::story(*tables.storyData));
    }
    if (*heroesJson) {
        const Split f = split(heroFile);
        ConvertJsonToTables convert;
        convert.jsonFilePath = f.relative;
        convert.charactor = tables.charactor.get();
        if (unlockOnly) {
            if (!convert.UpdateUnlockTypeCharacter(f.folder, &why)) return fail(why);
        } else {
            // The authoring file has no pictures: a hero keeps the avatars and figure it had.
            const Charactor before = *tables.charactor;
            if (!convert.InitCharacter(f.folder, &why)) return fail(why);
            for (IndexInformation& hero : tables.charactor->indexInformation)
                for (const IndexInformation& old : before.indexInformation)
                    if (old.id == hero.id) {
                        hero.spAvatar = old.spAvatar;
                        hero.assetReferenceUI = old.assetReferenceUI;
                    }
        }
        return store(data, GameTables::kHeroFile, TableExport::heroes(*tables.charactor));
    }
    CSVReader dumper;
    dumper.dataStory = tables.storyData.get();
    if (!dumper.ConvertDataStotyToJson(dumpFolder)) return fail("cannot write the dump into " + dumpFolder);
    std::printf("wrote %s/StreamingAssets/jsondata.txt\n", dumpFolder.c_str());
    return 0;
}

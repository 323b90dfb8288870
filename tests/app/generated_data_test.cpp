// The generated tables of data/ are what their generators write: each generator runs again in
// a scratch copy of the tree and every file under data/ must come out byte for byte as
// committed (a table edited by hand, or a generator changed without rerunning it, fails here).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> filesUnder(const fs::path& root) {
    std::set<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) out.insert(fs::relative(entry.path(), root).string());
    return out;
}

TEST(GeneratedData, EveryGeneratorReproducesTheCommittedTables) {
    const fs::path source = fs::path(HEROFIGHT_DEFAULT_DATA).parent_path();
    std::string pattern = (fs::temp_directory_path() / "herofight-generators-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path scratch = pattern;
    // What the generators read: their own source, data/ (hand-written tables they read), the
    // combatant names, and the pool owner classes one of them rewrites beside its table.
    fs::create_directories(scratch / "core");
    fs::create_directories(scratch / "fight");
    fs::copy(source / "tools", scratch / "tools", fs::copy_options::recursive);
    fs::copy(source / "data", scratch / "data", fs::copy_options::recursive);
    fs::copy(source / "core" / "CharacterState.h", scratch / "core" / "CharacterState.h");
    fs::copy(source / "fight" / "poolers", scratch / "fight" / "poolers", fs::copy_options::recursive);

    for (const char* generator : {"gen_tables.py", "gen_audio.py", "gen_clips.py", "gen_pool_owners.py"}) {
        const std::string command =
            "cd '" + scratch.string() + "' && python3 tools/" + generator + " > generator.log 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << generator << " failed:\n" << contents(scratch / "generator.log");
    }

    const fs::path committed = source / "data";
    const fs::path rewritten = scratch / "data";
    const std::set<std::string> before = filesUnder(committed);
    EXPECT_EQ(before, filesUnder(rewritten)) << "a generator writes a file that is not committed";
    for (const std::string& file : before)
        EXPECT_TRUE(contents(committed / file) == contents(rewritten / file))
            << "data/" << file << " differs from what its generator writes (see data/README.md)";
    std::error_code ec;
    fs::remove_all(scratch, ec);
}

}  // namespace

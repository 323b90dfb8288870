// measure_ai: how strong each AI level is against the player bot, over fights sampled as players
// meet them. The player's side is every hero form a player can own, driven by the bot of
// `herofight fight`; its opponents are story combatants drawn across the chapters (a creep, an
// elite and a boss, each with the stats its story row gives it) and heroes of the versus roster.
// Two fixed samples are played: the tuning sample, which a retune of data/ai.json is judged on,
// and the check sample (other opponents, other seeds), which the retune never looks at. Per
// sample, level, form tier and kind of opponent it prints the bot's win rate, the fight length
// on the fight's timer (median and spread), the hits each side landed, the share of the enemy's
// frames in a hit reaction, the time-outs and the fights in which the enemy landed nothing
// (docs/ai-tuning.md).
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/HeadlessFight.h"
#include "core/DataStory.h"
#include "core/DataUtils.h"
#include "core/GameTables.h"
#include "core/StoryEmpty.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/app/Pcg32.h"
#include "platform/camera/CameraSystem.h"
#include "platform/testing/ProcessRestart.h"
#include "platform/time/Engine.h"

namespace {

using Level = DataUtils::TYPE_AI;
using Winner = HeadlessFight::Winner;

// Seconds used by a fight are this minus the report's timeLeft, so 150 left counts as a 60 s
// fight. It has to agree with the timer the headless fight runs on, or the lengths printed below
// shift by the difference.
constexpr float kTimer = 210.f;  // the fight's timer, in seconds
// The order matters: printTargets compares each level with the one before it here, and main
// measures and prints in this order.
constexpr Level kLevels[] = {Level::EASY, Level::NORMAL, Level::HARD, Level::EXTTREME};

// Creep, Elite and Boss double as the first index into StoryPool, which has three slots, so they
// must keep the values 0 to 2 and Versus must stay after them.
enum class Kind { Creep, Elite, Boss, Versus };
constexpr Kind kKinds[] = {Kind::Creep, Kind::Elite, Kind::Boss, Kind::Versus};
constexpr int kVersusOpponents = 3;  // versus heroes per player form, besides the three story ones

const char* kindName(Kind k) {
    switch (k) {
        case Kind::Creep:
            return "creeps";
        case Kind::Elite:
            return "elites";
        case Kind::Boss:
            return "bosses";
        case Kind::Versus:
            return "versus";
    }
    return "?";
}

// A story level's opponent is a boss at the chapter's two boss levels (its 9th and 18th), an
// elite when its name says so, else a creep.
Kind storyKind(int level, const StoryEmpty& row) {
    // Story levels count from 1, hence the shift down before the remainder and up after it. With
    // 18 levels a chapter, level 27 gives 26 % 18 + 1 = 9, a boss level, and level 19 gives 1, the
    // start of the second chapter.
    const int inChapter = (level - 1) % GameTables::kChapterLevels + 1;
    // The position is tested before the name, so a combatant with "Elite" in its name still counts
    // as a boss at a boss level.
    if (inChapter == 9 || inChapter == GameTables::kChapterLevels) return Kind::Boss;
    return characterStateName(row.nameCharacter).find("Elite") != std::string::npos ? Kind::Elite : Kind::Creep;
}

// storyLevel decides whose stats the opponent fights with in play(); kind only sorts the fight
// into a group of the printed table.
struct Opponent {
    CharacterState id = CharacterState::None;
    Kind kind = Kind::Versus;
    int storyLevel = 0;  // 0: a versus hero with its own record
};

struct Fight {
    CharacterState player = CharacterState::None;
    Opponent opponent;
    Level ai = Level::HARD;
    uint64_t seed = 1;
};

// What a worker sends back per fight (plain data, through a pipe).
struct Outcome {
    // Position of the fight in the list handed to playAll. Workers finish in no fixed order, so
    // this is what puts an outcome back beside its fight.
    int index = 0;
    Winner winner = Winner::TimeOut;
    float timeLeft = 0;
    int playerHits = 0;
    int enemyHits = 0;
    int frames = 0;
    int enemyHitFrames = 0;
    // False when the fight used up its frames before reaching an end; main counts these and turns
    // them into a non-zero exit status.
    bool ended = false;
};

struct Sample {
    const char* name;
    uint64_t salt;       // draws the opponents
    uint64_t firstSeed;  // seeds firstSeed .. firstSeed + seeds - 1
};
// With at most 100 seeds per pairing, the tuning sample stays within seeds 1 to 100 and the check
// sample within 1001 to 1100, so the two cannot share a seed.
constexpr Sample kSamples[] = {{"tuning", 0x7475'6e65, 1}, {"check", 0x6368'6563, 1001}};

// The forms a player can own and fight with, in the table's order.
std::vector<CharacterState> playerForms() {
    std::vector<CharacterState> out;
    for (CharacterState s : allCharacterStates())
        if (HeadlessFight::playerForm(s, nullptr) && HeadlessFight::playable(s, nullptr)) out.push_back(s);
    return out;
}

// Story levels by kind, each list per chapter.
using StoryPool = std::array<std::vector<std::vector<int>>, 3>;

// Builds the pool indexed by kind, then chapter, holding story level numbers that count from 1.
StoryPool storyPool(const DataStory& story) {
    StoryPool pool;
    // Every chapter gets a list, even if it stays empty, so that a position in the outer vector is
    // the chapter number.
    for (auto& chapters : pool) chapters.resize(GameTables::kChapters);
    for (size_t i = 0; i < story.storyEmpties.size(); ++i) {
        const int level = static_cast<int>(i) + 1;
        const StoryEmpty& row = story.storyEmpties[i];
        // A row whose combatant cannot be played is left out, which is one way a chapter can end
        // up with no level of some kind.
        if (!HeadlessFight::playable(row.nameCharacter, nullptr)) continue;
        // Chapters count from 0 here: with 18 levels a chapter, level 18 falls in chapter 0 and
        // level 19 in chapter 1. Rows beyond the last chapter are dropped by the test that
        // follows.
        const auto chapter = static_cast<size_t>((level - 1) / GameTables::kChapterLevels);
        if (chapter < static_cast<size_t>(GameTables::kChapters))
            pool[static_cast<size_t>(storyKind(level, row))][chapter].push_back(level);
    }
    return pool;
}

// Each player form meets one creep, one elite and one boss of the story (chapters drawn apart
// from one another) and three versus heroes other than itself, at every level and seed.
std::vector<Fight> sampleFights(const Sample& sample, int seeds, const std::vector<CharacterState>& forms,
                                const DataStory& story, const std::vector<Level>& levels) {
    const StoryPool pool = storyPool(story);
    std::vector<Fight> fights;
    for (size_t f = 0; f < forms.size(); ++f) {
        // Each form draws from its own generator, built from the sample's salt and the form's
        // position. The opponents therefore do not depend on the number of seeds or on the levels
        // measured, and a run limited by --level meets the same ones as a full run. Changing the
        // order of the forms does change the draws.
        plat::Pcg32 draw(sample.salt, f + 1);
        std::vector<Opponent> opponents;
        std::vector<size_t> chaptersUsed;
        for (Kind kind : {Kind::Creep, Kind::Elite, Kind::Boss}) {
            const auto& chapters = pool[static_cast<size_t>(kind)];
            // Chapters that have a level of this kind and were not already taken by an earlier
            // kind for the same form.
            std::vector<size_t> open;
            for (size_t c = 0; c < chapters.size(); ++c)
                if (!chapters[c].empty() &&
                    std::find(chaptersUsed.begin(), chaptersUsed.end(), c) == chaptersUsed.end())
                    open.push_back(c);
            // With no chapter left the form simply goes without this kind of opponent, and nothing
            // is drawn for it.
            if (open.empty()) continue;
            // The chapter is drawn first and a level inside it second, so a chapter with many
            // levels of this kind is no likelier to be picked than one with few.
            const size_t chapter = open[draw.below(static_cast<uint32_t>(open.size()))];
            chaptersUsed.push_back(chapter);
            const std::vector<int>& levelsOf = chapters[chapter];
            const int level = levelsOf[draw.below(static_cast<uint32_t>(levelsOf.size()))];
            opponents.push_back({story.storyEmpties[static_cast<size_t>(level - 1)].nameCharacter, kind, level});
        }
        // Versus opponents come from the player forms themselves. Each pick is erased from the
        // list, so a form never meets the same one twice; with fewer than three other forms the
        // loop stops early.
        std::vector<CharacterState> others;
        for (CharacterState s : forms)
            if (s != forms[f]) others.push_back(s);
        for (int v = 0; v < kVersusOpponents && !others.empty(); ++v) {
            const size_t pick = draw.below(static_cast<uint32_t>(others.size()));
            opponents.push_back({others[pick], Kind::Versus, 0});
            others.erase(others.begin() + static_cast<std::ptrdiff_t>(pick));
        }
        // Every level gets the same opponents and seeds, so a difference in win rate between
        // levels comes from the AI and not from the pairings. Six opponents, four levels and four
        // seeds make 96 fights for a form.
        for (Level level : levels)
            for (const Opponent& o : opponents)
                for (int s = 0; s < seeds; ++s)
                    fights.push_back({forms[f], o, level, sample.firstSeed + static_cast<uint64_t>(s)});
    }
    return fights;
}

// One fight from a fresh process state, as `herofight fight` plays it; a story opponent fights
// with its story row's stats, as in the story.
Outcome play(const Fight& fight, int index) {
    // The reset has to come before the tables are fetched, because the story stats are written
    // straight into the current tables below and must still be there when the fight starts.
    plat::testing::resetProcessStatics();
    GameTables& tables = GameTables::current();
    if (fight.opponent.storyLevel > 0) {
        const StoryEmpty& row = tables.storyData->storyEmpties[static_cast<size_t>(fight.opponent.storyLevel - 1)];
        std::vector<IndexInformation>& records = tables.charactor->indexInformation;
        auto it = std::find_if(records.begin(), records.end(),
                               [&](const IndexInformation& r) { return r.id == row.nameCharacter; });
        // A story combatant without a hero record gets a blank one. Appending may move the
        // vector's storage, so the iterator is taken afresh from the end.
        if (it == records.end()) {
            records.emplace_back();
            it = records.end() - 1;
            it->id = row.nameCharacter;
        }
        // Only these four stats come from the story row; the rest of the record stays as it was.
        // They are set before prepare() and run(), so that the fight is built on them.
        it->maxHp = row.maxHp;
        it->maxMp = row.maxMP;
        it->criticalPercent = row.crit;
        it->atk = row.atk;
    }
    HeadlessFight::prepare();
    plat::Engine engine;
    engine.system<plat::CameraSystem>().setRecording(false);
    HeadlessFight::Options options;
    options.player = fight.player;
    options.enemy = fight.opponent.id;
    options.ai = fight.ai;
    options.seed = fight.seed;
    const HeadlessFight::Report r = HeadlessFight::run(engine, options);
    // The values are matched to Outcome's fields by position, so the two must be reordered
    // together.
    return {index, r.winner, r.timeLeft, r.playerHits, r.enemyHits, r.frames, r.enemyHitFrames, r.ended};
}

// Writes the whole buffer or returns false. A write may be interrupted by a signal, which is
// retried, or may take only part of the bytes, in which case the loop goes on from where it
// stopped.
bool writeAll(int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Plays every fight, spread over `jobs` worker processes; the outcomes in the fights' order.
// Prints a dot per hundred fights on stderr.
std::optional<std::vector<Outcome>> playAll(const std::vector<Fight>& fights, int jobs) {
    std::vector<Outcome> out(fights.size());
    // Marks the fights that were reported. An untouched Outcome looks like a time-out without
    // hits, so a missing fight could not be told from a real one by its values.
    std::vector<bool> got(fights.size(), false);
    size_t done = 0;
    auto progress = [&] {
        if (++done % 100 == 0) std::fputc('.', stderr);
    };
    // With one job the fights are played in this process, without fork or pipes.
    if (jobs <= 1) {
        for (size_t i = 0; i < fights.size(); ++i) {
            out[i] = play(fights[i], static_cast<int>(i));
            progress();
        }
        std::fputc('\n', stderr);
        return out;
    }
    // Empties the stdio buffers before forking, so that no child starts with a copy of text still
    // waiting to be printed.
    std::fflush(nullptr);
    std::vector<pid_t> workers;
    std::vector<int> pipes;
    for (int w = 0; w < jobs; ++w) {
        int fd[2];
        if (::pipe(fd) != 0) {
            std::perror("measure_ai: pipe");
            return std::nullopt;
        }
        const pid_t pid = ::fork();
        if (pid < 0) {
            std::perror("measure_ai: fork");
            return std::nullopt;
        }
        if (pid == 0) {
            ::close(fd[0]);
            // A child inherits the read ends of the workers started before it. It closes them so
            // that the parent alone reads those pipes.
            for (int p : pipes) ::close(p);
            // Workers take the fights in strides: with three jobs, worker 1 plays fights 1, 4, 7
            // and so on. Neighbouring fights share form and level, so the strides spread each form
            // and level over the workers. A worker whose number is past the last fight plays
            // nothing and exits normally.
            for (size_t i = static_cast<size_t>(w); i < fights.size(); i += static_cast<size_t>(jobs)) {
                const Outcome o = play(fights[i], static_cast<int>(i));
                if (!writeAll(fd[1], &o, sizeof o)) std::_Exit(3);
            }
            ::close(fd[1]);
            // Leaves without running the exit handlers and static destructors inherited from the
            // parent, and without falling through into the parent's half of the loop.
            std::_Exit(0);
        }
        ::close(fd[1]);
        // The parent has just closed its own write end. If it stayed open, the pipe would never
        // report end of file when the worker exits, and the reading loop below would wait forever.
        workers.push_back(pid);
        pipes.push_back(fd[0]);
    }
    bool ok = true;
    // Outcomes arrive whole (a write this small to a pipe is atomic); each worker's pipe is read
    // as it has data, so no worker waits on a full pipe.
    std::vector<pollfd> polls;
    for (int fd : pipes) polls.push_back({fd, POLLIN, 0});
    size_t openCount = polls.size();
    while (openCount > 0) {
        if (::poll(polls.data(), polls.size(), -1) < 0) {
            if (errno == EINTR) continue;
            std::perror("measure_ai: poll");
            return std::nullopt;
        }
        for (pollfd& p : polls) {
            // A hang-up counts as readable too: a worker that has exited may leave outcomes in the
            // pipe, and its end of file is found only by reading on.
            if (p.fd < 0 || !(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Outcome o;
            size_t have = 0;
            // Collects exactly one outcome. Further ones in the same pipe are picked up by the
            // next poll, which returns at once while data is waiting.
            while (have < sizeof o) {
                const ssize_t n = ::read(p.fd, reinterpret_cast<char*>(&o) + have, sizeof o - have);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) break;
                have += static_cast<size_t>(n);
            }
            // End of file on a record boundary is the normal end of a worker; part of a record
            // means it stopped in the middle of one, and the run is marked as failed.
            if (have < sizeof o) {
                if (have > 0) ok = false;
                ::close(p.fd);
                // poll() ignores entries with a negative descriptor, so the finished pipe can keep
                // its place in the vector.
                p.fd = -1;
                --openCount;
                continue;
            }
            if (o.index < 0 || static_cast<size_t>(o.index) >= out.size()) {
                ok = false;
                continue;
            }
            out[static_cast<size_t>(o.index)] = o;
            got[static_cast<size_t>(o.index)] = true;
            progress();
        }
    }
    // The workers are waited for only after every pipe has reached its end. Waiting earlier could
    // hang, with a worker blocked on a full pipe that nobody reads.
    for (pid_t pid : workers) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        // Catches both a worker killed by a signal and one that left with an error code, such as
        // the 3 used when its pipe could not be written.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ok = false;
    }
    std::fputc('\n', stderr);
    if (!ok || std::find(got.begin(), got.end(), false) != got.end()) {
        std::fprintf(stderr, "measure_ai: a worker process failed before playing all its fights\n");
        return std::nullopt;
    }
    return out;
}

// Takes the values by copy because it sorts them, and interpolates between the two nearest. For
// 10, 20, 30, 40 and q = 0.5 the position is 1.5, giving 20 + 10 * 0.5 = 25. The upper neighbour
// is capped at the last element for q = 1, and an empty list gives 0.
float quantile(std::vector<float> v, float q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const float at = q * static_cast<float>(v.size() - 1);
    const auto lo = static_cast<size_t>(at);
    const size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (at - static_cast<float>(lo));
}

struct Figures {
    size_t fights = 0;
    // In percent, 0 to 100, as the bands in printTargets expect.
    double winRate = 0;
    float median = 0;
};

// One line of the table: the figures of the fights `pick` selects.
Figures printLine(const char* level, const char* group, const std::vector<Fight>& fights,
                  const std::vector<Outcome>& outcomes, const std::function<bool(const Fight&)>& pick) {
    int wins = 0, timeOuts = 0, silent = 0;
    double botHits = 0, enemyHits = 0;
    long hitFrames = 0, frames = 0;
    std::vector<float> lengths;
    for (size_t i = 0; i < fights.size(); ++i) {
        if (!pick(fights[i])) continue;
        const Outcome& r = outcomes[i];
        // The comparisons add 0 or 1. A time-out is not a win, yet it still counts among the
        // fights the rate is divided by.
        wins += r.winner == Winner::Player;
        timeOuts += r.winner == Winner::TimeOut;
        silent += r.enemyHits == 0;
        botHits += r.playerHits;
        enemyHits += r.enemyHits;
        // Frames are summed over the whole group before dividing, so long fights weigh more: 10 of
        // 100 and 90 of 300 give 25%, not the 20% that averaging the two shares would.
        hitFrames += r.enemyHitFrames;
        frames += r.frames;
        lengths.push_back(kTimer - r.timeLeft);
    }
    Figures f{lengths.size(), 0, quantile(lengths, 0.5f)};
    // A group without fights prints no line. The figures returned then have fights = 0, which
    // printTargets takes as not measured.
    if (lengths.empty()) return f;
    const auto n = static_cast<double>(lengths.size());
    f.winRate = 100.0 * wins / n;
    char spread[32];
    std::snprintf(spread, sizeof spread, "%.0f-%.0f s", static_cast<double>(quantile(lengths, 0.1f)),
                  static_cast<double>(quantile(lengths, 0.9f)));
    std::printf("%-9s %-7s %6zu %5.0f%% %6.1f s %12s %9.1f %10.1f %8.1f%% %9d %8d\n", level, group, lengths.size(),
                f.winRate, static_cast<double>(f.median), spread, botHits / n, enemyHits / n,
                frames ? 100.0 * static_cast<double>(hitFrames) / static_cast<double>(frames) : 0.0, timeOuts, silent);
    return f;
}

// Relies on the enum numbering the forms from 1 in runs of three: values 1, 2, 3 give tiers 1, 2,
// 3, and value 4 starts again at tier 1.
int formTier(CharacterState s) { return (static_cast<int>(s) - 1) % 3 + 1; }

struct LevelFigures {
    Level level;
    Figures all;
    // Filled by main for HARD and EXTTREME only; it stays 0 for the easier levels, so they cannot
    // miss that target.
    int silentHardPlus = 0;
};

// The targets a tuning must meet, judged on the check sample.
void printTargets(const std::vector<LevelFigures>& figures) {
    std::vector<std::string> misses;
    // Gives nothing for a level that was not measured, so a run limited by --level skips the bands
    // and gaps that need it instead of reporting them as missed.
    auto rate = [&](Level level) -> std::optional<double> {
        for (const LevelFigures& f : figures)
            if (f.level == level && f.all.fights > 0) return f.all.winRate;
        return std::nullopt;
    };
    struct Band {
        Level level;
        double low, high;
    };
    // The bands are in percent and include both ends: a rate of exactly 55 passes for NORMAL as
    // well as for HARD.
    for (const Band& b : {Band{Level::EASY, 85, 100}, Band{Level::NORMAL, 55, 80}, Band{Level::HARD, 30, 55},
                          Band{Level::EXTTREME, 10, 35}})
        if (auto r = rate(b.level); r && (*r < b.low || *r > b.high))
            misses.push_back(std::string(typeAiName(b.level)) + " wins outside its band");
    // Each level must be at least 10 points harder for the bot than the one before. With EASY at
    // 90, NORMAL passes at 80 and misses at 81.
    for (size_t i = 1; i < std::size(kLevels); ++i) {
        auto above = rate(kLevels[i - 1]), here = rate(kLevels[i]);
        if (above && here && *here > *above - 10)
            misses.push_back(std::string(typeAiName(kLevels[i])) + " not 10 points below " +
                             std::string(typeAiName(kLevels[i - 1])));
    }
    for (const LevelFigures& f : figures) {
        if (f.level == Level::HARD && f.all.fights > 0 && (f.all.median < 40 || f.all.median > 120))
            misses.push_back("median HARD fight outside 40-120 s");
        if (f.silentHardPlus > 0)
            misses.push_back(std::string(typeAiName(f.level)) + " has fights where the enemy landed nothing");
    }
    if (misses.empty()) {
        std::printf("targets: all met\n");
        return;
    }
    std::printf("targets missed:");
    for (size_t i = 0; i < misses.size(); ++i) std::printf("%s %s", i ? ";" : "", misses[i].c_str());
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"measure_ai: the AI levels against the player bot, over fights sampled as players meet them"};
    int seeds = 4;
    int jobs = 1;
    std::string contentDir;
    std::string which = "both";
    bool list = false;
    std::vector<std::string> only;
    app.add_option("--seeds", seeds, "seeds per pairing")->check(CLI::Range(1, 100))->capture_default_str();
    app.add_option("--jobs", jobs, "worker processes playing fights at once")
        ->check(CLI::Range(1, 64))
        ->capture_default_str();
    app.add_option("--sample", which, "the sample to play: tuning, check or both")
        ->check(CLI::IsMember({"tuning", "check", "both"}))
        ->capture_default_str();
    app.add_option("--content-dir", contentDir, "folder of the authored tables (default: the build's data/)");
    app.add_flag("--fights", list, "also print one line per fight");
    app.add_option("--level", only, "measure only this level (EASY, NORMAL, HARD, EXTTREME; repeatable)")
        ->check(CLI::IsMember({"EASY", "NORMAL", "HARD", "EXTTREME"}));
    CLI11_PARSE(app, argc, argv);
    // Has to come before the first GameTables::current() below, which loads the tables from the
    // content folder.
    if (!contentDir.empty()) plat::Application::setContentPath(contentDir);
    plat::Log::setQuiet(true);
    std::shared_ptr<DataStory> story;
    try {
        // Held as a shared pointer because, with one job, play() resets the process state in this
        // very process, and the second sample is still drawn from this table afterwards.
        story = GameTables::current().storyData.shared();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "measure_ai: the game's tables are broken: %s\n", e.what());
        return 2;
    }
    std::vector<Level> levels;
    // Walks kLevels rather than the options, so the levels keep their order and one named twice is
    // measured once.
    for (Level level : kLevels)
        if (only.empty() || std::find(only.begin(), only.end(), typeAiName(level)) != only.end())
            levels.push_back(level);
    const std::vector<CharacterState> forms = playerForms();

    const auto start = std::chrono::steady_clock::now();
    int failures = 0;
    for (const Sample& sample : kSamples) {
        if (which != "both" && which != sample.name) continue;
        const std::vector<Fight> fights = sampleFights(sample, seeds, forms, *story, levels);
        // The division is exact, since every form plays the same opponents and seeds at each
        // level.
        const size_t perLevel = levels.empty() ? 0 : fights.size() / levels.size();
        // The number of opponents is worked back from the fights: 960 a level over 40 forms and 4
        // seeds gives 6. It is rounded down if some form found no opponent of a kind.
        std::printf(
            "%s sample: %zu player forms x %zu opponents (a story creep, elite and boss, %d versus heroes) x %d "
            "seeds (%llu-%llu) = %zu fights a level\n",
            sample.name, forms.size(), forms.empty() ? 0 : perLevel / forms.size() / static_cast<size_t>(seeds),
            kVersusOpponents, seeds, static_cast<unsigned long long>(sample.firstSeed),
            static_cast<unsigned long long>(sample.firstSeed + static_cast<uint64_t>(seeds) - 1), perLevel);
        // Progress goes to stderr, so stdout holds nothing but the report.
        std::fprintf(stderr, "measure_ai: %s sample, %zu fights\n", sample.name, fights.size());
        const std::optional<std::vector<Outcome>> outcomes = playAll(fights, jobs);
        if (!outcomes) return 1;
        std::printf("%-9s %-7s %6s %6s %8s %12s %9s %10s %9s %9s %8s\n", "level", "group", "fights", "wins", "median",
                    "p10-p90", "bot hits", "enemy hits", "enemy HIT", "time-outs", "no hits");
        std::vector<LevelFigures> figures;
        for (Level level : levels) {
            const std::string name(typeAiName(level));
            LevelFigures lf{level, {}, 0};
            lf.all = printLine(name.c_str(), "all", fights, *outcomes, [&](const Fight& f) { return f.ai == level; });
            // Tiers and kinds are two separate splits of the same fights. Only the figures of the
            // "all" line are kept for the targets.
            for (int tier = 1; tier <= 3; ++tier) {
                const std::string group = "Form" + std::to_string(tier);
                printLine("", group.c_str(), fights, *outcomes,
                          [&](const Fight& f) { return f.ai == level && formTier(f.player) == tier; });
            }
            for (Kind kind : kKinds)
                printLine("", kindName(kind), fights, *outcomes,
                          [&](const Fight& f) { return f.ai == level && f.opponent.kind == kind; });
            if (level == Level::HARD || level == Level::EXTTREME)
                for (size_t i = 0; i < fights.size(); ++i)
                    if (fights[i].ai == level && (*outcomes)[i].enemyHits == 0) ++lf.silentHardPlus;
            figures.push_back(lf);
        }
        printTargets(figures);
        for (size_t i = 0; i < fights.size(); ++i) {
            const Outcome& r = (*outcomes)[i];
            // Counted before the --fights test, so that unfinished fights affect the exit status
            // even when they are not listed.
            if (!r.ended) ++failures;
            if (!list) continue;
            const Fight& f = fights[i];
            // snprintf cuts a longer name to fit, which shortens the printed line and nothing
            // else.
            char opponent[64];
            if (f.opponent.storyLevel > 0)
                std::snprintf(opponent, sizeof opponent, "%s (story level %d)",
                              characterStateName(f.opponent.id).c_str(), f.opponent.storyLevel);
            else
                std::snprintf(opponent, sizeof opponent, "%s", characterStateName(f.opponent.id).c_str());
            std::printf("  %s %s vs %s seed %llu: %s after %.1f s, hits %d / %d\n",
                        std::string(typeAiName(f.ai)).c_str(), characterStateName(f.player).c_str(), opponent,
                        static_cast<unsigned long long>(f.seed), HeadlessFight::winnerName(r.winner),
                        static_cast<double>(kTimer - r.timeLeft), r.playerHits, r.enemyHits);
        }
        std::printf("\n");
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "wins: the bot's; median and p10-p90: seconds of the fight's timer used; hits: landed per fight;\n"
        "enemy HIT: share of the enemy's frames in a hit reaction; no hits: fights the enemy landed none in\n"
        "(%.1f s of wall time, %d worker process%s)\n",
        wall, jobs, jobs == 1 ? "" : "es");
    if (failures) std::fprintf(stderr, "measure_ai: %d fights ran out of frames before their end\n", failures);
    // Once the options are parsed, 0 means every fight reached its end, 1 an unfinished fight or a
    // failed worker, and 2 tables that do not load. Missed targets are only printed and leave the
    // status alone.
    return failures ? 1 : 0;
}

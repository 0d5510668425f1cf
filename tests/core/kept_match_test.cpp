#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/career/CareerFile.h"
#include "core/career/CareerPlay.h"
#include "core/career/CareerSeasons.h"
#include "core/common/TextFile.h"
#include "core/competition/CompetitionFile.h"
#include "core/competition/KeptMatch.h"
#include "core/setup/SquadFile.h"
#include "setup_support.h"
#include "shipped_squads.h"

namespace tidewick {
namespace {

using testing::ScratchDir;

using testing::ShippedSquads;

// A career four matches in, its fifth left after a few balls: the same match stands as a kept
// match of the career and, in a competition file holding the series it belongs to, of that
// competition.
struct KeptScene {
    CareerSeasons Career{{"Kept career", {6}, 2002}, 43200000};
    KeptCareerMatch Kept;

    KeptScene()
    {
        for (int i = 0; i < 4; ++i) {
            SimulateNextFixture(Career, ShippedSquads());
        }
        FixtureInPlay play(Career, *Career.NextFixture(), ShippedSquads());
        for (int ball = 0; ball < 7; ++ball) {
            play.Press();
        }
        Kept = play.Keep();
    }
    const Competition& Event() const
    {
        return Career.Events()[static_cast<std::size_t>(Kept.Event)];
    }
};

// What a load made of a file: whether the rest of it was there, the kept match, the damage told.
struct Loaded {
    bool Held = false;
    bool Kept = false;
    std::string Damage;
    std::string Rest;  // the file's own text as loaded, to compare with the file as written
};

// The two files that keep a match: how each is written with and without it, and loaded.
struct FileKind {
    const char* Kind;
    std::string (*FileName)();
    std::string (*With)(const KeptScene&);
    std::string (*Without)(const KeptScene&);
    Loaded (*Load)(const std::filesystem::path& folder);
    // Why the match is refused when it names a fixture the file does not have next.
    std::string (*NotNext)(const KeptScene&);
    // Why it is refused when its sides are the wrong way round.
    std::string (*NotItsSides)(const KeptScene&);
};

const FileKind kCareer{
    "career file",
    [] { return std::string(kCareerFileName); },
    [](const KeptScene& s) { return CareerText(s.Career, &s.Kept); },
    [](const KeptScene& s) { return CareerText(s.Career); },
    [](const std::filesystem::path& folder) {
        CareerOnDisk disk = LoadCareer(folder);
        return Loaded{disk.Held.has_value(), disk.Kept.has_value(), disk.KeptDamage,
                      disk.Held ? CareerText(*disk.Held) : std::string()};
    },
    [](const KeptScene&) { return std::string("the match kept is not the career's next fixture"); },
    [](const KeptScene& s) {
        return "the match kept is not " + s.Career.Heading(*s.Career.NextFixture());
    },
};

const FileKind kCompetition{
    "competition file",
    [] { return std::string(kCompetitionFileName); },
    [](const KeptScene& s) { return CompetitionFileText(s.Event(), &s.Kept.Checkpoint); },
    [](const KeptScene& s) { return CompetitionFileText(s.Event(), nullptr); },
    [](const std::filesystem::path& folder) {
        CompetitionOnDisk disk = LoadCompetitionFile(folder / kCompetitionFileName);
        return Loaded{disk.Held.has_value(), disk.Kept.has_value(), disk.KeptDamage,
                      disk.Held ? CompetitionFileText(*disk.Held, nullptr) : std::string()};
    },
    [](const KeptScene&) {
        return std::string("the match kept is not one of the competition's fixtures");
    },
    [](const KeptScene& s) {
        const Fixture& f =
            s.Event().Fixtures()[static_cast<std::size_t>(s.Kept.Checkpoint.Fixture)];
        return "the match kept is not the fixture " + f.Stage + " still to be played";
    },
};

// The number a player's editor gives the line that holds byte `at`.
int LineOf(const std::string& bytes, std::size_t at)
{
    return 1 + static_cast<int>(std::count(bytes.begin(),
                                           bytes.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// A line of the kept match, found from the end so that it is the match's and never the file's
// own, replaced with `by`; the reason the load must give, worked out from where it stands.
struct Damage {
    const char* What;
    std::string Line;  // the start of the line replaced
    std::string By;
    // The reason given, from the damaged file and the line's place in it.
    std::function<std::string(const FileKind&, const KeptScene&, int line)> Reason;
};

std::string AtLine(int line, const std::string& what)
{
    return "line " + std::to_string(line) + ": " + what;
}

const std::vector<Damage>& Damages()
{
    static const std::vector<Damage> damages{
        {"a heading that is not a kept match's", "Tidewick 2002 match in play",
         "Tidewick 2002 match at play",
         [](const FileKind&, const KeptScene&, int line) {
             return AtLine(line, "this is not a match in play");
         }},
        {"a value that is no number", "match-home ", "match-home x",
         [](const FileKind&, const KeptScene&, int line) {
             return AtLine(line, "'x' is not a number from 0 to 1");
         }},
        {"a fixture the file does not have", "fixture ", "fixture 999",
         [](const FileKind& kind, const KeptScene& s, int) { return kind.NotNext(s); }},
        {"the sides the wrong way round", "match-home ", "match-home 1",
         [](const FileKind& kind, const KeptScene& s, int) { return kind.NotItsSides(s); }},
    };
    return damages;
}

TEST(KeptMatch, IsWrittenAfterTheFilesOwnTextAndReadBackAsItWas)
{
    ScratchDir dir;
    const KeptScene scene;
    EXPECT_EQ(KeptMatchText(scene.Kept.Checkpoint), CheckpointText(scene.Kept.Checkpoint));
    EXPECT_EQ(KeptMatchText(scene.Kept.Checkpoint, "kept 3 100 7"),
              "kept 3 100 7\r\n" + CheckpointText(scene.Kept.Checkpoint));
    for (const FileKind* kind : {&kCareer, &kCompetition}) {
        SCOPED_TRACE(kind->Kind);
        dir.Write(kind->FileName(), kind->With(scene));
        const Loaded loaded = kind->Load(dir.Path());
        EXPECT_TRUE(loaded.Held && loaded.Kept) << loaded.Damage;
        EXPECT_EQ(loaded.Damage, "");
        EXPECT_EQ(ReadFileBytes(dir.Path() / kind->FileName()), kind->With(scene));
        std::filesystem::remove(dir.Path() / kind->FileName());
    }
}

TEST(KeptMatch, ADamagedKeptMatchIsRefusedNamingTheFileAndTheRestLoads)
{
    const KeptScene scene;
    ASSERT_EQ(scene.Kept.Checkpoint.MatchHome, kHome);
    for (const FileKind* kind : {&kCareer, &kCompetition}) {
        for (const Damage& damage : Damages()) {
            SCOPED_TRACE(std::string(kind->Kind) + ": " + damage.What);
            ScratchDir dir;
            std::string bytes = kind->With(scene);
            const std::size_t at = bytes.rfind("\n" + damage.Line) + 1;
            ASSERT_GE(at, kind->Without(scene).size());
            bytes.replace(at, bytes.find('\r', at) - at, damage.By);
            dir.Write(kind->FileName(), bytes);
            const std::filesystem::path file = dir.Path() / kind->FileName();

            const Loaded loaded = kind->Load(dir.Path());
            EXPECT_TRUE(loaded.Held);
            EXPECT_FALSE(loaded.Kept);
            EXPECT_EQ(loaded.Damage, "The match kept in the " + std::string(kind->Kind) + " " +
                                         file.string() + " cannot be resumed (" +
                                         damage.Reason(*kind, scene, LineOf(bytes, at)) +
                                         "); the file is kept as " + file.string() +
                                         ".bak and the match is to be played again from its start");
            EXPECT_EQ(loaded.Rest, kind->Without(scene));
            EXPECT_EQ(ReadFileBytes(file), kind->Without(scene));
            EXPECT_EQ(ReadFileBytes(dir.Path() / (kind->FileName() + ".bak")), bytes);
        }
    }
}

// A match cut short (a disk that filled as it was written) is as damaged as a wrong one.
TEST(KeptMatch, AKeptMatchCutShortCostsOnlyItself)
{
    const KeptScene scene;
    for (const FileKind* kind : {&kCareer, &kCompetition}) {
        SCOPED_TRACE(kind->Kind);
        ScratchDir dir;
        std::string bytes = kind->With(scene);
        bytes.resize(bytes.size() - 40);
        dir.Write(kind->FileName(), bytes);
        const Loaded loaded = kind->Load(dir.Path());
        EXPECT_TRUE(loaded.Held);
        EXPECT_FALSE(loaded.Kept);
        EXPECT_NE(loaded.Damage.find("cannot be resumed (line "), std::string::npos)
            << loaded.Damage;
        EXPECT_EQ(ReadFileBytes(dir.Path() / kind->FileName()), kind->Without(scene));
    }
}

// The lines before a kept match are the file's: its own text, the career's "kept" line and the
// history lines a competition still owes are all counted.
TEST(KeptMatch, AnErrorNamesTheLineItHasInTheFile)
{
    const KeptScene scene;
    {
        ScratchDir dir;
        std::string bytes = CareerText(scene.Career, &scene.Kept);
        const std::size_t at = bytes.rfind("\nkept ") + 1;
        const int line = LineOf(bytes, at);
        bytes.replace(at, bytes.find('\r', at) - at, "kept x 0 0");
        dir.Write(std::string(kCareerFileName), bytes);
        const std::string damage = kCareer.Load(dir.Path()).Damage;
        EXPECT_NE(damage.find("(line " + std::to_string(line) +
                              ": 'x' is not a number from 0 to "
                              "100)"),
                  std::string::npos)
            << damage;
    }
    {
        ScratchDir dir;
        const PendingHistory owed{"TW1\tone\r\n", "TW1\ttwo\r\n"};
        std::string bytes = CompetitionFileText(scene.Event(), &scene.Kept.Checkpoint, owed);
        const std::size_t at = bytes.rfind("\nmatch-home ") + 1;
        const int line = LineOf(bytes, at);
        bytes.replace(at, bytes.find('\r', at) - at, "match-home x");
        dir.Write(std::string(kCompetitionFileName), bytes);
        const CompetitionOnDisk disk = LoadCompetitionFile(dir.Path() / kCompetitionFileName);
        EXPECT_NE(disk.KeptDamage.find("(" + AtLine(line, "'x' is not a number from 0 to 1") + ")"),
                  std::string::npos)
            << disk.KeptDamage;
        // What the history is owed is not lost with the match.
        EXPECT_EQ(disk.Pending, owed);
        EXPECT_EQ(ReadFileBytes(dir.Path() / kCompetitionFileName),
                  CompetitionFileText(scene.Event(), nullptr, owed));
    }
}

}  // namespace
}  // namespace tidewick

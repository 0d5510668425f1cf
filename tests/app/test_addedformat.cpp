// A format made in the tests alone, added beside the game's own: the competition window lists
// it, starts it from its controls, plays it to a champion by Next Round, and its file is taken up
// again by the next keeper of the folder. Nothing in the game knows of it.

#include <QtTest>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>

#include "../support/ToyFormat.h"
#include "app/competition/CompetitionWindow.h"
#include "core/common/Random.h"
#include "core/engine/Match.h"
#include "core/session/CompetitionKeeper.h"
#include "core/setup/FixedLists.h"
#include "core/setup/TossState.h"
#include "gui/access/Accessibility.h"

using namespace tidewick;

class TestAddedFormat : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        const QDir squads(QStringLiteral(TIDEWICK_SQUAD_DIR));
        for (const QString& name : squads.entryList({QStringLiteral("*.txt")})) {
            QVERIFY(QFile::copy(squads.filePath(name), QDir(folder_->path()).filePath(name)));
        }
    }
    void cleanup() { folder_.reset(); }

    void IsPlayedToItsChampionFromTheWindow()
    {
        const AddedFormat added(toyformat::TriNationsFormat());
        const std::filesystem::path path = folder_->path().toStdString();
        ScriptedClock clock(36000012);
        Random rng(clock);
        Match match;
        TossState toss;
        CompetitionKeeper competitions(path);
        competitions.Load();
        CompetitionWindow window(competitions, clock, match, rng, toss);

        auto* format = Find<QComboBox>(window, "CompFormat");
        QCOMPARE(format->count(), 5);
        QCOMPARE(format->itemText(4), QStringLiteral("Tri-Nations"));
        // A screen reader hears it among the formats the list offers.
        DescribeWindow(&window, {});
        QCOMPARE(format->accessibleDescription(),
                 QStringLiteral("World Cup, League, Knock-out Cup, Series or Tri-Nations"));
        format->setCurrentIndex(4);
        // Its options are the declaration's: no legs, no series length, sides to tick.
        QVERIFY(!Find<QComboBox>(window, "CompLegs")->isEnabled());
        QVERIFY(!Find<QComboBox>(window, "CompBestOf")->isEnabled());
        auto* sides = Find<QListWidget>(window, "CompSides");
        QVERIFY(sides->isEnabled());
        for (int row = 0; row < sides->count(); ++row) {
            const bool ticked = row == 3 || row == 7 || row == 12;
            sides->item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
        }
        Find<QComboBox>(window, "CompPlayers")->setCurrentIndex(0);
        Click(window, "CompStart");
        QVERIFY(competitions.Current().has_value());
        QCOMPARE(&competitions.Current()->Format(), &toyformat::TriNationsFormat());
        QVERIFY(Find<QPlainTextEdit>(window, "CompTable")
                    ->toPlainText()
                    .startsWith(QStringLiteral("Tri-Nations\n")));

        const auto next = [&window] { return Find<QLabel>(window, "CompNext")->text(); };
        for (int round = 0; round < 10 && !next().startsWith(QStringLiteral("Champion")); ++round) {
            Click(window, "CompNextRound");
        }
        const std::optional<int> champion = competitions.Current()->Champion();
        QVERIFY(champion.has_value());
        const QString name = QString::fromStdString(std::string(TeamList[*champion]));
        QCOMPARE(next(), QStringLiteral("Champion: ") + name);
        QCOMPARE(Find<QLabel>(window, "CompStatus")->text(),
                 name + QStringLiteral(" win the Tri-Nations."));
        // The final is between the table's top two and is listed with its result.
        const Fixture& final = competitions.Current()->Fixtures().back();
        QCOMPARE(final.Stage, std::string("Final"));
        QVERIFY(final.Teams[0] == *champion || final.Teams[1] == *champion);
        QVERIFY(Find<QPlainTextEdit>(window, "CompFixtures")
                    ->toPlainText()
                    .contains(QStringLiteral("Final: ")));

        // The next game on the folder takes it up from its file, finished, with its champion.
        CompetitionKeeper again(path);
        QCOMPARE(QString::fromStdString(again.Load()), QString());
        QVERIFY(again.Current().has_value());
        QCOMPARE(again.Current()->Setup().Format, &toyformat::TriNationsFormat());
        QVERIFY(again.Current()->Finished());
        QCOMPARE(again.Current()->Champion(), champion);
    }

private:
    template <typename T>
    static T* Find(QWidget& window, const char* name)
    {
        T* found = window.findChild<T*>(QString::fromLatin1(name));
        if (found == nullptr) {
            qFatal("no %s", name);
        }
        return found;
    }
    static void Click(QWidget& window, const char* name)
    {
        auto* button = Find<QPushButton>(window, name);
        QVERIFY2(button->isEnabled(), name);
        button->click();
    }

    std::unique_ptr<QTemporaryDir> folder_;
};

QTEST_MAIN(TestAddedFormat)
#include "test_addedformat.moc"

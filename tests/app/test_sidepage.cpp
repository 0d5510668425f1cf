// A side's page over a long history: the read goes off the interface thread, the page says how
// far it has gone, and a change of side or a close in the middle of it is clean. The read is held
// where it starts, on the history's lock, which the test takes as an append would: whatever the
// machine's load, the page is caught reading, and nothing is decided by waiting a fixed time.

#include <QtTest>

#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/records/SideReading.h"
#include "app/records/SideStatsWindow.h"
#include "core/common/FileLock.h"
#include "core/history/MatchHistory.h"
#include "match_record_support.h"
#include "support/ScriptedPrompter.h"

namespace {

constexpr int kAustralia = 0;
constexpr int kEngland = 4;
// Some 2 megabytes of history: far beyond what the page reads at once.
constexpr int kMatches = 6000;

// England bat first and make 100/5 in 70 balls; Australia are all out for 60 in 50: England won
// by 40 runs, every batsman of theirs 20 off 14, every one of Australia's 12 off 10.
tidewick::MatchRecord EnglandBeatAustralia()
{
    return recordtest::HomeWinsBy40Runs("England", "Australia", "2027-01-01 10:00");
}

QString Cell(QWidget* page, const char* table, int row, int column)
{
    const auto* found = page->findChild<QTableWidget*>(QLatin1String(table));
    const QTableWidgetItem* item = found != nullptr ? found->item(row, column) : nullptr;
    return item != nullptr ? item->text() : QString();
}

// The line the page last gave the screen reader.
QString Announced(QWidget* page)
{
    const QWidget* region = page->findChild<QWidget*>(QStringLiteral("Announcement"));
    return region != nullptr ? region->accessibleName() : QString();
}

}  // namespace

class SidePageTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        folder_.emplace();
        QVERIFY(folder_->isValid());
        file_ = tidewick::HistoryFileIn(folder_->path().toStdString());
        const std::string line = tidewick::FormatRecord(EnglandBeatAustralia());
        std::ofstream out(file_, std::ios::binary);
        for (int match = 0; match < kMatches; ++match) {
            out << line;
        }
        out.close();
        QVERIFY(std::filesystem::file_size(file_) > (1u << 20));
        folderPath_ = folder_->path().toStdString();
        page_ = std::make_unique<tidewick::SideStatsWindow>(folderPath_);
    }

    void cleanup()
    {
        lock_.reset();
        page_.reset();
        folder_.reset();
    }

    // The page says it is reading, in words and to the screen reader, and fills in once the read
    // is done: ShowSide returned while the history was locked, which a read on this thread could
    // not have done.
    void ALongHistoryIsReadOffTheInterfaceThread()
    {
        QSignalSpy shown(page_.get(), &tidewick::SideStatsWindow::figuresShown);
        auto* progress = page_->findChild<QProgressBar*>(QStringLiteral("HistoryProgress"));
        QVERIFY(progress != nullptr);
        QSignalSpy rising(progress, &QProgressBar::valueChanged);
        HoldTheHistory();
        page_->ShowSide(kEngland);
        page_->show();
        QVERIFY(QTest::qWaitForWindowExposed(page_.get()));
        QVERIFY(IsReading());
        QCOMPARE(page_->findChild<QLabel*>(QStringLiteral("ReadingHistory"))->text(),
                 QStringLiteral("Reading the match history..."));
        QCOMPARE(progress->value(), 0);
        QVERIFY(!page_->findChild<QLabel*>(QStringLiteral("HistoryNote"))->isVisible());
        QCOMPARE(Announced(page_.get()),
                 QStringLiteral("Reading the match history for England's statistics..."));
        QCoreApplication::processEvents();
        QCOMPARE(shown.count(), 0);

        lock_.reset();
        QVERIFY(shown.wait(10000));
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.at(0).at(0).toInt(), kEngland);
        QVERIFY(!IsReading());
        ExpectEngland();
        QCOMPARE(Announced(page_.get()), QStringLiteral("England's statistics are ready"));
        // The bar rose to the whole file before the page went back to its figures.
        int most = -1;
        for (int i = 0; i + 1 < rising.count(); ++i) {
            const int value = rising.at(i).at(0).toInt();
            QVERIFY(value >= most);
            most = value;
        }
        QCOMPARE(most, 1000);
    }

    // Another side asked for while the first is read: the first read is called off and the page
    // shows the side asked for last, its own figures, once.
    void ASideChangedMidReadShowsTheNewSidesFigures()
    {
        QSignalSpy shown(page_.get(), &tidewick::SideStatsWindow::figuresShown);
        HoldTheHistory();
        page_->ShowSide(kEngland);
        page_->show();
        QVERIFY(IsReading());
        page_->ShowSide(kAustralia);
        QVERIFY(IsReading());
        QCOMPARE(page_->windowTitle(), QStringLiteral("Tidewick 2002 - Australia Statistics"));
        lock_.reset();
        QVERIFY(shown.wait(10000));
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.at(0).at(0).toInt(), kAustralia);
        // Australia lost every match; A1 made 12 in each.
        const QStringList played = {QString::number(kMatches), "0", QString::number(kMatches), "0"};
        for (int column = 0; column < 4; ++column) {
            QCOMPARE(Cell(page_.get(), "WinLossTable", 0, column), played[column]);
        }
        QCOMPARE(Cell(page_.get(), "CareerTable", 0, 0), QStringLiteral("A1"));
        QCOMPARE(Cell(page_.get(), "CareerTable", 0, 3), QString::number(12 * kMatches));
        QCOMPARE(Cell(page_.get(), "LastResults", 0, 5), QStringLiteral("Lost by 40 runs"));

        // England again: the read called off kept nothing, so England is read from the start.
        page_->ShowSide(kEngland);
        QVERIFY(shown.wait(10000));
        QCOMPARE(shown.count(), 2);
        ExpectEngland();
    }

    // Closing the page mid-read calls the read off: its thread ends and nothing is shown after.
    void ClosingMidReadCallsTheReadOff()
    {
        QSignalSpy shown(page_.get(), &tidewick::SideStatsWindow::figuresShown);
        auto* reading = page_->findChild<tidewick::SideReading*>();
        QVERIFY(reading != nullptr);
        HoldTheHistory();
        page_->ShowSide(kEngland);
        page_->show();
        QVERIFY(QTest::qWaitForWindowExposed(page_.get()));
        QVERIFY(IsReading());
        QTest::keyClick(page_.get(), Qt::Key_Escape);
        QVERIFY(!page_->isVisible());
        lock_.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!reading->Busy(), 10000);
        QCoreApplication::processEvents();
        QCOMPARE(shown.count(), 0);
    }

    // The window destroyed mid-read, as at the game's end, waits for the read's thread, which
    // stops at once: nothing is left running and nothing reaches the window after.
    void DestroyingThePageMidReadIsClean()
    {
        QSignalSpy shown(page_.get(), &tidewick::SideStatsWindow::figuresShown);
        HoldTheHistory();
        page_->ShowSide(kEngland);
        page_->show();
        QVERIFY(IsReading());
        lock_.reset();
        page_.reset();
        QCoreApplication::processEvents();
        QCOMPARE(shown.count(), 0);
    }

    // Closed mid-read and shown again, the page takes its read up afresh and finishes it.
    void APageClosedMidReadAndShownAgainFinishesItsRead()
    {
        QSignalSpy shown(page_.get(), &tidewick::SideStatsWindow::figuresShown);
        HoldTheHistory();
        page_->ShowSide(kEngland);
        page_->show();
        page_->close();
        page_->show();
        QVERIFY(IsReading());
        lock_.reset();
        QVERIFY(shown.wait(10000));
        QCOMPARE(shown.count(), 1);
        ExpectEngland();
    }

    // A history that cannot be read when its turn comes is reported in the error box, naming the
    // file, and the page stops saying it is reading.
    void AHistoryThatFailsMidReadIsReported()
    {
        tidewick::testing::ScriptedPrompter prompts;
        prompts.Press(QStringLiteral("ErrorBox"), QMessageBox::Ok);
        HoldTheHistory();
        page_->ShowSide(kEngland);
        page_->show();
        QVERIFY(IsReading());
        std::filesystem::remove(file_);
        std::filesystem::create_directory(file_);
        lock_.reset();
        QTRY_VERIFY_WITH_TIMEOUT(prompts.Done(), 10000);
        QVERIFY(prompts.TextOf(QStringLiteral("ErrorBox"))
                    .contains(QString::fromStdString(file_.string())));
        QVERIFY(!IsReading());
    }

private:
    // Takes the history's lock as a game appending a match does.
    void HoldTheHistory() { lock_.emplace(tidewick::LockFileOf(file_)); }

    bool IsReading() const
    {
        const auto* row = page_->findChild<QWidget*>(QStringLiteral("ReadingRow"));
        const auto* table = page_->findChild<QTableWidget*>(QStringLiteral("WinLossTable"));
        return row != nullptr && !row->isHidden() && !table->isEnabled();
    }

    // England won every match; each of E1 to E5 made 20 in each.
    void ExpectEngland()
    {
        const QStringList played = {QString::number(kMatches), QString::number(kMatches), "0", "0"};
        for (int column = 0; column < 4; ++column) {
            QCOMPARE(Cell(page_.get(), "WinLossTable", 0, column), played[column]);
            QCOMPARE(Cell(page_.get(), "WinLossTable", 1, column), played[column]);
        }
        QVERIFY(Cell(page_.get(), "BestTable", 0, 0).startsWith(QStringLiteral("100/5")));
        QCOMPARE(Cell(page_.get(), "CareerTable", 0, 0), QStringLiteral("E1"));
        QCOMPARE(Cell(page_.get(), "CareerTable", 0, 1), QString::number(kMatches));
        QCOMPARE(Cell(page_.get(), "CareerTable", 0, 3), QString::number(20 * kMatches));
        QCOMPARE(page_->findChild<QTableWidget*>(QStringLiteral("LastResults"))->rowCount(), 10);
        QCOMPARE(Cell(page_.get(), "LastResults", 0, 5), QStringLiteral("Won by 40 runs"));
    }

    std::optional<QTemporaryDir> folder_;
    std::filesystem::path folderPath_;
    std::filesystem::path file_;
    std::optional<tidewick::FileLock> lock_;
    std::unique_ptr<tidewick::SideStatsWindow> page_;
};

QTEST_MAIN(SidePageTest)
#include "test_sidepage.moc"

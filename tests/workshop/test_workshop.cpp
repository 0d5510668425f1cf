// The squad workshop driven as a player drives it: sides picked in the list, fields typed into,
// the buttons pressed, the questions and error boxes answered.

#include <QtTest>

#include <QApplication>
#include <QColorDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <cerrno>
#include <map>
#include <memory>

#include "../core/failing_sink.h"
#include "gui/guide/GuideWindow.h"
#include "support/RealDialogs.h"
#include "support/ScriptedPrompter.h"
#include "workshop/SquadEditor.h"
#include "workshop/WorkshopWindow.h"

namespace {

const QString kShipped = QStringLiteral(TIDEWICK_SQUAD_DIR);

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

struct SimFigures {
    qint64 Innings = 0, Runs = 0, Outs = 0, Balls = 0, Bowled = 0, Conceded = 0, Wickets = 0;
};

QString TwoDecimals(qint64 part, qint64 whole, double scale)
{
    return whole == 0 ? QStringLiteral("-")
                      : QString::asprintf("%.2f", scale * double(part) / double(whole));
}

}  // namespace

class WorkshopTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyShippedSideSavesBackByteForByte();
    void anEditKeepsTheLinesAfterTheTwentySecond();
    void badFieldsShowTheGamesErrorAndDisableSave_data();
    void badFieldsShowTheGamesErrorAndDisableSave();
    void warningsShowAndSaveStillWorks();
    void aFailedSaveLeavesTheOldFile();
    void itsErrorsShowInTheGamesErrorBox();
    void unsavedChangesAreAskedAbout();
    void saveInTheQuestionSaysWhyAnInvalidSideIsNotSaved();
    void theListAndTheTrialShowTheSideInTheEditor();
    void restoreShippedPutsBackTheFileThatCameWithTheGame();
    void aColourPickedIsWrittenAsANumber();
    void theColourDialogPicksAColour();
    void ratingsAndNamesBeyondWhatTheGameShowsWarnOnce();
    void testThisSideEqualsTheSimulatorsFigures();
    void cancelStopsTheTrialPromptlyAndTheWindowStaysLive();
    void f1OpensTheGuideAtTheSquadFilesPage();

private:
    QString FileOf(const QString& name) const { return dir_->filePath(name); }
    template <typename T>
    T* Find(const QString& name) const
    {
        T* widget = window_->findChild<T*>(name);
        if (widget == nullptr) {
            qFatal("no control named %s", qPrintable(name));
        }
        return widget;
    }
    void Type(const QString& field, const QString& text) const
    {
        auto* edit = Find<QLineEdit>(field);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        // Letters beyond ASCII come as an input method would commit them.
        QInputMethodEvent typed;
        typed.setCommitString(text);
        QApplication::sendEvent(edit, &typed);
    }
    void Choose(int team) const { Find<QListWidget>("SideList")->setCurrentRow(team); }
    void Click(const QString& button) const
    {
        QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton);
    }
    QString Note(const QString& name) const { return Find<QLabel>(name)->text(); }

    // The notes that show, each with the note's name.
    QStringList ShownNotes() const
    {
        QStringList shown;
        for (const QLabel* note : window_->findChildren<QLabel*>()) {
            if (note->objectName().contains("Note") && note->isVisibleTo(window_.get())) {
                shown << note->objectName() + ": " + note->text();
            }
        }
        return shown;
    }

    // The texts of the questions asked since `from`.
    QStringList AskedSince(std::size_t from) const
    {
        QStringList texts;
        for (std::size_t n = from; n < prompts_->Asked().size(); ++n) {
            texts << prompts_->Asked()[n].Text;
        }
        return texts;
    }

    std::unique_ptr<tidewick::testing::ScriptedPrompter> prompts_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<tidewick::workshop::WorkshopWindow> window_;
};

void WorkshopTest::init()
{
    prompts_ = std::make_unique<tidewick::testing::ScriptedPrompter>();
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    for (const QString& name : QDir(kShipped).entryList({"*.txt"})) {
        QVERIFY(QFile::copy(kShipped + "/" + name, FileOf(name)));
    }
    // A shipped side the player never touches stands apart from one in the player's folder.
    window_ = std::make_unique<tidewick::workshop::WorkshopWindow>(dir_->path().toStdString(),
                                                                   kShipped.toStdString());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void WorkshopTest::cleanup()
{
    window_.reset();
    dir_.reset();
    prompts_.reset();
}

void WorkshopTest::everyShippedSideSavesBackByteForByte()
{
    auto* list = Find<QListWidget>("SideList");
    QCOMPARE(list->count(), 20);
    for (int team = 0; team < list->count(); ++team) {
        Choose(team);
        // The game's own sides are the measure of the notes: none of them earns one.
        QCOMPARE(ShownNotes(), QStringList());
        QVERIFY(Find<QPushButton>("SaveButton")->isEnabled());
        Click("SaveButton");
    }
    QCOMPARE(AskedSince(0), QStringList());
    for (const QString& name : QDir(kShipped).entryList({"*.txt"})) {
        QCOMPARE(ReadAll(FileOf(name)), ReadAll(kShipped + "/" + name));
    }
}

void WorkshopTest::anEditKeepsTheLinesAfterTheTwentySecond()
{
    const QByteArray shipped = ReadAll(FileOf("Canada.txt"));
    WriteAll(FileOf("Canada.txt"), shipped + "My notes\r\n\x1a");
    Choose(2);
    Type("FullNameEdit3", "Ada Lovelace");
    Click("SaveButton");
    QList<QByteArray> lines = shipped.split('\n');
    lines[2] = "Ada Lovelace\r";
    QCOMPARE(ReadAll(FileOf("Canada.txt")), lines.join('\n') + "My notes\r\n\x1a");
    QVERIFY(!window_->windowTitle().endsWith('*'));
}

void WorkshopTest::badFieldsShowTheGamesErrorAndDisableSave_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("good");
    const QString notANumber =
        QStringLiteral(" is not a number: write a rating such as 12 or 15.5");
    const QString noColour = QStringLiteral(
        "' is no colour the game knows: write a name such as clNavy or a number such as $800000");
    QTest::newRow("two points") << "BatRatingEdit1"
                                << "BatRatingNote1"
                                << "1.5.2"
                                << "Batting: '1.5.2'" + notANumber << "12";
    QTest::newRow("empty") << "BowlRatingEdit4"
                           << "BowlRatingNote4"
                           << ""
                           << "Bowling: A rating is needed here, such as 12 or 15.5"
                           << "1.75e1";
    QTest::newRow("too large") << "BatRatingEdit5"
                               << "BatRatingNote5"
                               << "1e400"
                               << "Batting: '1e400' is too large a number for the game"
                               << "1.2e1";
    QTest::newRow("unknown name") << "TextColourEdit"
                                  << "TextColourNote"
                                  << "clPink"
                                  << "'clPink" + noColour << "clwhite";
    QTest::newRow("beyond colours") << "BackColourEdit"
                                    << "BackColourNote"
                                    << "$1000000"
                                    << "'$1000000' is no colour: plain colours run from 0 to "
                                       "$FFFFFF"
                                    << "$100000";
    QTest::newRow("not Latin-1") << "ShortNameEdit2"
                                 << "ShortNameNote2" << QString::fromUtf8("\u017bak")
                                 << "Short name: Squad files hold Latin-1 letters only"
                                 << QString::fromUtf8("\u00c5se");
}

void WorkshopTest::badFieldsShowTheGamesErrorAndDisableSave()
{
    QFETCH(QString, field);
    QFETCH(QString, note);
    QFETCH(QString, text);
    QFETCH(QString, error);
    QFETCH(QString, good);
    const QByteArray before = ReadAll(FileOf("Australia.txt"));
    Type(field, text);
    QCOMPARE(Note(note), error);
    QVERIFY(Find<QLabel>(note)->isVisibleTo(window_.get()));
    QVERIFY(!Find<QPushButton>("SaveButton")->isEnabled());
    QVERIFY(!Find<QPushButton>("TestButton")->isEnabled());  // nor can it be played
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::AltModifier);
    QCOMPARE(ReadAll(FileOf("Australia.txt")), before);

    Type(field, good);
    QCOMPARE(Note(note), QString());
    QVERIFY(Find<QPushButton>("SaveButton")->isEnabled());
    QVERIFY(Find<QPushButton>("TestButton")->isEnabled());
    Click("SaveButton");
    QVERIFY(ReadAll(FileOf("Australia.txt")).contains("\r\n" + good.toLatin1() + "\r\n"));
}

void WorkshopTest::warningsShowAndSaveStillWorks()
{
    Choose(4);  // England
    const QString fourth = Find<QLineEdit>("ShortNameEdit4")->text();
    Type("ShortNameEdit2", fourth);
    QCOMPARE(Note("ShortNameNote2"), QStringLiteral("Short name: Same short name as player 4"));
    QCOMPARE(Note("ShortNameNote4"), QStringLiteral("Short name: Same short name as player 2"));
    Type("TextColourEdit", "clYellow");
    Type("BackColourEdit", "clWhite");
    // Said once, under the pair of colours.
    const QString contrast =
        QStringLiteral("Text and background too alike to read: contrast 1.0:1, below 3:1");
    QCOMPARE(ShownNotes(), QStringList({"ShortNameNote2: Short name: Same short name as player 4",
                                        "ShortNameNote4: Short name: Same short name as player 2",
                                        "BackColourNote: " + contrast}));
    QVERIFY(Find<QPushButton>("SaveButton")->isEnabled());
    Click("SaveButton");
    const QList<QByteArray> lines = ReadAll(FileOf("England.txt")).split('\n');
    QCOMPARE(lines[6], fourth.toLatin1() + "\r");
    QCOMPARE(lines[20], QByteArray("clYellow\r"));
    QCOMPARE(lines[21], QByteArray("clWhite\r"));
}

void WorkshopTest::aFailedSaveLeavesTheOldFile()
{
    const QByteArray before = ReadAll(FileOf("Australia.txt"));
    tidewick::FailingSink disk(40, ENOSPC);
    window_->SetSaveSink(&disk);
    Type("FullNameEdit1", "Somebody Else");
    prompts_->Press("ErrorBox", QMessageBox::Cancel);
    Click("SaveButton");
    QVERIFY(prompts_->Done());
    // The box names the file that stayed as it was, and offers Retry.
    QCOMPARE(prompts_->Asked().back().Buttons, QMessageBox::Retry | QMessageBox::Cancel);
    QCOMPARE(prompts_->TextOf("ErrorBox"),
             QStringLiteral("%1 was not saved: Disk full.").arg(FileOf("Australia.txt")));
    QCOMPARE(ReadAll(FileOf("Australia.txt")), before);
    // The twenty squads and the lock the save was made under: no temporary file is left.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden).size(), 21);
    QVERIFY(QFile::exists(FileOf("Australia.txt.lock")));
    // The edit is still there to save once the disk has room.
    QCOMPARE(Find<QLineEdit>("FullNameEdit1")->text(), QStringLiteral("Somebody Else"));
    QVERIFY(window_->windowTitle().endsWith('*'));
    // Retry, once the player has made room, saves the edit.
    prompts_->Press("ErrorBox", QMessageBox::Retry, [this] { window_->SetSaveSink(nullptr); });
    Click("SaveButton");
    QVERIFY(prompts_->Done());
    QVERIFY(ReadAll(FileOf("Australia.txt")).startsWith("Somebody Else\r\n"));
    QVERIFY(!window_->windowTitle().endsWith('*'));
}

// One box for errors in both programs: the game's title, its name for tests, and a line a screen
// reader announces.
void WorkshopTest::itsErrorsShowInTheGamesErrorBox()
{
    tidewick::FailingSink disk(40, ENOSPC);
    window_->SetSaveSink(&disk);
    Type("FullNameEdit1", "Somebody Else");
    QString name;
    QString title;
    bool announced = false;
    tidewick::testing::RealDialogs real;
    real.Then([&](QDialog& box) {
        name = box.objectName();
        title = box.windowTitle();
        announced = box.findChild<QWidget*>(QStringLiteral("Announcement")) != nullptr;
        box.accept();
    });
    Click("SaveButton");
    window_->SetSaveSink(nullptr);
    QVERIFY(real.Done());
    QCOMPARE(name, QStringLiteral("ErrorBox"));
    QCOMPARE(title, QStringLiteral("Tidewick 2002"));
    QVERIFY(announced);
}

void WorkshopTest::unsavedChangesAreAskedAbout()
{
    auto* list = Find<QListWidget>("SideList");
    const QByteArray before = ReadAll(FileOf("Australia.txt"));
    Type("BatRatingEdit2", "99");
    const QString question = QStringLiteral("Save the changes to %1 before going on?");

    // Cancel: the side stays chosen and the edit stays, also when the window is closed.
    prompts_->Press("WorkshopQuestion", QMessageBox::Cancel)
        .Press("WorkshopQuestion", QMessageBox::Cancel);
    Choose(1);
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(Find<QLineEdit>("BatRatingEdit2")->text(), QStringLiteral("99"));
    QVERIFY(!window_->close());
    QVERIFY(window_->isVisible());
    QVERIFY(prompts_->Done());
    QCOMPARE(AskedSince(0), QStringList({question.arg("Australia"), question.arg("Australia")}));
    const tidewick::testing::AskedQuestion& asked = prompts_->Asked().front();
    QCOMPARE(asked.Buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    QCOMPARE(asked.Default, QMessageBox::Save);
    QCOMPARE(asked.Escape, QMessageBox::Cancel);

    // Discard: on to the next side, the file untouched.
    prompts_->Press("WorkshopQuestion", QMessageBox::Discard);
    Choose(1);
    QVERIFY(prompts_->Done());
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(ReadAll(FileOf("Australia.txt")), before);
    QCOMPARE(prompts_->Asked().size(), std::size_t{3});

    // Save: written before moving on; no question when nothing was edited.
    prompts_->Press("WorkshopQuestion", QMessageBox::Save);
    Type("BowlRatingEdit3", "3.25");
    Choose(2);
    QCOMPARE(ReadAll(FileOf("Bangladesh.txt")).split('\n')[17], QByteArray("3.25\r"));
    Choose(3);
    QVERIFY(prompts_->Done());
    QCOMPARE(AskedSince(3), QStringList({question.arg("Bangladesh")}));

    // Enter takes the safe answer in the real box: the edit is saved, not lost.
    Type("FullNameEdit1", "Dan Dare");
    tidewick::testing::RealDialogs real;
    real.Then([](QDialog& box) { QTest::keyClick(&box, Qt::Key_Return); });
    QVERIFY(window_->close());
    QVERIFY(real.Done());
    QVERIFY(ReadAll(FileOf("Denmark.txt")).startsWith("Dan Dare\r\n"));
}

// The question is the window's own message box, answered here as a player would answer it: on a
// side that differs from the shipped one and on one that does not, where nothing is asked.
// Save in "Save the changes?" with a rating the game cannot read: nothing is written, the error
// box says which file and why, and the side stays in the editor and the list.
void WorkshopTest::saveInTheQuestionSaysWhyAnInvalidSideIsNotSaved()
{
    auto* list = Find<QListWidget>("SideList");
    const QByteArray before = ReadAll(FileOf("Australia.txt"));
    Type("BatRatingEdit1", "1.5.2");
    prompts_->Press("WorkshopQuestion", QMessageBox::Save).Press("ErrorBox", QMessageBox::Ok);
    Choose(1);
    QVERIFY(prompts_->Done());
    QCOMPARE(ReadAll(FileOf("Australia.txt")), before);
    QCOMPARE(prompts_->TextOf("ErrorBox"),
             QString::fromStdString(
                 (std::filesystem::path(dir_->path().toStdString()) / "Australia.txt").string()) +
                 QStringLiteral(" was not saved: Batting: '1.5.2' is not a number: write a "
                                "rating such as 12 or 15.5."));
    QCoreApplication::processEvents();
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(Find<QLineEdit>("BatRatingEdit1")->text(), QStringLiteral("1.5.2"));
}

// A click on another side that is cancelled leaves the edited side highlighted once the click is
// done, and a trial's figures go when another side is chosen.
void WorkshopTest::theListAndTheTrialShowTheSideInTheEditor()
{
    auto* list = Find<QListWidget>("SideList");
    Type("BatRatingEdit2", "99");
    prompts_->Press("WorkshopQuestion", QMessageBox::Cancel);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(4)).center());
    QVERIFY(prompts_->Done());
    QCoreApplication::processEvents();
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(list->selectedItems().size(), 1);
    QCOMPARE(list->selectedItems().front()->text(), QStringLiteral("Australia"));

    Find<QSpinBox>("MatchesBox")->setValue(1);
    prompts_->Press("WorkshopQuestion", QMessageBox::Discard);
    Click("TestButton");
    QTRY_VERIFY_WITH_TIMEOUT(Find<QPushButton>("TestButton")->isEnabled(), 60000);
    auto* sideTable = Find<QTableWidget>("TrialSides");
    QVERIFY(sideTable->rowCount() > 0);
    QVERIFY(!Find<QLabel>("TrialStatus")->text().isEmpty());
    Choose(7);  // Holland
    QVERIFY(prompts_->Done());
    QCOMPARE(sideTable->rowCount(), 0);
    QCOMPARE(Find<QLabel>("TrialStatus")->text(), QString());
}

void WorkshopTest::restoreShippedPutsBackTheFileThatCameWithTheGame()
{
    const QString question = QStringLiteral("Replace %1 with the side that came with the game?")
                                 .arg(FileOf("India.txt"));
    // The player's own side is replaced only when the player agrees.
    const QByteArray mine = ReadAll(FileOf("India.txt")).replace("Vikrant", "Vik");
    WriteAll(FileOf("India.txt"), mine);
    Choose(6);
    {
        const std::size_t from = prompts_->Asked().size();
        prompts_->Press("WorkshopQuestion", QMessageBox::No);
        Click("RestoreButton");
        QCOMPARE(AskedSince(from), QStringList{question});
        QCOMPARE(ReadAll(FileOf("India.txt")), mine);
    }
    {
        const std::size_t from = prompts_->Asked().size();
        prompts_->Press("WorkshopQuestion", QMessageBox::Yes);
        Click("RestoreButton");
        QCOMPARE(AskedSince(from), QStringList{question});
        QCOMPARE(ReadAll(FileOf("India.txt")), ReadAll(kShipped + "/India.txt"));
        QCOMPARE(Find<QLineEdit>("FullNameEdit1")->text(),
                 QString::fromLatin1(ReadAll(kShipped + "/India.txt").split('\r').first()));
    }
    // An edit not yet saved is an edit of the player's too.
    Type("FullNameEdit2", "Somebody");
    {
        const std::size_t from = prompts_->Asked().size();
        prompts_->Press("WorkshopQuestion", QMessageBox::Yes);
        Click("RestoreButton");
        QCOMPARE(AskedSince(from), QStringList{question});
        QCOMPARE(ReadAll(FileOf("India.txt")), ReadAll(kShipped + "/India.txt"));
        QVERIFY(!window_->windowTitle().endsWith('*'));
    }

    // The side as it shipped: nothing to ask, nothing lost.
    {
        const std::size_t from = prompts_->Asked().size();
        Click("RestoreButton");
        QCOMPARE(AskedSince(from), QStringList());
        QCOMPARE(ReadAll(FileOf("India.txt")), ReadAll(kShipped + "/India.txt"));
    }

    // A missing file is simply put back.
    QVERIFY(QFile::remove(FileOf("Kenya.txt")));
    Choose(8);  // Kenya, missing from the player's folder
    QVERIFY(Find<QLabel>("FileStatus")->text().contains("File not found."));
    QCOMPARE(Find<QLineEdit>("FullNameEdit1")->text(), QString());
    {
        const std::size_t from = prompts_->Asked().size();
        Click("RestoreButton");
        QCOMPARE(AskedSince(from), QStringList());
    }
    QCOMPARE(ReadAll(FileOf("Kenya.txt")), ReadAll(kShipped + "/Kenya.txt"));
    QVERIFY(!Find<QLineEdit>("FullNameEdit1")->text().isEmpty());
    QVERIFY(Find<QPushButton>("SaveButton")->isEnabled());
}

void WorkshopTest::aColourPickedIsWrittenAsANumber()
{
    window_->findChild<tidewick::workshop::SquadEditor*>()->SetColourPicker(
        [](const QColor&) { return QColor(0x12, 0x34, 0x56); });
    Click("BackColourPick");
    // Blue in the high byte, red in the low one, as the files hold colours.
    QCOMPARE(Find<QLineEdit>("BackColourEdit")->text(), QStringLiteral("$563412"));
    QCOMPARE(Find<QLabel>("BallPreview")->palette().color(QPalette::Window),
             QColor(0x12, 0x34, 0x56));
    QVERIFY(window_->windowTitle().endsWith('*'));
}

void WorkshopTest::theColourDialogPicksAColour()
{
    // The real dialog, with its caption, picked from and cancelled.
    tidewick::testing::RealDialogs real;
    QString caption;
    real.Then([&](QDialog& dialog) {
        caption = dialog.windowTitle();
        auto* colours = qobject_cast<QColorDialog*>(&dialog);
        QVERIFY(colours != nullptr);
        colours->setCurrentColor(QColor(0x12, 0x34, 0x56));
        colours->accept();
    });
    real.Then([](QDialog& dialog) { dialog.reject(); });
    Click("TextColourPick");
    QCOMPARE(caption, QStringLiteral("Pick a colour"));
    QCOMPARE(Find<QLineEdit>("TextColourEdit")->text(), QStringLiteral("$563412"));

    // Cancelled, the colour stays.
    Click("TextColourPick");
    QVERIFY(real.Done());
    QCOMPARE(Find<QLineEdit>("TextColourEdit")->text(), QStringLiteral("$563412"));
}

// What the game would take but plays or shows badly is said once, beside the field, and the
// side can still be saved. The shipped sides bat from 7 to 18.5.
void WorkshopTest::ratingsAndNamesBeyondWhatTheGameShowsWarnOnce()
{
    Choose(4);  // England
    Type("BatRatingEdit1", "40");
    QCOMPARE(ShownNotes(), QStringList{"BatRatingNote1: Batting: 40 is outside the batting ratings "
                                       "of the game's sides, 7 to 18.5"});

    const QString longName = QString(88, QLatin1Char('W'));
    Type("FullNameEdit2", longName);
    QCOMPARE(ShownNotes(),
             QStringList({"BatRatingNote1: Batting: 40 is outside the batting ratings of the "
                          "game's sides, 7 to 18.5",
                          "FullNameNote2: Full name: Longer than the scoreboard and the ticker "
                          "show in full: it will be cut"}));
    Type("ShortNameEdit3", longName);
    QCOMPARE(
        Note("ShortNameNote3"),
        QStringLiteral("Short name: Longer than the scoreboard shows in full: it will be cut"));

    // A note has the width of the row, not of its field: one line, or two at most.
    auto* note = Find<QLabel>("BatRatingNote1");
    QVERIFY2(note->width() > 2 * Find<QLineEdit>("BatRatingEdit1")->width(),
             qPrintable(QString::number(note->width())));
    QVERIFY(note->height() <= 3 * note->fontMetrics().height());

    QVERIFY(Find<QPushButton>("SaveButton")->isEnabled());
    Click("SaveButton");
    const QList<QByteArray> lines = ReadAll(FileOf("England.txt")).split('\n');
    QCOMPARE(lines[1], longName.toLatin1() + "\r");
    QCOMPARE(lines[10], QByteArray("40\r"));
}

// The trial of an edited, unsaved side is the simulator's run of every pairing on a folder that
// holds the edit: the figures shown are worked out here from the simulator's own rows.
void WorkshopTest::testThisSideEqualsTheSimulatorsFigures()
{
    Type("BatRatingEdit1", "30");
    Find<QSpinBox>("MatchesBox")->setValue(1);
    Click("TestButton");
    QVERIFY(!Find<QPushButton>("TestButton")->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(Find<QPushButton>("TestButton")->isEnabled(), 60000);
    auto* progress = Find<QProgressBar>("TrialProgress");
    QCOMPARE(progress->maximum(), 76);  // 19 opponents, home and away, edited and shipped
    QCOMPARE(progress->value(), 76);

    QTemporaryDir edited;
    for (const QString& name : QDir(dir_->path()).entryList({"*.txt"})) {
        QVERIFY(QFile::copy(FileOf(name), edited.filePath(name)));
    }
    QList<QByteArray> lines = ReadAll(FileOf("Australia.txt")).split('\n');
    lines[10] = "30\r";
    WriteAll(edited.filePath("Australia.txt"), lines.join('\n'));

    std::map<QString, SimFigures> players;
    QStringList names;
    int won = 0;
    const QStringList sides{"Bangladesh",  "Canada",   "Denmark",     "England",      "Holland",
                            "India",       "Ireland",  "Kenya",       "Namibia",      "Nepal",
                            "New Zealand", "Pakistan", "Scotland",    "South Africa", "Sri Lanka",
                            "UAE",         "USA",      "West Indies", "Zimbabwe"};
    for (const QString& opponent : sides) {
        for (const bool home : {true, false}) {
            QProcess sim;
            sim.start(TIDEWICK_SIM_BINARY,
                      {"--data", edited.path(), "--home", home ? "Australia" : opponent, "--away",
                       home ? opponent : "Australia", "--clock", "43200000", "--player-stats"});
            QVERIFY(sim.waitForFinished(30000));
            QCOMPARE(sim.exitCode(), 0);
            for (const QString& line :
                 QString::fromLatin1(sim.readAllStandardOutput()).split('\n')) {
                if (line.startsWith("team Australia\t")) {
                    won += line.section(' ', 4, 4).toInt();
                }
                if (!line.startsWith("player Australia\t")) {
                    continue;
                }
                const QString name = line.section('\t', 1, 1);
                const QStringList f = line.section('\t', 2).split(' ');
                SimFigures& p = players[name];
                if (!names.contains(name)) {
                    names << name;
                }
                p.Innings += f[1].toLongLong();
                p.Runs += f[3].toLongLong();
                p.Outs += f[5].toLongLong();
                p.Balls += f[7].toLongLong();
                p.Bowled += f[13].toLongLong();
                p.Conceded += f[15].toLongLong();
                p.Wickets += f[17].toLongLong();
            }
        }
    }
    QCOMPARE(names.size(), 5);

    auto* table = Find<QTableWidget>("TrialPlayers");
    QCOMPARE(table->rowCount(), 5);
    for (int row = 0; row < 5; ++row) {
        const SimFigures& p = players[names[row]];
        QCOMPARE(table->item(row, 0)->text(), names[row]);
        QCOMPARE(table->item(row, 1)->text(), TwoDecimals(p.Runs, p.Outs, 1));
        QCOMPARE(table->item(row, 3)->text(), TwoDecimals(p.Runs, p.Balls, 100));
        QCOMPARE(table->item(row, 5)->text(), TwoDecimals(p.Conceded, p.Wickets, 1));
        // Economy is runs per over of eight balls.
        QCOMPARE(table->item(row, 7)->text(), TwoDecimals(p.Conceded, p.Bowled, 8));
    }
    auto* sidesTable = Find<QTableWidget>("TrialSides");
    QCOMPARE(sidesTable->item(19, 0)->text(), QStringLiteral("Overall"));
    QCOMPARE(sidesTable->item(19, 1)->text(), TwoDecimals(won, 38, 100));
    // The shipped side, beside it, played as shipped: its opener never scored 30 ratings' worth.
    QVERIFY(!sidesTable->item(19, 2)->text().isEmpty());
}

void WorkshopTest::cancelStopsTheTrialPromptlyAndTheWindowStaysLive()
{
    Find<QSpinBox>("MatchesBox")->setValue(10000);
    Click("TestButton");
    auto* progress = Find<QProgressBar>("TrialProgress");
    QTRY_VERIFY_WITH_TIMEOUT(progress->value() > 0, 10000);

    // The window answers while the matches play.
    Type("BatRatingEdit2", "abc");
    QCOMPARE(Note("BatRatingNote2"),
             QStringLiteral("Batting: 'abc' is not a number: write a rating such as 12 or 15.5"));
    Type("BatRatingEdit2", "17.5");
    QCOMPARE(Note("BatRatingNote2"), QString());
    QVERIFY(!Find<QPushButton>("TestButton")->isEnabled());

    QElapsedTimer timer;
    timer.start();
    Click("CancelButton");
    QTRY_VERIFY_WITH_TIMEOUT(Find<QPushButton>("TestButton")->isEnabled(), 2000);
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(progress->value() < progress->maximum());
    QVERIFY(Find<QLabel>("TrialStatus")->text().startsWith("Cancelled after "));
}

// The guide's page on the squad file's 22 lines is the one a squad author wants, and closing the
// workshop takes the guide with it rather than leaving the program running unseen.
void WorkshopTest::f1OpensTheGuideAtTheSquadFilesPage()
{
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    tidewick::GuideWindow* guide = window_->Guide();
    QVERIFY(!guide->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QTRY_VERIFY(guide->isVisible());
    QCOMPARE(guide->Page(), QStringLiteral("workshop"));
    auto* text = guide->findChild<QTextBrowser*>(QStringLiteral("GuideText"));
    QVERIFY(text->toPlainText().contains(QStringLiteral("The squad file's 22 lines")));
    window_->close();
    QVERIFY(!guide->isVisible());
}

QTEST_MAIN(WorkshopTest)
#include "test_workshop.moc"

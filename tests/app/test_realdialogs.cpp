// Qt's own dialogs, driven end to end as the game shows them: the scorecard's save dialog, the
// box that refuses one of the game's own files while the dialog stays open, the replacement
// question and the error box that offers a retry. Every other window test answers from a script;
// these keep the real dialogs honest. Each answer runs inside the dialog's own event loop.

#include <QtTest>

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <memory>

#include "core/common/Error.h"
#include "gui/ErrorBox.h"
#include "match_window_support.h"
#include "support/RealDialogs.h"

namespace {

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QString NameTyped(QFileDialog& dialog)
{
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    return edit != nullptr ? edit->text() : QStringLiteral("<no name field>");
}

// Types `path` into the name field as a player would, and says whether the dialog then holds
// that file. (selectFile() leaves the field alone while it has the focus, and when the focus
// arrives depends on the window system, so it is not used.) Once the condition holds, the
// answer's next call reads the same state: no event comes between.
bool Name(QFileDialog& dialog, const QString& path)
{
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (edit == nullptr) {
        return false;
    }
    edit->setText(path);
    return QTest::qWaitFor([&] { return dialog.selectedFiles() == QStringList{path}; }, 30000);
}

}  // namespace

class RealDialogsTest : public QObject {
    Q_OBJECT

private:
    void Show()
    {
        game_->watch->show();
        QVERIFY(QTest::qWaitForWindowExposed(game_->watch.get()));
    }

    // The whole fixture match, for a scorecard worth saving.
    void PlayMatch()
    {
        Show();
        for (int ball = 0; ball < 22; ++ball) {
            QTest::mouseClick(game_->Button("NextBall"), Qt::LeftButton);
            matchtest::Tick(game_->Timer("Timer1"));
            matchtest::Tick(game_->Timer("Timer2"));
        }
        QVERIFY(!game_->Button("NextBall")->isEnabled());
    }

    void SaveText() { QTest::mouseClick(game_->Button("SaveText"), Qt::LeftButton); }

    std::unique_ptr<QTemporaryDir> home_;
    QByteArray homeBefore_;
    std::unique_ptr<matchtest::Game> game_;

private slots:
    // The dialog opens in the player's home: a scratch one here, whatever the runner's holds.
    void init()
    {
        home_ = std::make_unique<QTemporaryDir>();
        QVERIFY(home_->isValid());
        homeBefore_ = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home_->path()));
        game_ = std::make_unique<matchtest::Game>();
    }
    void cleanup()
    {
        game_.reset();
        qputenv("HOME", homeBefore_);
        home_.reset();
    }

    void theSaveDialogWritesTheNameTypedInIt()
    {
        PlayMatch();
        const QString chosen = game_->folder.filePath("Final");
        tidewick::testing::RealDialogs real;
        QString title;
        QStringList filters;
        QString suggested;
        bool confirms = false;
        bool named = false;
        real.Then([&](QDialog& shown) {
            auto* dialog = qobject_cast<QFileDialog*>(&shown);
            QVERIFY(dialog != nullptr);
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite) &&
                       dialog->acceptMode() == QFileDialog::AcceptSave;
            suggested = NameTyped(*dialog);
            named = Name(*dialog, chosen);
            shown.accept();
        });
        SaveText();
        QVERIFY(real.Done());
        QVERIFY(named);
        QCOMPARE(title, QStringLiteral("Save Scorecard as Text File"));
        QCOMPARE(filters, QStringList{QStringLiteral("Text Files (*.txt)")});
        QVERIFY(confirms);
        QCOMPARE(suggested, QStringLiteral("England v Australia"));
        QVERIFY(FileBytes(chosen + ".txt").startsWith("Tidewick 2002 Scorecard\r\n"));
        QVERIFY(!QFile::exists(chosen));
        QCOMPARE(QDir(home_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // The refusal is a box over the dialog, and the dialog is still open once it is answered.
    void theGamesOwnFileIsRefusedWithTheDialogStillOpen()
    {
        Show();
        const QByteArray squad = FileBytes(game_->folder.filePath("England.txt"));
        tidewick::testing::RealDialogs real;
        bool named = false;
        bool stillOpen = false;
        QString refusal;
        QString refusalName;
        QString over;
        real.Then([&](QDialog& shown) {
            auto* dialog = qobject_cast<QFileDialog*>(&shown);
            QVERIFY(dialog != nullptr);
            const auto close = qScopeGuard([dialog] { dialog->reject(); });
            named = Name(*dialog, game_->folder.filePath("England"));
            shown.accept();
            stillOpen = dialog->isVisible();
        });
        real.Then([&](QDialog& box) {
            refusalName = box.objectName();
            refusal = qobject_cast<QMessageBox*>(&box)->text();
            over = box.parentWidget() != nullptr ? box.parentWidget()->objectName() : QString();
            QTest::keyClick(&box, Qt::Key_Return);
        });
        SaveText();
        QVERIFY(real.Done());
        QVERIFY(named);
        QVERIFY(stillOpen);
        QCOMPARE(refusalName, QStringLiteral("KeptFileBox"));
        QCOMPARE(over, QStringLiteral("SaveDialog"));
        QCOMPARE(refusal, QDir::toNativeSeparators(game_->folder.filePath("England.txt")) +
                              " is one of the game's own files: a scorecard saved as it would "
                              "replace it.\nPlease choose another name or folder.");
        QCOMPARE(FileBytes(game_->folder.filePath("England.txt")), squad);
    }

    // Enter in the replacement question is its default, "No": the earlier file stays.
    void enterInTheReplacementQuestionKeepsTheEarlierFile()
    {
        PlayMatch();
        const QString chosen = game_->folder.filePath("Final");
        QFile old(chosen + ".txt");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an earlier match");
        old.close();
        tidewick::testing::RealDialogs real;
        bool named = false;
        QString question;
        real.Then([&](QDialog& shown) {
            auto* dialog = qobject_cast<QFileDialog*>(&shown);
            QVERIFY(dialog != nullptr);
            named = Name(*dialog, chosen);
            shown.accept();
        });
        real.Then([&](QDialog& box) {
            question = box.objectName() + '|' + qobject_cast<QMessageBox*>(&box)->text();
            QTest::keyClick(&box, Qt::Key_Return);
        });
        SaveText();
        QVERIFY(real.Done());
        QVERIFY(named);
        QCOMPARE(question, "ReplaceBox|" + QDir::toNativeSeparators(chosen + ".txt") +
                               " already exists.\nDo you want to replace it?");
        QCOMPARE(FileBytes(chosen + ".txt"), QByteArray("an earlier match"));
    }

    // "&Retry" is the default: Enter tries the save again, and a second failure asks again.
    void theRetryBoxTriesTheSaveAgain()
    {
        Show();
        int tries = 0;
        tidewick::testing::RealDialogs real;
        QStringList seen;
        for (int box = 0; box < 2; ++box) {
            real.Then([&](QDialog& shown) {
                auto* question = qobject_cast<QMessageBox*>(&shown);
                QVERIFY(question != nullptr);
                seen << question->objectName() + '|' + question->text() + '|' +
                            question->defaultButton()->text();
                QTest::keyClick(question, Qt::Key_Return);
            });
        }
        tidewick::SaveWithRetry(game_->watch.get(), [&] {
            if (++tries < 3) {
                throw tidewick::Error("Disk full");
            }
        });
        QVERIFY(real.Done());
        QCOMPARE(tries, 3);
        QCOMPARE(seen, QStringList(2, QStringLiteral("ErrorBox|Disk full.|&Retry")));
    }
};

QTEST_MAIN(RealDialogsTest)
#include "test_realdialogs.moc"

// The scripted answers the window tests give: each question is answered at once, in the order
// scripted, and a question out of turn, a button the box does not have, or an answer never asked
// for fails the test that scripted it. Here the faults are collected instead, so that each case
// shows its own.

#include <QtTest>

#include <QMessageBox>

#include <optional>

#include "support/ScriptedPrompter.h"

namespace {

using tidewick::MessageQuestion;
using tidewick::SaveFileQuestion;
using tidewick::testing::ScriptedPrompter;

MessageQuestion Box(const char* name, QMessageBox::StandardButtons buttons,
                    QMessageBox::StandardButton escape = QMessageBox::NoButton)
{
    MessageQuestion question;
    question.Name = QString::fromLatin1(name);
    question.Caption = QStringLiteral("Caption of ") + question.Name;
    question.Text = QStringLiteral("Text of ") + question.Name;
    question.Buttons = buttons;
    question.Escape = escape;
    return question;
}

// A save dialog that refuses "kept.txt" with a box of its own.
SaveFileQuestion Save()
{
    SaveFileQuestion question;
    question.Name = QStringLiteral("SaveDialog");
    question.Caption = QStringLiteral("Save");
    question.Suggested = QStringLiteral("suggested");
    question.Folder = QStringLiteral("/start");
    question.Refusal = [](const QString& chosen) -> std::optional<MessageQuestion> {
        if (chosen.endsWith(QLatin1String("kept.txt"))) {
            return Box("KeptFileBox", QMessageBox::Ok);
        }
        return std::nullopt;
    };
    return question;
}

}  // namespace

class ScriptedPrompterTest : public QObject {
    Q_OBJECT

private slots:
    void answersInTheOrderScripted()
    {
        ScriptedPrompter prompts;
        prompts.Press("First", QMessageBox::No).Press("Second", QMessageBox::Retry);
        QCOMPARE(prompts.Ask(nullptr, Box("First", QMessageBox::Yes | QMessageBox::No)),
                 QMessageBox::No);
        QVERIFY(!prompts.Done());
        QCOMPARE(prompts.Ask(nullptr, Box("Second", QMessageBox::Retry | QMessageBox::Cancel)),
                 QMessageBox::Retry);
        QVERIFY(prompts.Done());
        QCOMPARE(prompts.Asked().size(), std::size_t{2});
        QCOMPARE(prompts.Asked()[0].Caption, QStringLiteral("Caption of First"));
        QCOMPARE(prompts.TextOf("Second"), QStringLiteral("Text of Second"));
    }

    // A refused file is answered with its box, then the dialog asks again, as the real one does.
    void aRefusedFileIsAskedForAgain()
    {
        ScriptedPrompter prompts;
        prompts.Save("SaveDialog", QStringLiteral("/start/kept"))
            .Press("KeptFileBox", QMessageBox::Ok)
            .Save("SaveDialog", QStringLiteral("/start/mine"));
        const SaveFileQuestion question = Save();
        // The refusal looks at the name as it would be written.
        SaveFileQuestion written = question;
        written.Refusal = [&question](const QString& chosen) {
            return question.Refusal(chosen + QStringLiteral(".txt"));
        };
        QCOMPARE(prompts.ChooseFileToSave(nullptr, written), QStringLiteral("/start/mine"));
        QVERIFY(prompts.Done());
        QCOMPARE(prompts.Asked().size(), std::size_t{2});
        QCOMPARE(prompts.Asked()[0].Folder, QStringLiteral("/start"));
        QCOMPARE(prompts.Asked()[0].Text, QStringLiteral("suggested"));
        QCOMPARE(prompts.Asked()[1].Name, QStringLiteral("KeptFileBox"));
    }

    // A box that may come is passed over when another comes instead.
    void aBoxThatMayComeIsPassedOver()
    {
        ScriptedPrompter prompts;
        prompts.PressIfAsked("ErrorBox", QMessageBox::Ok).Press("Question", QMessageBox::Yes);
        QCOMPARE(prompts.Ask(nullptr, Box("Question", QMessageBox::Yes | QMessageBox::No)),
                 QMessageBox::Yes);
        QVERIFY(prompts.Done());
    }

    void whatIsNotScriptedIsAFault_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("said");
        QTest::newRow("a box out of turn") << 0 << "unexpected box Question: Text of Question";
        QTest::newRow("a box with nothing scripted")
            << 1 << "unexpected box Question: Text of Question";
        QTest::newRow("a button the box does not have")
            << 2 << "the box Question has no button 524288: Text of Question";
        QTest::newRow("a save dialog where a box was scripted")
            << 3 << "unexpected save dialog SaveDialog: suggested";
        QTest::newRow("an answer never asked for")
            << 4 << "the box Question was scripted but never asked";
    }

    // Each fault is reported once, and an unexpected box gets the answer Esc would give.
    void whatIsNotScriptedIsAFault()
    {
        QFETCH(int, fault);
        QFETCH(QString, said);
        const MessageQuestion question =
            Box("Question", QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        QStringList faults;
        QMessageBox::StandardButton answer = QMessageBox::NoButton;
        std::optional<QString> file = QStringLiteral("<not asked>");
        {
            ScriptedPrompter prompts([&faults](const QString& why) { faults << why; });
            switch (fault) {
                case 0:
                    prompts.Press("Other", QMessageBox::Yes);
                    answer = prompts.Ask(nullptr, question);
                    prompts.Ask(nullptr, Box("Other", QMessageBox::Yes));
                    break;
                case 1:
                    answer = prompts.Ask(nullptr, question);
                    break;
                case 2:
                    prompts.Press("Question", QMessageBox::Retry);
                    answer = prompts.Ask(nullptr, question);
                    break;
                case 3:
                    prompts.Press("SaveDialog", QMessageBox::Ok);
                    file = prompts.ChooseFileToSave(nullptr, Save());
                    prompts.Ask(nullptr, Box("SaveDialog", QMessageBox::Ok));
                    break;
                default:
                    prompts.Press("Question", QMessageBox::Yes);
                    break;
            }
        }
        QCOMPARE(faults, QStringList{said});
        if (fault <= 2) {
            QCOMPARE(answer, QMessageBox::No);
        }
        if (fault == 3) {
            QCOMPARE(file, std::nullopt);
        }
    }
};

QTEST_MAIN(ScriptedPrompterTest)
#include "test_scripted_prompter.moc"

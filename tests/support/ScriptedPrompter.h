#pragma once

// The answers a test gives to the questions its windows ask, written out before the click that
// asks them: each is given at once, in order, and a question that was not expected, or asked of
// a box without the scripted button, fails the test. Everything asked is kept for the test to
// read. While it lives it is the program's prompter.

#include <QColor>
#include <QString>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "gui/Prompter.h"

namespace tidewick::testing {

// One question as the player would have seen it. For a file to save, `Text` is the suggested
// name, `Folder` the folder the dialog opened in and `Filter` its filter.
struct AskedQuestion {
    QString Name;
    QString Caption;
    QString Text;
    QString Folder;
    QString Filter;
    QMessageBox::StandardButtons Buttons;
    QMessageBox::StandardButton Default = QMessageBox::NoButton;
    QMessageBox::StandardButton Escape = QMessageBox::NoButton;
    std::vector<std::pair<QMessageBox::StandardButton, QString>> ButtonTexts;
    // The window it was asked over.
    const QWidget* Parent = nullptr;

    // The text a button shows when the box renames it, else empty.
    QString ButtonText(QMessageBox::StandardButton button) const;
};

class ScriptedPrompter final : public Prompter {
public:
    // A fault (a question not expected, a scripted answer never asked for) fails the running test,
    // or goes to `onFault` when given: what the prompter's own test uses to see each one.
    explicit ScriptedPrompter(std::function<void(const QString& fault)> onFault = {});
    // A scripted answer never asked for is a fault.
    ~ScriptedPrompter() override;
    ScriptedPrompter(const ScriptedPrompter&) = delete;
    ScriptedPrompter& operator=(const ScriptedPrompter&) = delete;

    // The box of objectName `name` is answered with `button`; `meanwhile`, when given, runs
    // while the box is up, as what a player does before answering.
    ScriptedPrompter& Press(const QString& name, QMessageBox::StandardButton button,
                            std::function<void()> meanwhile = {});
    // The save dialog of objectName `name` is answered with `file`, or cancelled with none.
    ScriptedPrompter& Save(const QString& name, std::optional<QString> file);
    // The colour dialog is answered with `colour`, or cancelled with none.
    ScriptedPrompter& Pick(std::optional<QColor> colour);
    // A box that may or may not come next, as at start-up, where a records file that does not
    // load is reported: answered with `button` if it is the next question, passed over if not.
    ScriptedPrompter& PressIfAsked(const QString& name, QMessageBox::StandardButton button);
    // Passes over the answers at the front of the script that were only for a box that may come.
    void ForgetUnaskedMaybes();

    const std::vector<AskedQuestion>& Asked() const { return asked_; }
    // The text of the last box of objectName `name`, or empty when none was asked.
    QString TextOf(const QString& name) const;
    // Every scripted answer has been given.
    bool Done() const { return script_.empty(); }

    QMessageBox::StandardButton Ask(QWidget* parent, const MessageQuestion& question) override;
    std::optional<QString> ChooseFileToSave(QWidget* parent,
                                            const SaveFileQuestion& question) override;
    std::optional<QColor> ChooseColour(QWidget* parent, const QColor& start,
                                       const QString& caption) override;

private:
    enum class Kind { Box, SaveFile, Colour };
    struct Answer {
        Kind Of;
        QString Name;
        QMessageBox::StandardButton Button = QMessageBox::NoButton;
        std::optional<QString> File;
        std::optional<QColor> Colour;
        bool Maybe = false;
        std::function<void()> Meanwhile;
    };

    // The next answer when it is for `kind` and `name`; otherwise the test fails and there is none.
    std::optional<Answer> Next(Kind kind, const QString& name, const QString& asked);

    void Fault(const QString& why) const;

    std::function<void(const QString&)> onFault_;
    std::deque<Answer> script_;
    std::vector<AskedQuestion> asked_;
    PrompterInstalled installed_;
};

}  // namespace tidewick::testing

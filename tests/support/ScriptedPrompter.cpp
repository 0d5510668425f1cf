/*
 * Plays the player's part from a queue of scripted answers. The scripting calls append to the
 * queue; a question is first recorded, then matched by kind and name against the front of the
 * queue, and a match is taken off and returned. Order therefore matters: an answer further back is
 * not searched for, though optional box answers in front of it may be dropped to reach it. A
 * mismatch is reported as a fault, and the caller still gets a cancelling or fallback answer so
 * that the code under test can carry on.
 */
#include "support/ScriptedPrompter.h"

#include <QtTest>

namespace tidewick::testing {

namespace {

QString KindText(bool box, bool save)
{
    return box    ? QStringLiteral("box")
           : save ? QStringLiteral("save dialog")
                  : QStringLiteral("colour dialog");
}

// What a player who closes an unexpected box would get.
QMessageBox::StandardButton SafeAnswer(const MessageQuestion& question)
{
    // The box's own escape button wins. Without one the mildest button present is taken, so a Yes
    // and No box gives No, and a box with none of the three gives NoButton.
    if (question.Escape != QMessageBox::NoButton) {
        return question.Escape;
    }
    for (const auto button : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok}) {
        if (question.Buttons.testFlag(button)) {
            return button;
        }
    }
    return QMessageBox::NoButton;
}

}  // namespace

QString AskedQuestion::ButtonText(QMessageBox::StandardButton button) const
{
    for (const auto& [renamed, text] : ButtonTexts) {
        if (renamed == button) {
            return text;
        }
    }
    return {};
}

// The installation is the last member, so the queue and the record exist before it is made and
// outlive it on destruction.
ScriptedPrompter::ScriptedPrompter(std::function<void(const QString&)> onFault)
    : onFault_(std::move(onFault)), installed_(*this)
{
}

void ScriptedPrompter::Fault(const QString& why) const
{
    if (onFault_) {
        onFault_(why);
    } else {
        // This marks the running test as failed but does not leave the function, so each caller
        // must still return something usable.
        QTest::qFail(qPrintable(why), __FILE__, __LINE__);
    }
}

ScriptedPrompter::~ScriptedPrompter()
{
    // Optional answers at the front go first, or one that was rightly never asked for would be
    // reported. Only the first answer left is named in the fault.
    ForgetUnaskedMaybes();
    if (!script_.empty()) {
        Fault(QStringLiteral("the %1 %2 was scripted but never asked")
                  .arg(KindText(script_.front().Of == Kind::Box,
                                script_.front().Of == Kind::SaveFile),
                       script_.front().Name));
    }
}

ScriptedPrompter& ScriptedPrompter::Press(const QString& name, QMessageBox::StandardButton button,
                                          std::function<void()> meanwhile)
{
    script_.push_back(
        {Kind::Box, name, button, std::nullopt, std::nullopt, false, std::move(meanwhile)});
    return *this;
}

ScriptedPrompter& ScriptedPrompter::Save(const QString& name, std::optional<QString> file)
{
    script_.push_back(
        {Kind::SaveFile, name, QMessageBox::NoButton, std::move(file), std::nullopt, false, {}});
    return *this;
}

ScriptedPrompter& ScriptedPrompter::Pick(std::optional<QColor> colour)
{
    // The empty name matches the one the colour question passes when it looks for its answer; both
    // must stay the same.
    script_.push_back(
        {Kind::Colour, QString(), QMessageBox::NoButton, std::nullopt, colour, false, {}});
    return *this;
}

ScriptedPrompter& ScriptedPrompter::PressIfAsked(const QString& name,
                                                 QMessageBox::StandardButton button)
{
    script_.push_back({Kind::Box, name, button, std::nullopt, std::nullopt, true, {}});
    return *this;
}

void ScriptedPrompter::ForgetUnaskedMaybes()
{
    // Stops at the first required answer, so optional ones behind it stay queued and Done() stays
    // false.
    while (!script_.empty() && script_.front().Maybe) {
        script_.pop_front();
    }
}

QString ScriptedPrompter::TextOf(const QString& name) const
{
    // Searched from the newest back, so a box asked twice gives its latest text.
    for (auto asked = asked_.rbegin(); asked != asked_.rend(); ++asked) {
        if (asked->Name == name) {
            return asked->Text;
        }
    }
    return {};
}

std::optional<ScriptedPrompter::Answer> ScriptedPrompter::Next(Kind kind, const QString& name,
                                                               const QString& asked)
{
    const auto expected = [&] {
        return !script_.empty() && script_.front().Of == kind && script_.front().Name == name;
    };
    // With an optional A and then B queued, a question B drops A and takes B. A question C also
    // drops A, then faults and leaves B queued.
    while (!expected() && !script_.empty() && script_.front().Maybe) {
        script_.pop_front();
    }
    if (!expected()) {
        Fault(QStringLiteral("unexpected %1 %2: %3")
                  .arg(KindText(kind == Kind::Box, kind == Kind::SaveFile), name, asked));
        return std::nullopt;
    }
    Answer answer = script_.front();
    script_.pop_front();
    return answer;
}

QMessageBox::StandardButton ScriptedPrompter::Ask(QWidget* parent, const MessageQuestion& question)
{
    // Recorded before an answer is looked for, so an unexpected question can be read back too.
    asked_.push_back({question.Name, question.Caption, question.Text, QString(), QString(),
                      question.Buttons, question.Default, question.Escape, question.ButtonTexts,
                      parent});
    const std::optional<Answer> answer = Next(Kind::Box, question.Name, question.Text);
    if (!answer) {
        return SafeAnswer(question);
    }
    // The answer is already off the queue here, so a wrong button uses it up and its `meanwhile`
    // does not run.
    if (!question.Buttons.testFlag(answer->Button)) {
        Fault(QStringLiteral("the box %1 has no button %2: %3")
                  .arg(question.Name)
                  .arg(static_cast<int>(answer->Button))
                  .arg(question.Text));
        return SafeAnswer(question);
    }
    // Questions asked from inside this call take the next answers in the queue.
    if (answer->Meanwhile) {
        answer->Meanwhile();
    }
    return answer->Button;
}

std::optional<QString> ScriptedPrompter::ChooseFileToSave(QWidget* parent,
                                                          const SaveFileQuestion& question)
{
    asked_.push_back({question.Name,
                      question.Caption,
                      question.Suggested,
                      question.Folder,
                      question.Filter,
                      QMessageBox::NoButton,
                      QMessageBox::NoButton,
                      QMessageBox::NoButton,
                      {},
                      parent});
    // As the real dialog does, a refused file is answered with its box and another is asked for.
    for (;;) {
        // Each refused file uses up one Save and one Press: Save a, Press, Save b returns b when
        // only a is refused. If the queue runs out, the fault ends the loop.
        const std::optional<Answer> answer =
            Next(Kind::SaveFile, question.Name, question.Suggested);
        if (!answer || !answer->File) {
            return std::nullopt;
        }
        const std::optional<MessageQuestion> refusal =
            question.Refusal ? question.Refusal(*answer->File) : std::nullopt;
        if (!refusal) {
            return answer->File;
        }
        // The button returned is ignored: whichever is pressed, another file is asked for.
        Ask(parent, *refusal);
    }
}

std::optional<QColor> ScriptedPrompter::ChooseColour(QWidget* parent, const QColor& start,
                                                     const QString& caption)
{
    asked_.push_back({QStringLiteral("ColourDialog"),
                      caption,
                      start.name(),
                      QString(),
                      QString(),
                      QMessageBox::NoButton,
                      QMessageBox::NoButton,
                      QMessageBox::NoButton,
                      {},
                      parent});
    const std::optional<Answer> answer = Next(Kind::Colour, QString(), caption);
    return answer ? answer->Colour : std::nullopt;
}

}  // namespace tidewick::testing

/*
 * Shows questions to the player as modal Qt dialogs, built on the stack and handed to Wait, which
 * runs the observer and blocks until the player has answered. The save dialog shows a refusal
 * through the same prompter, over itself. Prompts picks who answers: the latest entry of the list
 * that PrompterInstalled adds to and takes from, or a lasting QtPrompter while that list is empty.
 */
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>

#include <algorithm>
#include <iterator>
#include <vector>

#include "gui/DialogSize.h"
#include "gui/Prompter.h"
#include "gui/WindowPlacement.h"
#include "gui/access/Announcer.h"

namespace tidewick {

namespace {

// The save dialog: a chosen file its question refuses is answered with the refusal's box, and
// the dialog stays open for another name.
class SaveFileDialog final : public QFileDialog {
public:
    SaveFileDialog(QWidget* parent, const SaveFileQuestion& question, Prompter& prompter)
        : QFileDialog(parent, question.Caption), question_(question), prompter_(prompter)
    {
        setObjectName(question.Name);
        // Qt wants this option set before the dialog's other properties. The platform's own dialog
        // would not stay open when accept below turns a file down.
        setOption(QFileDialog::DontUseNativeDialog);
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        setNameFilter(question.Filter);
        setDirectory(question.Folder);
        selectFile(question.Suggested);
        FitFileDialog(*this);
    }

    void accept() override
    {
        const QString chosen = selectedFiles().value(0);
        // A folder is opened, not written.
        if (chosen.isEmpty() || QFileInfo(chosen).isDir() || !question_.Refusal) {
            QFileDialog::accept();
            return;
        }
        if (const std::optional<MessageQuestion> refusal = question_.Refusal(chosen)) {
            prompter_.Ask(this, *refusal);
            return;
        }
        QFileDialog::accept();
    }

private:
    // Held by reference, so the question must outlive the dialog, as it does in ChooseFileToSave,
    // where the dialog is a local.
    const SaveFileQuestion& question_;
    Prompter& prompter_;
};

// The prompters handed in, the latest last; each leaves when its PrompterInstalled ends.
std::vector<Prompter*>& Installed()
{
    // Made inside the first call, so it is complete before the first PrompterInstalled is and
    // outlives even a static one.
    static std::vector<Prompter*> installed;
    return installed;
}

}  // namespace

int QtPrompter::Wait(QDialog& dialog)
{
    if (beforeWaiting_) {
        beforeWaiting_(dialog);
    }
    return dialog.exec();
}

QMessageBox::StandardButton QtPrompter::Ask(QWidget* parent, const MessageQuestion& question)
{
    QMessageBox box(question.Icon, question.Caption, question.Text, question.Buttons, parent);
    box.setObjectName(question.Name);
    if (question.Default != QMessageBox::NoButton) {
        box.setDefaultButton(question.Default);
    }
    if (question.Escape != QMessageBox::NoButton) {
        box.setEscapeButton(question.Escape);
    }
    for (const auto& [button, text] : question.ButtonTexts) {
        // A renamed button must be among question.Buttons, since button() gives null for one the
        // box does not hold.
        box.button(button)->setText(text);
    }
    if (question.FitsCaption) {
        FitCaption(box);
    }
    if (question.IsErrorBox) {
        // Qt centres a box over its window; before that window has ever been shown, as when the
        // records fail to load at start-up, that is at the screen's top-left corner.
        if (parent == nullptr || !parent->window()->isVisible()) {
            // Installed before Wait because it acts on the box's show event; it is a child of the
            // box and goes with it.
            WindowPlacement::Install(&box);
        }
        Announce(&box, question.Text);
    }
    return static_cast<QMessageBox::StandardButton>(Wait(box));
}

std::optional<QString> QtPrompter::ChooseFileToSave(QWidget* parent,
                                                    const SaveFileQuestion& question)
{
    SaveFileDialog dialog(parent, question, *this);
    if (Wait(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

std::optional<QColor> QtPrompter::ChooseColour(QWidget* parent, const QColor& start,
                                               const QString& caption)
{
    QColorDialog dialog(parent);
    dialog.setWindowTitle(caption);
    dialog.setCurrentColor(start);
    if (Wait(dialog) != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.selectedColor();
}

Prompter& Prompts()
{
    static QtPrompter qt;
    return Installed().empty() ? qt : *Installed().back();
}

PrompterInstalled::PrompterInstalled(Prompter& prompter) : prompter_(&prompter)
{
    Installed().push_back(prompter_);
}

PrompterInstalled::~PrompterInstalled()
{
    std::vector<Prompter*>& installed = Installed();
    // Searched from the latest entry back, so a prompter handed in twice loses its later entry
    // first: {a, b, a} becomes {a, b}.
    const auto mine = std::find(installed.rbegin(), installed.rend(), prompter_);
    if (mine != installed.rend()) {
        // A reverse iterator's base() lies one element further on, so stepping once first makes it
        // point at the entry found.
        installed.erase(std::next(mine).base());
    }
}

}  // namespace tidewick

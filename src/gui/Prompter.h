#pragma once

#include <QColor>
#include <QMessageBox>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QDialog;
class QWidget;

namespace tidewick {

// One box the player answers with a button: its objectName, icon, caption, text, buttons and
// the answers Enter and Escape give. `ButtonTexts` renames standard buttons ("&Retry").
struct MessageQuestion {
    QString Name;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QString Caption;
    QString Text;
    QMessageBox::StandardButtons Buttons = QMessageBox::Ok;
    QMessageBox::StandardButton Default = QMessageBox::NoButton;
    QMessageBox::StandardButton Escape = QMessageBox::NoButton;
    std::vector<std::pair<QMessageBox::StandardButton, QString>> ButtonTexts;
    // The error box reads its text out and, over a window never shown, places itself as a window
    // of the game would be placed instead of at the screen's corner.
    bool IsErrorBox = false;
    // Widened so that the caption shows whole in the title bar.
    bool FitsCaption = true;
};

// A file to save: the dialog's objectName, caption, filter, the folder it opens in and the name it
// suggests. `Refusal` looks at a chosen file before the dialog closes: a box to show for a file
// that must not be written, and the dialog stays open for another; none for one that may.
struct SaveFileQuestion {
    QString Name;
    QString Caption;
    QString Filter;
    QString Folder;
    QString Suggested;
    std::function<std::optional<MessageQuestion>(const QString& chosen)> Refusal;
};

// The one way a window asks the player something and waits for the answer. The game's is
// QtPrompter, which shows Qt's own boxes and dialogs; tests hand in one that answers from a
// script. Every question names the window it is asked over.
class Prompter {
public:
    virtual ~Prompter() = default;

    // The button pressed, or the escape answer when the box is closed without one.
    virtual QMessageBox::StandardButton Ask(QWidget* parent, const MessageQuestion& question) = 0;

    // The file chosen, or none when the player cancels.
    virtual std::optional<QString> ChooseFileToSave(QWidget* parent,
                                                    const SaveFileQuestion& question) = 0;

    // The colour chosen, or none when the player cancels.
    virtual std::optional<QColor> ChooseColour(QWidget* parent, const QColor& start,
                                               const QString& caption) = 0;
};

// Qt's own boxes and dialogs, modal over their window.
class QtPrompter final : public Prompter {
public:
    QMessageBox::StandardButton Ask(QWidget* parent, const MessageQuestion& question) override;
    std::optional<QString> ChooseFileToSave(QWidget* parent,
                                            const SaveFileQuestion& question) override;
    std::optional<QColor> ChooseColour(QWidget* parent, const QColor& start,
                                       const QString& caption) override;

    // Runs with each dialog made and ready, just before it waits for the player: what a test that
    // drives the real dialogs uses to find them without looking for the active modal widget.
    void SetBeforeWaiting(std::function<void(QDialog&)> observer)
    {
        beforeWaiting_ = std::move(observer);
    }

private:
    int Wait(QDialog& dialog);

    std::function<void(QDialog&)> beforeWaiting_;
};

// The prompter the program's windows ask through. A program hands its own to PrompterInstalled
// before it builds a window; with none handed in, the questions go to Qt's own boxes.
Prompter& Prompts();

// Makes `prompter` the program's for as long as this lives; then the one handed in before it is
// the program's again.
class PrompterInstalled {
public:
    explicit PrompterInstalled(Prompter& prompter);
    ~PrompterInstalled();
    PrompterInstalled(const PrompterInstalled&) = delete;
    PrompterInstalled& operator=(const PrompterInstalled&) = delete;

private:
    Prompter* prompter_;
};

}  // namespace tidewick

#pragma once

#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>

#include <QMessageBox>

#include "core/common/TextFile.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace tidewick {
class GuideWindow;
}

namespace tidewick::workshop {

class SquadEditor;
class TrialPanel;

// The squad workshop: the twenty sides in a list, the chosen side's file in the editor, and its
// trial beside it. Files are read from and saved to the player's data folder.
class WorkshopWindow : public QWidget {
    Q_OBJECT

public:
    WorkshopWindow(std::filesystem::path dataFolder, std::filesystem::path shippedFolder,
                   QWidget* parent = nullptr);
    ~WorkshopWindow() override;

    // The game's guide, which F1 opens at the workshop's page.
    GuideWindow* Guide() const { return guide_.get(); }

    // How the unsaved-changes question is asked; a message box unless a test sets another way.
    // Answers Save, Discard or Cancel.
    using Question = std::function<QMessageBox::StandardButton(const QString&)>;
    void SetQuestion(Question question) { question_ = std::move(question); }

    // How a yes-or-no question is asked before the player's own file is replaced; a message box
    // unless a test sets another way.
    using Confirmation = std::function<bool(const QString&)>;
    void SetConfirmation(Confirmation confirm) { confirm_ = std::move(confirm); }

    // Where a save's bytes go: the disk unless a test hands in a sink that fails part-way.
    void SetSaveSink(ByteSink* sink) { saveSink_ = sink; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildSideList();
    void SideChosen(int row);
    void LoadSide(int team);
    bool SettleUnsaved();
    bool Save();
    void RestoreShipped();
    void StartTrial();
    void Refresh();
    std::filesystem::path FileOf(int team, const std::filesystem::path& folder) const;

    std::filesystem::path dataFolder_;
    std::filesystem::path shippedFolder_;
    int team_ = -1;
    QListWidget* sides_ = nullptr;
    SquadEditor* editor_ = nullptr;
    TrialPanel* trial_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* restore_ = nullptr;
    QLabel* fileStatus_ = nullptr;
    Question question_;
    Confirmation confirm_;
    ByteSink* saveSink_ = nullptr;
    std::unique_ptr<GuideWindow> guide_;
};

}  // namespace tidewick::workshop

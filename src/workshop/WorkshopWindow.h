#pragma once

#include <QWidget>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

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

    // Where a save's bytes go: the disk unless a test hands in a sink that fails part-way.
    void SetSaveSink(ByteSink* sink) { saveSink_ = sink; }

    // The first showing sizes the window to the screen it opens on.
    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildSideList();
    void SideChosen(int row);
    void LoadSide(int team);
    // Asks over the window, with `safe` as the answer Enter gives.
    QMessageBox::StandardButton Ask(const QString& text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton safe);
    void FitToScreen();
    bool SettleUnsaved();
    bool Save();
    QString NotSaved(const std::filesystem::path& file, const QString& why) const;
    void RestoreShipped();
    void StartTrial();
    void Refresh();
    std::filesystem::path FileOf(int team, const std::filesystem::path& folder) const;

    std::filesystem::path dataFolder_;
    std::filesystem::path shippedFolder_;
    int team_ = -1;
    // The side's file as it was opened, so a save never runs over what another program saved.
    std::optional<std::string> opened_;
    QListWidget* sides_ = nullptr;
    SquadEditor* editor_ = nullptr;
    TrialPanel* trial_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* restore_ = nullptr;
    QLabel* fileStatus_ = nullptr;
    bool fitted_ = false;
    ByteSink* saveSink_ = nullptr;
    std::unique_ptr<GuideWindow> guide_;
};

}  // namespace tidewick::workshop

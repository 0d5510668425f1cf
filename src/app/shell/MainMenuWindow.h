#pragma once

#include "gui/GameWindow.h"

class QCloseEvent;
class QPushButton;

namespace tidewick {

// The main menu. Closing it by any means closes the splash screen and so ends the program.
class MainMenuWindow : public GameWindow {
    Q_OBJECT

public:
    MainMenuWindow();

signals:
    void friendlyRequested();
    void competitionRequested();
    void careerRequested();
    void optionsRequested();
    void aboutRequested();
    void helpRequested();
    void recordsRequested();
    void statisticsRequested();
    // The main menu has closed, which ends the program.
    void programEndRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateButtons();
    void LayOut();
    void ConnectButtons();
    void FriendlyClick();
    void ExitClick();

    QPushButton* Friendly;
    QPushButton* Competitions;
    QPushButton* Careers;
    QPushButton* Statistics;
    QPushButton* About;
    QPushButton* Records;
    QPushButton* Help;
    QPushButton* Exit;
    QPushButton* Options;
};

}  // namespace tidewick

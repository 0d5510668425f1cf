#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/career/FameWindow.h"
#include "app/career/PlayerWindow.h"
#include "core/career/CareerSeasons.h"
#include "gui/GameWindow.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace tidewick {

// What the almanack shows: a career's finished seasons that have a page, and where its
// export starts; the pages of the players the career knows (those still playing and the Hall of
// Fame's), for those a page names, and the career's Hall of Fame.
struct AlmanackView {
    std::string CareerName;
    std::vector<SeasonSummary> Seasons;
    std::filesystem::path DataFolder;
    std::vector<PlayerPageView> Players;
    FameView Fame;
};

// A career's almanack: one season's page at a time, the latest first, and its export as a
// Latin-1 text file with CR LF line ends, as a scorecard is saved. The players the page names
// who have a page are listed beside it (Enter opens a player's page), and the Hall of Fame is a
// button away.
class AlmanackWindow : public GameWindow {
    Q_OBJECT

public:
    AlmanackWindow();
    void Show(const AlmanackView& view);

signals:
    void playerRequested(const tidewick::PlayerPageView& view);
    void fameRequested(const tidewick::FameView& view);

private:
    void SeasonChange();
    void ListPlayers(const SeasonSummary* season);
    void PlayerActivated(int row);
    void ExportClick();
    const SeasonSummary* Shown() const;

    AlmanackView view_;
    QLabel* heading_;
    QComboBox* season_;
    QPlainTextEdit* page_;
    QListWidget* players_;
    std::vector<std::size_t> listed_;  // the row's player, as a place in view_.Players
    QPushButton* export_;
    QPushButton* fame_;
    QPushButton* close_;
};

// "almanack-2002.txt": the name the export suggests.
std::string SuggestedAlmanackName(int year);

}  // namespace tidewick

#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/career/CareerSeasons.h"
#include "gui/GameWindow.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tidewick {

// What the almanack shows: a career's finished seasons that have a page, and where its
// export starts.
struct AlmanackView {
    std::string CareerName;
    std::vector<SeasonSummary> Seasons;
    std::filesystem::path DataFolder;
};

// A career's almanack: one season's page at a time, the latest first, and its export as a
// Latin-1 text file with CR LF line ends, as a scorecard is saved.
class AlmanackWindow : public GameWindow {
    Q_OBJECT

public:
    AlmanackWindow();
    void Show(const AlmanackView& view);

private:
    void SeasonChange();
    void ExportClick();
    const SeasonSummary* Shown() const;

    AlmanackView view_;
    QLabel* heading_;
    QComboBox* season_;
    QPlainTextEdit* page_;
    QPushButton* export_;
    QPushButton* close_;
};

// "almanack-2002.txt": the name the export suggests.
std::string SuggestedAlmanackName(int year);

}  // namespace tidewick

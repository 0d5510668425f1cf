#pragma once

#include <QColor>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "core/squads/SquadChecks.h"
#include "core/squads/SquadDraft.h"

class QGridLayout;
class QLabel;
class QLineEdit;

namespace tidewick {
class ScoreboardRoom;
}

namespace tidewick::workshop {

// The fields of one squad file, checked as the player types: beside each field the error that
// would stop a match start, in the game's words, or a warning of what plays badly; under them a
// ticker line and a wicket line in the side's colours.
class SquadEditor : public QWidget {
    Q_OBJECT

public:
    explicit SquadEditor(QWidget* parent = nullptr);
    ~SquadEditor() override;

    // The ratings the game's own sides have; one beyond them is warned about.
    void SetUsualRatings(std::optional<RatingRanges> usual);

    // Shows `draft` in the fields and judges it.
    void SetDraft(SquadDraft draft);
    const SquadDraft& Draft() const { return draft_; }
    const SquadCheck& Check() const { return check_; }
    // The game would load the file the fields make.
    bool Loadable() const { return check_.Loads && unencodable_ == 0; }
    // Why the side cannot be saved as it stands, as the field's note says it; empty when it can.
    QString FirstError() const;

    // How a colour is picked; a dialog unless a test sets another way. An invalid colour means
    // the player cancelled.
    void SetColourPicker(std::function<QColor(const QColor&)> picker)
    {
        picker_ = std::move(picker);
    }

signals:
    void Edited();

private:
    void BuildPlayerRows(QGridLayout* grid);
    void BuildColourRows(QGridLayout* grid, int row);
    // The field is named kind + "Edit" + player ("BatRatingEdit3"), its note kind + "Note" +
    // player; the colours have no player number. The note is placed by the caller.
    QLabel* AddField(QGridLayout* grid, int row, int column, std::size_t line, const QString& kind,
                     const QString& player);
    void FieldEdited(std::size_t line, const QString& text);
    void PickColour(std::size_t line);
    void Recheck();
    void CheckNameWidths();
    void ShowNotes();
    void ShowPreview();

    SquadDraft draft_;
    SquadCheck check_;
    int unencodable_ = 0;
    std::array<QLineEdit*, kSquadLines> fields_{};
    std::array<QLabel*, kSquadLines> notes_{};
    QLabel* ballPreview_ = nullptr;
    QLabel* wicketPreview_ = nullptr;
    std::function<QColor(const QColor&)> picker_;
    std::optional<RatingRanges> usual_;
    std::unique_ptr<ScoreboardRoom> scoreboard_;
};

}  // namespace tidewick::workshop

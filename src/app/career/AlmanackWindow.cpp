/*
 * Shows a career's finished seasons one page at a time, with the players a page names beside it,
 * and writes the page shown to a text file. Show takes a copy of the view and fills the season
 * box; from then on what is on screen follows from the box's index, which Shown turns into a
 * season. SeasonChange redraws the page and the list from that season, and listed_ ties the list's
 * rows to view_.Players. A player's page and the Hall of Fame are asked for by signal.
 */
#include "app/career/AlmanackWindow.h"

#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/match/ScorecardDialog.h"
#include "core/common/Error.h"
#include "core/common/FileLock.h"
#include "core/common/TextFile.h"
#include "core/people/SeasonOfPeople.h"
#include "core/setup/FixedLists.h"
#include "gui/ErrorBox.h"
#include "gui/Prompter.h"
#include "gui/Text.h"

namespace tidewick {

std::string SuggestedAlmanackName(int year)
{
    return "almanack-" + std::to_string(year) + ".txt";
}

AlmanackWindow::AlmanackWindow() : GameWindow(Frame::Sizeable)
{
    setObjectName(QStringLiteral("AlmanackForm"));
    setWindowTitle(QStringLiteral("Tidewick 2002 - Almanack"));
    heading_ = Named<QLabel>("AlmanackHeading", QStringLiteral("Almanack"));
    heading_->setFont(BoldFont(QStringLiteral("Comic Sans MS"), 20));
    heading_->setTextFormat(Qt::PlainText);
    season_ = Named<QComboBox>("AlmanackSeason");
    auto* seasonLabel = new QLabel(QStringLiteral("&Season:"));
    seasonLabel->setBuddy(season_);
    page_ = Named<QPlainTextEdit>("AlmanackPage");
    page_->setReadOnly(true);
    // Tab moves the focus on from the page, so the keyboard can reach the player list and the
    // buttons.
    page_->setTabChangesFocus(true);
    page_->setLineWrapMode(QPlainTextEdit::NoWrap);
    page_->setFont(QFont(QStringLiteral("Courier New"), 10));
    players_ = Named<QListWidget>("AlmanackPlayers");
    auto* playersLabel = new QLabel(QStringLiteral("&Players named here:"));
    playersLabel->setBuddy(players_);
    export_ = Named<QPushButton>("AlmanackExport", QStringLiteral("&Export..."));
    fame_ = Named<QPushButton>("AlmanackFame", QStringLiteral("&Hall of Fame"));
    close_ = Named<QPushButton>("AlmanackClose", QStringLiteral("&Close"));
    SetCancelButton(close_);

    // The inner layouts and the labels are made without a parent; the window comes to own them
    // through the outer layout, which is set on it.
    auto* chooser = new QHBoxLayout;
    chooser->addWidget(seasonLabel);
    chooser->addWidget(season_);
    chooser->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(export_);
    buttons->addWidget(fame_);
    buttons->addWidget(close_);
    auto* named = new QVBoxLayout;
    named->addWidget(playersLabel);
    named->addWidget(players_, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(page_, 2);
    body->addLayout(named, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(heading_);
    layout->addLayout(chooser);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    resize(860, 600);

    connect(season_, &QComboBox::currentIndexChanged, this, [this] { SeasonChange(); });
    connect(export_, &QPushButton::clicked, this, &AlmanackWindow::ExportClick);
    // Enter or a double click on a name, as on the selection window's pool.
    connect(players_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { PlayerActivated(players_->row(item)); });
    connect(fame_, &QPushButton::clicked, this, [this] { emit fameRequested(view_.Fame); });
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
}

void AlmanackWindow::Show(const AlmanackView& view)
{
    view_ = view;
    // Seasons played before the career's players lived have no page.
    std::erase_if(view_.Seasons, [](const SeasonSummary& s) { return s.Almanack.empty(); });
    heading_->setText(ToQt("Almanack of " + view_.CareerName));
    // Clearing and refilling the box would run SeasonChange part-way through. With its signals
    // held back, the call below draws once, and also when the index was -1 before and stays so.
    const QSignalBlocker quiet(season_);
    season_->clear();
    for (auto s = view_.Seasons.rbegin(); s != view_.Seasons.rend(); ++s) {
        season_->addItem(QString::number(s->Year));
    }
    season_->setCurrentIndex(view_.Seasons.empty() ? -1 : 0);
    SeasonChange();
    show();
    raise();
    activateWindow();
    season_->setFocus();
}

// The box lists the newest season first, while view_.Seasons runs the other way. With three
// seasons, index 0 gives 3 - 1 - 0 = 2, the last one, and index 2 gives 0. Null means that no
// season is chosen; the pointer holds until the next Show replaces view_.
const SeasonSummary* AlmanackWindow::Shown() const
{
    const int at = season_->currentIndex();
    if (at < 0 || at >= static_cast<int>(view_.Seasons.size())) {
        return nullptr;
    }
    return &view_.Seasons[view_.Seasons.size() - 1 - static_cast<std::size_t>(at)];
}

void AlmanackWindow::SeasonChange()
{
    const SeasonSummary* season = Shown();
    export_->setEnabled(season != nullptr);
    // The page is Latin-1, as every file the game writes.
    page_->setPlainText(season == nullptr
                            ? QStringLiteral("No season of this career has ended yet.")
                            : QString::fromLatin1(PageText(season->Almanack)).remove(QChar('\r')));
    ListPlayers(season);
}

void AlmanackWindow::ListPlayers(const SeasonSummary* season)
{
    players_->clear();
    listed_.clear();
    if (season == nullptr) {
        return;
    }
    // The names keep the order of view_.Players, so the places NamedOnPage finds among them serve
    // as places in view_.Players too.
    std::vector<std::string> names;
    for (const PlayerPageView& player : view_.Players) {
        names.push_back(player.Player.FullName);
    }
    listed_ = NamedOnPage(season->Almanack, names);
    for (const std::size_t at : listed_) {
        const PlayerPageView& player = view_.Players[at];
        players_->addItem(ToQt(player.Player.FullName + " (" +
                               std::string(TeamList[static_cast<std::size_t>(player.Team)]) + ")"));
    }
    if (players_->count() > 0) {
        players_->setCurrentRow(0);
    }
}

// With listed_ holding 4 and 9, row 1 opens the page of view_.Players[9]. A row outside the list
// asks for nothing.
void AlmanackWindow::PlayerActivated(int row)
{
    if (row >= 0 && row < static_cast<int>(listed_.size())) {
        emit playerRequested(view_.Players[listed_[static_cast<std::size_t>(row)]]);
    }
}

void AlmanackWindow::ExportClick()
{
    RunHandler(this, [this] {
        const SeasonSummary* season = Shown();
        if (season == nullptr) {
            return;
        }
        // The scorecard's question supplies the starting folder and takes the suggested name; the
        // dialog's own name and caption are then replaced.
        SaveFileQuestion question =
            ScorecardSaveQuestion(view_.DataFolder, ToQt(SuggestedAlmanackName(season->Year)));
        question.Name = QStringLiteral("AlmanackSaveDialog");
        question.Caption = QStringLiteral("Export the Almanack Page");
        const std::optional<QString> picked = Prompts().ChooseFileToSave(this, question);
        if (!picked) {
            return;
        }
        const std::filesystem::path chosen = QFile::encodeName(*picked).toStdString();
        const std::string text = PageText(season->Almanack);
        // The path and the text are fixed before the first attempt, so a retry writes the same
        // page to the same place. Both are captured by reference and must outlive the attempts.
        SaveWithRetry(this, [&chosen, &text] {
            try {
                // The lock is taken afresh on each attempt and held until the write has ended or
                // thrown.
                const FileLock lock(LockFileOf(chosen));
                WriteFileAtomically(chosen, text);
            } catch (const Error& e) {
                throw Error("Cannot export the almanack page to " + chosen.string() + ": " +
                            e.Message());
            }
        });
    });
}

}  // namespace tidewick

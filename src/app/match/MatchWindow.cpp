#include "app/match/MatchWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>

#include <array>
#include <filesystem>
#include <utility>

#include "app/base/AppState.h"
#include "app/base/RecordsSaving.h"
#include "app/match/ScorecardDialog.h"
#include "core/common/Error.h"
#include "core/engine/Engine.h"
#include "core/engine/Scoreboard.h"
#include "core/history/MatchHistory.h"
#include "core/records/Scorecard.h"
#include "core/setup/AggressionControls.h"
#include "core/setup/FixedLists.h"
#include "gui/DialogSize.h"
#include "gui/ErrorBox.h"
#include "gui/Text.h"
#include "gui/access/Announcer.h"
#include "gui/access/KeyMap.h"
#include "gui/access/ReaderHold.h"
#include "gui/scoreboard/FieldFit.h"

namespace tidewick {

namespace {

constexpr std::array<std::pair<AggressionBox, const char*>, 4> kAggressionBoxes{{
    {AggressionBox::HomeBat, "HomeBatAgg"},
    {AggressionBox::HomeBowl, "HomeBowlAgg"},
    {AggressionBox::AwayBat, "AwayBatAgg"},
    {AggressionBox::AwayBowl, "AwayBowlAgg"},
}};

void SetTextIfChanged(QLineEdit* field, const QString& text)
{
    if (field->text() != text) {
        field->setText(text);
        field->setCursorPosition(0);
    }
}

void SetTextIfChanged(QLabel* label, const QString& text)
{
    if (label->text() != text) {
        label->setText(text);
    }
}

}  // namespace

MatchWindow::MatchWindow(AppState& state)
    : GameWindow(Frame::Fixed), state_(state), readerHold_(new ReaderHold(this))
{
    setObjectName(QStringLiteral("FriendlyWatch"));
    BuildMatchWindow(this, controls_);
    FitScoreboardTexts(controls_.Fields, state_.StartupDir);
    for (const std::string& name : OutcomeFieldNames()) {
        QLineEdit* field = controls_.Fields.value(ToQt(name));
        QSizePolicy policy = field->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        field->setSizePolicy(policy);
        outcomeFields_.push_back(field);
    }
    ConnectButtons();
    InstallButtonKeys(this);
    auto* readScore = new QShortcut(KeyOf("FriendlyWatch", kReadScore), this);
    readScore->setAutoRepeat(false);
    connect(readScore, &QShortcut::activated, this, [this] { ReadScore(); });
    controls_.Buttons.value(QStringLiteral("NextBall"))->setEnabled(false);
    Render();
}

void MatchWindow::ConnectButtons()
{
    const auto onClick = [this](const char* name, auto handler) {
        connect(controls_.Buttons.value(QString::fromLatin1(name)), &QPushButton::clicked, this,
                handler);
    };
    onClick("NextBall", [this] { NextBallClick(); });
    connect(controls_.Buttons.value(QStringLiteral("AutoPlay")), &QPushButton::toggled, this,
            [this](bool on) {
                if (on) {
                    PressOnIfAutoPlay();
                }
            });
    onClick("Worm", [this] { WormClick(); });
    onClick("Abandon", [this] { AbandonClick(); });
    onClick("Exit", [this] { ExitClick(); });
    onClick("SaveText", [this] { SaveTextClick(); });
    for (const auto& [box, stem] : kAggressionBoxes) {
        const QString name = QString::fromLatin1(stem);
        connect(controls_.Buttons.value(name + QStringLiteral("Up")), &QPushButton::clicked, this,
                [this, box = box, name] { AggressionClick(box, true, name); });
        connect(controls_.Buttons.value(name + QStringLiteral("Down")), &QPushButton::clicked, this,
                [this, box = box, name] { AggressionClick(box, false, name); });
    }
}

void MatchWindow::showEvent(QShowEvent* event)
{
    GameWindow::showEvent(event);
    // A window restored from the task bar is not a new showing.
    if (!event->spontaneous()) {
        FormShow();
    }
}

void MatchWindow::closeEvent(QCloseEvent* event)
{
    // The quit confirmation closes every window, this one too when it is long hidden; its match
    // was compared with the records when it was hidden, and must not bring the set-up back.
    if (isVisible()) {
        const MatchLeaving leaving = leaving_ ? leaving_() : MatchLeaving::End;
        if (leaving == MatchLeaving::Stay) {
            event->ignore();
            return;
        }
        FormClose(leaving == MatchLeaving::Keep);
    }
    event->accept();
}

// Match start: the flags come first, so a squad that fails to load still leaves the new match's
// flags up, with "&Next Ball" disabled until a start succeeds.
void MatchWindow::FormShow()
{
    if (resume_) {
        FormResume();
        return;
    }
    std::string failure;
    try {
        ShowFlags();
        aggressionButtons_ =
            StartMatch(state_.CurrentMatch, state_.Rng, state_.GameOptions, state_.StartupDir);
        if (state_.NeutralDifficulty) {
            state_.CurrentMatch.HomeDifficultyFactor = 1.0;
            state_.CurrentMatch.AwayDifficultyFactor = 1.0;
        }
    } catch (const Error& error) {
        failure = error.Message();
        // "&Next Ball" stays disabled; the window says why instead of showing stale captions.
        ShowStartFailure(state_.CurrentMatch, failure);
    }
    // Every match starts pressed by hand.
    controls_.Buttons.value(QStringLiteral("AutoPlay"))->setChecked(false);
    Render();
    if (!failure.empty()) {
        ShowErrorBox(this, ToQt(failure));
    }
    QPushButton* nextBall = controls_.Buttons.value(QStringLiteral("NextBall"));
    if (nextBall->isEnabled()) {
        nextBall->setFocus();
    }
}

// A kept match goes on at the ball it was left at, the buttons as the boxes had left them.
void MatchWindow::FormResume()
{
    resume_ = false;
    aggressionButtons_ = AggressionButtonsOf(state_.CurrentMatch);
    RunHandler(this, [this] { ShowFlags(); });
    controls_.Buttons.value(QStringLiteral("AutoPlay"))->setChecked(false);
    Render();
    QPushButton* nextBall = controls_.Buttons.value(QStringLiteral("NextBall"));
    if (nextBall->isEnabled()) {
        nextBall->setFocus();
    }
}

void MatchWindow::FormClose(bool kept)
{
    bool recordSet = false;
    // A competition keeps its own matches in the history, under its name and stage; it lets go
    // of the match when it hears of the close. A match kept to be resumed competes for the
    // records when it is finally closed, once.
    const bool friendly = state_.MatchHeading.empty();
    RunHandler(this, [&] {
        emit configurationRequested();
        if (kept) {
            return;
        }
        recordSet = state_.Keeper.MatchClosed(state_.CurrentMatch);
        if (friendly) {
            KeepCompletedMatch(HistoryFileIn(state_.StartupDir), state_.CurrentMatch, MatchKind{});
        }
    });
    // A record is saved as soon as it is set: a logout or a lost display later in the session
    // gives the game no safe moment to save it. Ending unattended, the end saves it anyway.
    if (recordSet && !state_.EndingUnattended) {
        SaveRecordsNow(this, state_);
    }
}

void MatchWindow::NextBallClick()
{
    // From the press until the ticker lets go, the reader hears the ball's lines, not the dozen
    // fields each ball rewrites.
    readerHold_->Begin();
    RunHandler(this, [this] { tidewick::NextBallClick(state_.CurrentMatch, state_.Rng); });
    Render();
    if (state_.CurrentMatch.Ticker.Shown) {
        emit ballToPlay();
    } else {
        readerHold_->End();
    }
}

void MatchWindow::WormClick()
{
    RunHandler(this, [this] { emit wormsRequested(); });
}

void MatchWindow::AbandonClick()
{
    // A competition's match may be kept, or the player may choose to play on: the set-up comes
    // back only once the window has closed.
    RunHandler(this, [this] {
        if (close()) {
            emit configurationRequested();
        }
    });
}

void MatchWindow::ExitClick()
{
    RunHandler(this, [this] { emit quitRequested(); });
}

void MatchWindow::AggressionClick(AggressionBox box, bool up, const QString& stem)
{
    RunHandler(this, [&] {
        if (up) {
            AggressionUp(state_.CurrentMatch, aggressionButtons_, box);
        } else {
            AggressionDown(state_.CurrentMatch, aggressionButtons_, box);
        }
    });
    Render();
    // The buttons take no focus, so the new value is heard without moving to the box.
    if (QLineEdit* shown = controls_.Fields.value(stem + QStringLiteral("Box"))) {
        Announce(this, QStringLiteral("%1: %2").arg(shown->accessibleName(), shown->text()));
    }
}

// Read between balls, without moving the focus from "&Next Ball"; while a ball plays the
// scoreboard is hidden, and so is its reading.
void MatchWindow::ReadScore()
{
    if (isEnabled()) {
        Announce(this, ToQt(StateOfPlay(state_.CurrentMatch)));
    }
}

void MatchWindow::SaveTextClick()
{
    RunHandler(this, [this] {
        const Match& match = state_.CurrentMatch;
        ScorecardDialog dialog(this, state_.StartupDir, ToQt(SuggestedScorecardName(match)));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return;
        }
        const std::filesystem::path chosen =
            QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
        // The dialog only asked about the name it was given; ".txt" is always added, so the file
        // actually replaced may be another one.
        const QString written = QFile::decodeName(ScorecardFilePath(chosen).c_str());
        if (QFileInfo::exists(written) && !ConfirmReplace(written)) {
            return;
        }
        ExportScorecardFile(match, chosen);
    });
}

bool MatchWindow::ConfirmReplace(const QString& path)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Save Scorecard as Text File"),
                    QDir::toNativeSeparators(path) +
                        QStringLiteral(" already exists.\nDo you want to replace it?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("ReplaceBox"));
    box.setDefaultButton(QMessageBox::No);
    FitCaption(box);
    return box.exec() == QMessageBox::Yes;
}

void MatchWindow::ShowFlags()
{
    for (QLabel* image : controls_.Images) {
        image->hide();
    }
    const MatchHeader& header = state_.CurrentMatch.Header;
    if (const auto home = TeamIndexOf(header.FriendlyHomeTeamDisplayed)) {
        controls_.Images[static_cast<std::size_t>(HomePanelImage(*home) - 1)]->show();
    }
    if (const auto away = TeamIndexOf(header.FriendlyAwayTeamDisplayed)) {
        controls_.Images[static_cast<std::size_t>(AwayPanelImage(*away) - 1)]->show();
    }
}

void MatchWindow::Render()
{
    RenderHeader();
    RenderFields();
    RenderButtons();
}

void MatchWindow::RenderHeader()
{
    const Match& match = state_.CurrentMatch;
    const MatchHeader& header = match.Header;
    setWindowTitle(ToQt(match.Caption));
    SetTextIfChanged(controls_.Heading, state_.MatchHeading.empty()
                                            ? QStringLiteral("Friendly Match - ")
                                            : ToQt(state_.MatchHeading + " - "));
    controls_.Panels[0]->setTitle(ToQt(match.InningsCaption[kHome]));
    controls_.Panels[1]->setTitle(ToQt(match.InningsCaption[kAway]));
    const std::array<std::pair<const char*, const std::string*>, 8> labels{{
        {"MatchTeams", &header.MatchTeams},
        {"WeatherDisplayed", &header.WeatherDisplayed},
        {"VenueDisplayed", &header.VenueDisplayed},
        {"DateDisplayed", &header.DateDisplayed},
        {"TempDisplayed", &header.TempDisplayed},
        {"FriendlyHomeTeamDisplayed", &header.FriendlyHomeTeamDisplayed},
        {"FriendlyAwayTeamDisplayed", &header.FriendlyAwayTeamDisplayed},
        {"Batbowl", &header.Batbowl},
    }};
    for (const auto& [name, text] : labels) {
        SetTextIfChanged(controls_.Labels.value(QString::fromLatin1(name)), ToQt(*text));
    }
}

void MatchWindow::RenderFields()
{
    ForEachScoreboardField(
        state_.CurrentMatch, [this](std::string_view name, const std::string& text) {
            QLineEdit* field = controls_.Fields.value(
                QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
            if (field != nullptr) {
                SetTextIfChanged(field, ToQt(text));
            }
        });
}

void MatchWindow::RenderButtons()
{
    controls_.Buttons.value(QStringLiteral("NextBall"))
        ->setEnabled(state_.CurrentMatch.NextBallEnabled);
    controls_.Buttons.value(QStringLiteral("AutoPlay"))
        ->setEnabled(state_.CurrentMatch.PlayerCount == 0);
    for (const auto& [box, stem] : kAggressionBoxes) {
        const QString name = QString::fromLatin1(stem);
        controls_.Buttons.value(name + QStringLiteral("Up"))
            ->setEnabled(UpEnabled(aggressionButtons_, box));
        controls_.Buttons.value(name + QStringLiteral("Down"))
            ->setEnabled(DownEnabled(aggressionButtons_, box));
    }
}

void MatchWindow::SetLocked(bool locked)
{
    if (locked) {
        if (isEnabled()) {
            focusBeforeLock_ = focusWidget();
        }
        readerHold_->Begin();
        setEnabled(false);
        return;
    }
    setEnabled(true);
    // The scoreboard comes back just after the window is freed, in the same turn of the event
    // loop; the reader hears of neither until both are done.
    QTimer::singleShot(0, readerHold_, &ReaderHold::End);
    // Where the strip took the activation with it (window systems that activate every window
    // shown), hand it back; a window the user went to meanwhile keeps it.
    if (isVisible() && QApplication::activeWindow() == nullptr) {
        activateWindow();
    }
    if (focusBeforeLock_ != nullptr && focusBeforeLock_->isEnabled()) {
        focusBeforeLock_->setFocus();
    }
    PressOnIfAutoPlay();
}

// The next ball once the window is free again: from the event loop, so the ticker's hand-back
// of the window has finished first.
void MatchWindow::PressOnIfAutoPlay()
{
    const auto ready = [this] {
        const QPushButton* autoPlay = controls_.Buttons.value(QStringLiteral("AutoPlay"));
        return autoPlay->isChecked() && autoPlay->isEnabled() && isVisible() && isEnabled() &&
               controls_.Buttons.value(QStringLiteral("NextBall"))->isEnabled();
    };
    if (ready()) {
        QTimer::singleShot(0, this, [this, ready] {
            if (ready()) {
                NextBallClick();
            }
        });
    }
}

void MatchWindow::SetScoreboardFieldsVisible(bool visible)
{
    for (QLineEdit* field : outcomeFields_) {
        field->setVisible(visible);
    }
}

}  // namespace tidewick

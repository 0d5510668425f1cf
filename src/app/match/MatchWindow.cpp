#include "app/match/MatchWindow.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>

#include <array>
#include <filesystem>
#include <utility>

#include "app/match/MatchRecords.h"
#include "app/match/ScorecardDialog.h"
#include "app/match/WinChancePanel.h"
#include "core/common/Error.h"
#include "core/common/Random.h"
#include "core/engine/Engine.h"
#include "core/engine/Scoreboard.h"
#include "core/history/HistoryKeeper.h"
#include "core/history/MatchHistory.h"
#include "core/records/Scorecard.h"
#include "core/session/FixtureOwner.h"
#include "core/setup/AggressionControls.h"
#include "core/setup/FixedLists.h"
#include "core/setup/Options.h"
#include "gui/DialogSize.h"
#include "gui/ErrorBox.h"
#include "gui/Prompter.h"
#include "gui/Text.h"
#include "gui/access/Announcer.h"
#include "gui/access/KeyMap.h"
#include "gui/access/ReaderHold.h"
#include "gui/scoreboard/FieldFit.h"

namespace tidewick {

namespace {

constexpr std::array kAggressionBoxes{AggressionBox::HomeBat, AggressionBox::HomeBowl,
                                      AggressionBox::AwayBat, AggressionBox::AwayBowl};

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

// While a box of the window waits for the player, no ball is played: the ticker holds its phase
// and Auto Play its next press, both going on when the last box is answered.
template <typename Asking>
auto MatchWindow::PausedWhile(Asking asking)
{
    if (pauses_++ == 0) {
        autoPlayPause_->stop();
        emit playPaused(true);
    }
    const auto resume = qScopeGuard([this] {
        if (--pauses_ == 0) {
            emit playPaused(false);
            PressOnAfterPause();
        }
    });
    return asking();
}

void MatchWindow::HoldPlay(bool held)
{
    if (held == held_) {
        return;
    }
    held_ = held;
    if (held) {
        if (pauses_++ == 0) {
            autoPlayPause_->stop();
            emit playPaused(true);
        }
        return;
    }
    if (--pauses_ == 0) {
        emit playPaused(false);
        PressOnAfterPause();
    }
}

MatchWindow::MatchWindow(Match& match, Random& rng, const Options& options,
                         const std::filesystem::path& folder, MatchRecords& records,
                         TickerColours& ticker)
    : GameWindow(Frame::Fixed),
      match_(match),
      rng_(rng),
      options_(options),
      folder_(folder),
      records_(records),
      ticker_(ticker),
      readerHold_(new ReaderHold(this)),
      autoPlayPause_(new QTimer(this)),
      winChance_(nullptr)
{
    setObjectName(QStringLiteral("FriendlyWatch"));
    QBoxLayout* layout = BuildMatchWindow(this, controls_);
    winChance_ = new WinChancePanel(this);
    layout->addWidget(winChance_);
    connect(winChance_, &WinChancePanel::chartShown, this, &MatchWindow::winChanceChartShown);
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control != controls_.AutoPlay && !control->isWindow()) {
            lockable_.push_back(control);
        }
    }
    autoPlayPause_->setObjectName(QStringLiteral("AutoPlayPause"));
    autoPlayPause_->setSingleShot(true);
    connect(autoPlayPause_, &QTimer::timeout, this, [this] {
        if (ReadyForAutoBall()) {
            NextBallClick();
        }
    });
    FitScoreboardTexts(controls_, folder_);
    const std::vector<ScoreboardField>& fields = ScoreboardFields();
    for (std::size_t at = 0; at < fields.size(); ++at) {
        if (!GivesOutcomeAway(fields[at].Kind)) {
            continue;
        }
        QLineEdit* field = controls_.Fields[at];
        QSizePolicy policy = field->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        field->setSizePolicy(policy);
        outcomeFields_.push_back(field);
    }
    ConnectButtons();
    InstallButtonKeys(this);
    // An action of the window, not a bare shortcut, so that a window read beside it can lend it.
    auto* readScore = new QAction(this);
    readScore->setObjectName(QString::fromLatin1(kReadScore));
    readScore->setShortcut(KeyOf("FriendlyWatch", kReadScore));
    readScore->setAutoRepeat(false);
    addAction(readScore);
    connect(readScore, &QAction::triggered, this, [this] { ReadScore(); });
    controls_.NextBall->setEnabled(false);
    Render();
}

void MatchWindow::ConnectButtons()
{
    const auto onClick = [this](QPushButton* button, auto handler) {
        connect(button, &QPushButton::clicked, this, handler);
    };
    onClick(controls_.NextBall, [this] { NextBallClick(); });
    connect(controls_.AutoPlay, &QPushButton::toggled, this, [this](bool on) {
        if (on) {
            PressOnIfAutoPlay();
        }
    });
    onClick(controls_.Worm, [this] { WormClick(); });
    onClick(controls_.Abandon, [this] { AbandonClick(); });
    onClick(controls_.Exit, [this] { ExitClick(); });
    onClick(controls_.SaveText, [this] { SaveTextClick(); });
    for (const AggressionBox box : kAggressionBoxes) {
        const AggressionPair buttons = controls_.ButtonsOf(box);
        onClick(buttons.Up, [this, box] { AggressionClick(box, true); });
        onClick(buttons.Down, [this, box] { AggressionClick(box, false); });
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

void MatchWindow::PrepareMatch(const MatchContext& context, FixtureOwner* owner)
{
    next_ = context;
    // A fixture's match always has somewhere to go; without one it is played as a friendly.
    nextOwner_ = context.IsFriendly() ? nullptr : owner;
    if (nextOwner_ == nullptr) {
        next_ = FriendlyContext();
    }
    resume_.reset();
}

void MatchWindow::ResumeOnNextShow(const MatchContext& context, const MatchCheckpoint& kept,
                                   FixtureOwner& owner)
{
    next_ = context;
    nextOwner_ = &owner;
    resume_ = kept;
}

void MatchWindow::closeEvent(QCloseEvent* event)
{
    // The quit confirmation closes every window, this one too when it is long hidden; its match
    // was compared with the records when it was hidden, and must not bring the set-up back.
    if (isVisible()) {
        if (KeepsMatchOnLeaving() && !PausedWhile([this] { return AskToLeaveMatch(); })) {
            event->ignore();
            return;
        }
        FormClose();
        emit closed();
    }
    event->accept();
}

// Match start: the flags come first, so a squad that fails to load still leaves the new match's
// flags up, with "&Next Ball" disabled until a start succeeds.
void MatchWindow::FormShow()
{
    session_.emplace(match_, rng_, next_);
    owner_ = nextOwner_;
    if (resume_) {
        FormResume();
        return;
    }
    std::string failure;
    try {
        ShowFlags();
        // The folder's files, unless the match came with squads of its own (a career's).
        aggressionButtons_ = session_->Start(options_, SquadDirectory(folder_));
    } catch (const Error& error) {
        failure = error.Message();
        // "&Next Ball" stays disabled; the window says why instead of showing stale captions.
        ShowStartFailure(match_, failure);
    }
    // Every match starts pressed by hand.
    controls_.AutoPlay->setChecked(false);
    Render();
    winChance_->Start(match_);
    if (!failure.empty()) {
        ShowErrorBox(this, ToQt(failure));
    }
    if (controls_.NextBall->isEnabled()) {
        controls_.NextBall->setFocus();
    }
}

// A kept match goes on at the ball it was left at, the buttons as the boxes had left them.
void MatchWindow::FormResume()
{
    session_->Resume(*resume_, ticker_);
    resume_.reset();
    aggressionButtons_ = AggressionButtonsOf(match_);
    RunHandler(this, [this] { ShowFlags(); });
    controls_.AutoPlay->setChecked(false);
    Render();
    winChance_->Start(match_);
    if (controls_.NextBall->isEnabled()) {
        controls_.NextBall->setFocus();
    }
}

// A competition's match left part-way is kept rather than ended; one that could not start (a
// squad file that does not load) has nothing to keep.
bool MatchWindow::KeepsMatchOnLeaving() const
{
    return PlaysFixture() && !session_->Completed() && match_.NextBallEnabled;
}

// No is the safe answer. Ending unattended, nobody is asked and the match is kept.
bool MatchWindow::AskToLeaveMatch()
{
    if (endingUnattended_) {
        return true;
    }
    MessageQuestion question;
    question.Icon = QMessageBox::Question;
    question.Caption = QStringLiteral("Leave the Match?");
    if (!session_->Context().Career.Career.empty()) {
        question.Name = QStringLiteral("LeaveCareerMatchBox");
        question.Text = QStringLiteral(
            "This match of the career is not over.\n\nLeave it now and it is kept just as it "
            "stands: the career offers to resume it at this ball when you next open it, and it "
            "counts once it is played to its end.");
    } else {
        question.Name = QStringLiteral("LeaveMatchBox");
        question.Text = QStringLiteral(
                            "This match of the %1 is not over.\n\nLeave it now and it is "
                            "kept just as it stands: the competition offers to resume it "
                            "at this ball when you next open it, and it counts in the "
                            "competition and for the records once it is played to its "
                            "end.")
                            .arg(ToQt(session_->Context().Kind.Competition));
    }
    question.Buttons = QMessageBox::Yes | QMessageBox::No;
    question.ButtonTexts = {{QMessageBox::Yes, QStringLiteral("&Leave and Keep")},
                            {QMessageBox::No, QStringLiteral("&Play On")}};
    question.Default = QMessageBox::No;
    question.Escape = QMessageBox::No;
    return Prompts().Ask(this, question) == QMessageBox::Yes;
}

// The session completes the match: the records, then for a competition's match its result and
// history record, for a friendly its history record. A match kept to be resumed competes for
// the records when it is finally closed, once.
void MatchWindow::FormClose()
{
    winChance_->Stop();
    if (!session_) {
        RunHandler(this, [this] { emit configurationRequested(); });
        return;
    }
    const bool fixture = PlaysFixture();
    const bool keep = KeepsMatchOnLeaving();
    FixtureClose closed = FixtureClose::LeftUncounted;
    bool recordSet = false;
    // A competition's save that fails says so naming the file, and Retry saves it again.
    RunSavingHandler(
        this,
        [&] {
            if (keep) {
                closed = FixtureClose::Kept;
                owner_->Keep(session_->Checkpoint(ticker_));
                return;
            }
            // A result that counts is in the competition even when its save is still to be
            // retried, so the record and the close are told before the save.
            closed = MatchFinished(match_) ? FixtureClose::Counted : FixtureClose::LeftUncounted;
            MatchOutlets outlets;
            outlets.Records = [this, &recordSet](const Match& match) {
                recordSet = records_.MatchClosed(match);
                return recordSet;
            };
            HistoryKeeper history(HistoryFileIn(folder_));
            outlets.History = history.Outlet();
            if (fixture) {
                outlets = owner_->FixtureOutlets(std::move(outlets));
            }
            session_->Complete(outlets);
        },
        [this] { return owner_ != nullptr && owner_->Unsaved(); },
        [this] {
            if (owner_ != nullptr) {
                owner_->SaveUnsaved();
            }
        });
    // What a match is played for lasts as long as the match.
    next_ = FriendlyContext();
    nextOwner_ = nullptr;
    RunHandler(this, [&] {
        if (fixture) {
            emit competitionRequested(closed);
        } else {
            emit configurationRequested();
        }
    });
    if (recordSet) {
        records_.RecordSet(this);
    }
}

void MatchWindow::NextBallClick()
{
    // From the press until the ticker lets go, the reader hears the ball's lines, not the dozen
    // fields each ball rewrites.
    readerHold_->Begin();
    // The look ahead needs the side that batted on the ball, which the press may change.
    const Match before = match_;
    RunHandler(this, [this] {
        if (session_) {
            session_->Bowl();
        }
    });
    Render();
    if (match_.Ticker.Shown) {
        winChance_->BallBowled(before, match_, true);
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
        // A competition's match has gone back to its competition as the window closed.
        if (close() && !PlaysFixture()) {
            emit configurationRequested();
        }
    });
}

void MatchWindow::ExitClick()
{
    RunHandler(this, [this] { emit quitRequested(); });
}

void MatchWindow::AggressionClick(AggressionBox box, bool up)
{
    RunHandler(this, [&] {
        if (up) {
            AggressionUp(match_, aggressionButtons_, box);
        } else {
            AggressionDown(match_, aggressionButtons_, box);
        }
    });
    Render();
    // The buttons take no focus, so the new value is heard without moving to the box.
    if (QLineEdit* shown = controls_.Field(AggressionField(box))) {
        Announce(this, QStringLiteral("%1: %2").arg(shown->accessibleName(), shown->text()));
    }
}

// Read between balls, without moving the focus from "&Next Ball"; while a ball plays the
// scoreboard is hidden, and so is its reading.
void MatchWindow::ReadScore()
{
    if (!locked_) {
        QString reading = ToQt(StateOfPlay(match_));
        if (const QString chance = winChance_->ChanceLine(); !chance.isEmpty()) {
            reading += QStringLiteral(" ") + chance;
        }
        // Said where the keyboard is: the worm charts lend the key.
        QWidget* heard = QApplication::activeWindow();
        Announce(heard != nullptr ? heard : this, reading);
    }
}

void MatchWindow::SaveTextClick()
{
    RunHandler(this, [this] {
        const Match& match = match_;
        const std::optional<QString> picked = PausedWhile([&] {
            return Prompts().ChooseFileToSave(
                this, ScorecardSaveQuestion(folder_, ToQt(SuggestedScorecardName(match))));
        });
        if (!picked) {
            return;
        }
        const std::filesystem::path chosen = QFile::encodeName(*picked).toStdString();
        // The dialog only asked about the name it was given; ".txt" is always added, so the file
        // actually replaced may be another one.
        const QString written = QFile::decodeName(ScorecardFilePath(chosen).c_str());
        if (QFileInfo::exists(written) && !ConfirmReplace(written)) {
            return;
        }
        // As every save of the game: the file named, and Retry once the player has mended it.
        SaveWithRetry(this, [&match, &chosen] {
            try {
                ExportScorecardFile(match, chosen);
            } catch (const Error& e) {
                throw Error(
                    FileErrorText("Cannot save the scorecard in", ScorecardFilePath(chosen), e));
            }
        });
    });
}

bool MatchWindow::ConfirmReplace(const QString& path)
{
    MessageQuestion question;
    question.Name = QStringLiteral("ReplaceBox");
    question.Icon = QMessageBox::Warning;
    question.Caption = QStringLiteral("Save Scorecard as Text File");
    question.Text = QDir::toNativeSeparators(path) +
                    QStringLiteral(" already exists.\nDo you want to replace it?");
    question.Buttons = QMessageBox::Yes | QMessageBox::No;
    question.Default = QMessageBox::No;
    return PausedWhile([&] { return Prompts().Ask(this, question); }) == QMessageBox::Yes;
}

void MatchWindow::ShowFlags()
{
    for (QLabel* image : controls_.Images) {
        image->hide();
    }
    const MatchHeader& header = match_.Header;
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
    const Match& match = match_;
    const MatchHeader& header = match.Header;
    setWindowTitle(ToQt(match.Caption));
    const std::string& heading = session_ ? session_->Context().Heading : next_.Heading;
    SetTextIfChanged(controls_.Heading,
                     heading.empty() ? QStringLiteral("Friendly Match - ") : ToQt(heading + " - "));
    controls_.Panels[0]->setTitle(ToQt(match.InningsCaption[kHome]));
    controls_.Panels[1]->setTitle(ToQt(match.InningsCaption[kAway]));
    for (std::size_t at = 0; at < kHeaderLabels.size(); ++at) {
        SetTextIfChanged(controls_.Labels[at], ToQt(header.*kHeaderLabels[at].Text));
    }
}

void MatchWindow::RenderFields()
{
    const std::vector<ScoreboardField>& fields = ScoreboardFields();
    for (std::size_t at = 0; at < fields.size(); ++at) {
        SetTextIfChanged(controls_.Fields[at], ToQt(ScoreboardText(match_, fields[at])));
    }
}

void MatchWindow::RenderButtons()
{
    controls_.NextBall->setEnabled(match_.NextBallEnabled);
    controls_.AutoPlay->setEnabled(match_.PlayerCount == 0);
    for (const AggressionBox box : kAggressionBoxes) {
        const AggressionPair buttons = controls_.ButtonsOf(box);
        buttons.Up->setEnabled(UpEnabled(aggressionButtons_, box));
        buttons.Down->setEnabled(DownEnabled(aggressionButtons_, box));
    }
}

void MatchWindow::SetLocked(bool locked)
{
    if (locked) {
        if (!locked_) {
            focusBeforeLock_ = focusWidget();
        }
        locked_ = true;
        autoPlayPause_->stop();
        readerHold_->Begin();
        for (QWidget* control : lockable_) {
            control->setEnabled(false);
        }
        return;
    }
    locked_ = false;
    for (QWidget* control : lockable_) {
        control->setEnabled(true);
    }
    // The buttons' own states come back with the scoreboard, as the match now stands.
    RenderButtons();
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
    PressOnAfterPause();
}

bool MatchWindow::ReadyForAutoBall() const
{
    const QPushButton* autoPlay = controls_.AutoPlay;
    return autoPlay->isChecked() && autoPlay->isEnabled() && isVisible() && !locked_ &&
           pauses_ == 0 && controls_.NextBall->isEnabled();
}

// Switched on, the next ball comes at once, from the event loop so that the toggle has finished.
void MatchWindow::PressOnIfAutoPlay()
{
    if (ReadyForAutoBall()) {
        QTimer::singleShot(0, this, [this] {
            if (ReadyForAutoBall()) {
                NextBallClick();
            }
        });
    }
}

// Between auto-played balls the scoreboard stands for as long as a phase of the ticker, so the
// ball just played can be read before the next one hides it.
void MatchWindow::PressOnAfterPause()
{
    if (ReadyForAutoBall()) {
        autoPlayPause_->start(options_.TickerPhaseMs());
    }
}

void MatchWindow::SetScoreboardFieldsVisible(bool visible)
{
    for (QLineEdit* field : outcomeFields_) {
        field->setVisible(visible);
    }
    if (visible) {
        winChance_->Reveal();
    }
}

}  // namespace tidewick

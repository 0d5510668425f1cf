#include "app/match/MatchWindow.h"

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
#include <QShortcut>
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
#include "core/history/MatchHistory.h"
#include "core/records/Scorecard.h"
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
                         const std::filesystem::path& folder, const std::string& heading,
                         const bool& neutralDifficulty, MatchRecords& records)
    : GameWindow(Frame::Fixed),
      match_(match),
      rng_(rng),
      options_(options),
      folder_(folder),
      heading_(heading),
      neutralDifficulty_(neutralDifficulty),
      records_(records),
      readerHold_(new ReaderHold(this)),
      autoPlayPause_(new QTimer(this)),
      winChance_(nullptr)
{
    setObjectName(QStringLiteral("FriendlyWatch"));
    QBoxLayout* layout = BuildMatchWindow(this, controls_);
    winChance_ = new WinChancePanel(this);
    layout->addWidget(winChance_);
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
    auto* readScore = new QShortcut(KeyOf("FriendlyWatch", kReadScore), this);
    readScore->setAutoRepeat(false);
    connect(readScore, &QShortcut::activated, this, [this] { ReadScore(); });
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

void MatchWindow::closeEvent(QCloseEvent* event)
{
    // The quit confirmation closes every window, this one too when it is long hidden; its match
    // was compared with the records when it was hidden, and must not bring the set-up back.
    if (isVisible()) {
        const MatchLeaving leaving =
            leaving_ ? PausedWhile([this] { return leaving_(); }) : MatchLeaving::End;
        if (leaving == MatchLeaving::Stay) {
            event->ignore();
            return;
        }
        FormClose(leaving == MatchLeaving::Keep);
        emit closed();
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
        aggressionButtons_ = squads_ != nullptr ? StartMatch(match_, rng_, options_, *squads_)
                                                : StartMatch(match_, rng_, options_, folder_);
        if (neutralDifficulty_) {
            match_.HomeDifficultyFactor = 1.0;
            match_.AwayDifficultyFactor = 1.0;
        }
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
    resume_ = false;
    aggressionButtons_ = AggressionButtonsOf(match_);
    RunHandler(this, [this] { ShowFlags(); });
    controls_.AutoPlay->setChecked(false);
    Render();
    winChance_->Start(match_);
    if (controls_.NextBall->isEnabled()) {
        controls_.NextBall->setFocus();
    }
}

void MatchWindow::FormClose(bool kept)
{
    winChance_->Stop();
    bool recordSet = false;
    // A competition keeps its own matches in the history, under its name and stage; it lets go
    // of the match when it hears of the close. A match kept to be resumed competes for the
    // records when it is finally closed, once.
    const bool friendly = heading_.empty();
    RunHandler(this, [&] {
        emit configurationRequested();
        if (kept) {
            return;
        }
        recordSet = records_.MatchClosed(match_);
        if (friendly) {
            KeepCompletedMatch(HistoryFileIn(folder_), match_, MatchKind{});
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
    RunHandler(this, [this] { tidewick::BowlBall(match_, rng_); });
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
        if (close()) {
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
        Announce(this, reading);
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
    SetTextIfChanged(controls_.Heading, heading_.empty() ? QStringLiteral("Friendly Match - ")
                                                         : ToQt(heading_ + " - "));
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

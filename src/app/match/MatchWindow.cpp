#include "app/match/MatchWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QStandardPaths>

#include <algorithm>

#include <array>
#include <filesystem>
#include <utility>

#include "app/access/Announcer.h"
#include "app/access/KeyMap.h"
#include "app/base/AppState.h"
#include "app/base/DialogSize.h"
#include "app/base/ErrorBox.h"
#include "app/base/Text.h"
#include "app/match/FieldFit.h"
#include "core/engine/Engine.h"
#include "core/engine/Scoreboard.h"
#include "core/records/Scorecard.h"
#include "core/setup/AggressionControls.h"
#include "core/setup/FixedLists.h"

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

MatchWindow::MatchWindow(AppState& state) : GameWindow(Frame::Fixed), state_(state)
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
        FormClose();
    }
    event->accept();
}

// Match start: the flags come first, so a squad that fails to load still leaves the new match's
// flags up, with "&Next Ball" disabled until a start succeeds.
void MatchWindow::FormShow()
{
    RunHandler(this, [this] {
        ShowFlags();
        aggressionButtons_ =
            StartMatch(state_.CurrentMatch, state_.Rng, state_.GameOptions, state_.StartupDir);
    });
    Render();
    QPushButton* nextBall = controls_.Buttons.value(QStringLiteral("NextBall"));
    if (nextBall->isEnabled()) {
        nextBall->setFocus();
    }
}

void MatchWindow::FormClose()
{
    RunHandler(this, [this] {
        emit configurationRequested();
        state_.Keeper.MatchClosed(state_.CurrentMatch);
    });
}

void MatchWindow::NextBallClick()
{
    RunHandler(this, [this] { tidewick::NextBallClick(state_.CurrentMatch, state_.Rng); });
    Render();
    if (state_.CurrentMatch.Ticker.Shown) {
        emit ballToPlay();
    }
}

void MatchWindow::WormClick()
{
    RunHandler(this, [this] { emit wormsRequested(); });
}

void MatchWindow::AbandonClick()
{
    RunHandler(this, [this] {
        emit configurationRequested();
        close();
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
        QFileDialog dialog(this, QStringLiteral("Save Scorecard as Text File"));
        dialog.setObjectName(QStringLiteral("SaveDialog"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter(QStringLiteral("Text Files (*.txt)"));
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        if (!desktop.isEmpty() && QDir(desktop).exists()) {
            dialog.setDirectory(desktop);
        }
        dialog.selectFile(ToQt(SuggestedScorecardName(match)));
        FitFileDialog(dialog);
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
        setEnabled(false);
        return;
    }
    setEnabled(true);
    // Where the strip took the activation with it (window systems that activate every window
    // shown), hand it back; a window the user went to meanwhile keeps it.
    if (isVisible() && QApplication::activeWindow() == nullptr) {
        activateWindow();
    }
    if (focusBeforeLock_ != nullptr && focusBeforeLock_->isEnabled()) {
        focusBeforeLock_->setFocus();
    }
}

void MatchWindow::SetScoreboardFieldsVisible(bool visible)
{
    for (QLineEdit* field : outcomeFields_) {
        field->setVisible(visible);
    }
}

}  // namespace tidewick

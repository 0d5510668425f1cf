#include "workshop/WorkshopWindow.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "core/common/Error.h"
#include "core/common/FileLock.h"
#include "core/common/TextFile.h"
#include "core/setup/FixedLists.h"
#include "core/squads/SquadChecks.h"
#include "core/squads/SquadSave.h"
#include "gui/ErrorBox.h"
#include "gui/Prompter.h"
#include "gui/Text.h"
#include "gui/WindowPlacement.h"
#include "gui/guide/GuideWindow.h"
#include "gui/pictures/Pictures.h"
#include "workshop/SquadEditor.h"
#include "workshop/TrialPanel.h"

namespace tidewick::workshop {

namespace {

QString TeamText(int team)
{
    // A string_view need not end in a null, so the length is passed along with the pointer.
    const std::string_view name = TeamList[static_cast<std::size_t>(team)];
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

WorkshopWindow::WorkshopWindow(std::filesystem::path dataFolder,
                               std::filesystem::path shippedFolder, QWidget* parent)
    : QWidget(parent), dataFolder_(std::move(dataFolder)), shippedFolder_(std::move(shippedFolder))
{
    setObjectName(QStringLiteral("WorkshopWindow"));
    setWindowTitle(tr("Tidewick 2002 Squad Workshop"));
    auto* layout = new QHBoxLayout(this);
    sides_ = new QListWidget(this);
    sides_->setObjectName(QStringLiteral("SideList"));
    sides_->setIconSize(QSize(40, 40));
    sides_->setMinimumWidth(190);
    layout->addWidget(sides_);

    auto* middle = new QVBoxLayout;
    layout->addLayout(middle, 2);
    fileStatus_ = new QLabel(this);
    fileStatus_->setObjectName(QStringLiteral("FileStatus"));
    fileStatus_->setWordWrap(true);
    middle->addWidget(fileStatus_);
    editor_ = new SquadEditor(this);
    // Taken from the shipped sides and not from the data folder, so the player's own extreme
    // ratings do not widen what counts as usual.
    editor_->SetUsualRatings(RatingRangesIn(shippedFolder_));
    middle->addWidget(editor_);
    auto* buttons = new QHBoxLayout;
    middle->addLayout(buttons);
    save_ = new QPushButton(tr("&Save"), this);
    save_->setObjectName(QStringLiteral("SaveButton"));
    restore_ = new QPushButton(tr("&Restore shipped side"), this);
    restore_->setObjectName(QStringLiteral("RestoreButton"));
    buttons->addWidget(save_);
    buttons->addWidget(restore_);
    buttons->addStretch();

    trial_ = new TrialPanel(this);
    layout->addWidget(trial_, 3);

    BuildSideList();
    connect(editor_, &SquadEditor::Edited, this, &WorkshopWindow::Refresh);
    connect(save_, &QPushButton::clicked, this, [this] { Save(); });
    connect(restore_, &QPushButton::clicked, this, &WorkshopWindow::RestoreShipped);
    connect(trial_, &TrialPanel::TestRequested, this, &WorkshopWindow::StartTrial);
    connect(sides_, &QListWidget::currentRowChanged, this, &WorkshopWindow::SideChosen);
    // The signal is connected and the editor and trial panel exist by now, so this also loads the
    // first side, through SideChosen.
    sides_->setCurrentRow(0);
    WindowPlacement::Install(this);

    // Has no parent, so it is a window of its own, and closeEvent has to close it.
    guide_ = std::make_unique<GuideWindow>();
    InstallGuideKey(this, guide_.get(), GuidePageOf(objectName()));
}

void WorkshopWindow::setVisible(bool visible)
{
    // Sizes the window once, before it is first shown. Hiding it and showing it again keeps the
    // size the player gave it.
    if (visible && !fitted_) {
        fitted_ = true;
        FitToScreen();
    }
    QWidget::setVisible(visible);
}

// Room for the trial's tables where the screen has it, but never more than the screen the window
// opens on (the one under the pointer, where a window manager puts a new window), frame and all.
void WorkshopWindow::FitToScreen()
{
    constexpr QSize kRoomy(1500, 820);
    // Room for a title bar and borders before the window manager has said how wide they are.
    constexpr QMargins kFrameAllowance(8, 40, 8, 8);
    // Null when the pointer is on no screen; the window's own screen is the next choice.
    QScreen* onScreen = QGuiApplication::screenAt(QCursor::pos());
    if (onScreen == nullptr) {
        onScreen = screen();
    }
    if (onScreen == nullptr) {
        resize(kRoomy);
        return;
    }
    setScreen(onScreen);
    const QSize room = onScreen->availableGeometry().marginsRemoved(kFrameAllowance).size();
    // On a screen with 1366 x 728 free, the allowance leaves 1350 x 680, and that is the size
    // used. The layout's minimum is applied last and so wins over both.
    resize(kRoomy.boundedTo(room).expandedTo(minimumSizeHint()));
}

QMessageBox::StandardButton WorkshopWindow::Ask(const QString& text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton safe)
{
    MessageQuestion question;
    question.Name = QStringLiteral("WorkshopQuestion");
    question.Icon = QMessageBox::Question;
    question.Caption = windowTitle();
    question.Text = text;
    question.Buttons = buttons;
    question.Default = safe;
    question.Escape = buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : safe;
    question.FitsCaption = false;
    return Prompts().Ask(this, question);
}

WorkshopWindow::~WorkshopWindow() = default;

void WorkshopWindow::BuildSideList()
{
    // Items go in by team number, so a row of the list is a team number. SideChosen relies on
    // this, and sorting the list would break it.
    for (int team = 0; team < kTeamCount; ++team) {
        auto* item = new QListWidgetItem(QIcon(FlagPixmap(team)), TeamText(team), sides_);
        item->setSizeHint(QSize(180, 44));
    }
}

std::filesystem::path WorkshopWindow::FileOf(int team, const std::filesystem::path& folder) const
{
    return folder / SquadFileName(TeamList[static_cast<std::size_t>(team)]);
}

void WorkshopWindow::SideChosen(int row)
{
    if (row < 0 || row == team_) {
        return;
    }
    if (team_ >= 0 && !SettleUnsaved()) {
        const QSignalBlocker blocker(sides_);
        sides_->setCurrentRow(team_);
        // A click on the list selects its row after telling of it: the side that stays is put
        // back as the selection once the click is done, so the list shows what the editor does.
        QTimer::singleShot(0, this, [this] {
            const QSignalBlocker later(sides_);
            sides_->setCurrentRow(team_);
        });
        return;
    }
    LoadSide(row);
}

void WorkshopWindow::LoadSide(int team)
{
    // A trial's figures are of the side it played; another side starts with none.
    if (team != team_) {
        trial_->Clear();
    }
    team_ = team;
    try {
        opened_ = SquadFileAsOpened(FileOf(team, dataFolder_));
    } catch (const Error&) {
        opened_.reset();  // the read below says what is wrong with it
    }
    try {
        editor_->SetDraft(SquadDraft(ReadSquadFileBytes(FileOf(team, dataFolder_))));
        fileStatus_->setText(ToQt(FileOf(team, dataFolder_).string()));
    } catch (const Error& e) {
        editor_->SetDraft(SquadDraft());
        fileStatus_->setText(
            tr("%1: %2 Restore the shipped side to start from it.")
                .arg(ToQt(FileOf(team, dataFolder_).string()), ToQt(ErrorBoxText(e.Message()))));
    }
    Refresh();
}

// True when the player is done with the edit: saved, thrown away, or there was none.
bool WorkshopWindow::SettleUnsaved()
{
    if (!editor_->Draft().Edited()) {
        return true;
    }
    const auto answer =
        Ask(tr("Save the changes to %1 before going on?").arg(TeamText(team_)),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save) {
        // Save is pressed in the question even where the button is disabled: say why nothing
        // was written, and stay with the side.
        if (!editor_->Loadable()) {
            ShowErrorBox(this, NotSaved(FileOf(team_, dataFolder_), editor_->FirstError()));
            return false;
        }
        return Save();
    }
    return answer == QMessageBox::Discard;
}

// The core's write errors are the game's own short words ("Disk full"); a squad author with
// twenty files in the folder is told which one stayed as it was.
QString WorkshopWindow::NotSaved(const std::filesystem::path& file, const QString& why) const
{
    return tr("%1 was not saved: %2").arg(ToQt(file.string()), why);
}

bool WorkshopWindow::Save()
{
    if (!editor_->Loadable()) {
        return false;
    }
    const std::filesystem::path file = FileOf(team_, dataFolder_);
    const std::string bytes = editor_->Draft().Bytes();
    bool saved = false;
    bool changedOnDisk = false;
    // As every save of the game: the file named, and Retry once the player has made room.
    SaveWithRetry(this, [&] {
        try {
            std::filesystem::create_directories(dataFolder_);
            SaveSquadFile(file, bytes, opened_, saveSink_);
            saved = true;
        } catch (const SquadChangedOnDisk&) {
            changedOnDisk = true;
        } catch (const Error& e) {
            throw Error(FromQt(NotSaved(file, ToQt(e.Message()))));
        } catch (const std::filesystem::filesystem_error& e) {
            throw Error(FromQt(NotSaved(file, QString::fromLocal8Bit(e.what()))));
        }
    });
    if (saved) {
        opened_ = bytes;
        editor_->SetDraft(SquadDraft(bytes));
        fileStatus_->setText(tr("Saved %1").arg(ToQt(file.string())));
        Refresh();
    }
    // Another workshop or an editor saved it meanwhile: its work is not thrown away unseen.
    if (changedOnDisk &&
        Ask(tr("%1 was changed on disk since it was opened, so your changes are not saved over "
               "it. Reload it from the disk? Your changes here are then lost.")
                .arg(ToQt(file.string())),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes) {
        LoadSide(team_);
    }
    return saved;
}

void WorkshopWindow::RestoreShipped()
{
    try {
        const std::string bytes = ReadSquadFileBytes(FileOf(team_, shippedFolder_));
        // The player's own file, or an edit of it, is only replaced when the player says so.
        std::error_code missing;
        const bool ownFile = std::filesystem::exists(FileOf(team_, dataFolder_), missing);
        if ((ownFile || editor_->Draft().Edited()) && editor_->Draft().Bytes() != bytes &&
            Ask(tr("Replace %1 with the side that came with the game?")
                    .arg(ToQt(FileOf(team_, dataFolder_).string())),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
            return;
        }
        std::filesystem::create_directories(dataFolder_);
        const FileLock lock(LockFileOf(FileOf(team_, dataFolder_)));
        WriteFileAtomically(FileOf(team_, dataFolder_), bytes);
        LoadSide(team_);
    } catch (const Error& e) {
        ShowErrorBox(this, ToQt(e.Message()));
    } catch (const std::filesystem::filesystem_error& e) {
        ShowErrorBox(this, NotSaved(FileOf(team_, dataFolder_), QString::fromLocal8Bit(e.what())));
    }
}

void WorkshopWindow::StartTrial()
{
    if (!editor_->Loadable()) {
        return;
    }
    std::vector<SquadShelf> shelves;
    shelves.emplace_back(dataFolder_);
    // Puts the draft's bytes in for this side, so an edit can be tried without saving it first.
    shelves.back().Put(team_, editor_->Draft().Bytes());
    try {
        // Read before the second shelf is added, so a failure leaves just the edited one and the
        // shipped columns stay blank.
        const std::string shipped = ReadSquadFileBytes(FileOf(team_, shippedFolder_));
        // Built on the data folder as well, not on the shipped one: both versions then meet the
        // same opponents, and the figures differ only by the side under test.
        shelves.emplace_back(dataFolder_);
        shelves.back().Put(team_, shipped);
    } catch (const Error&) {
        // Without the shipped file there is nothing to compare with; the edited side still plays.
    }
    trial_->Start(team_, std::move(shelves));
}

void WorkshopWindow::Refresh()
{
    // Saving and testing have the same condition, a draft the game would load. Restore stays on,
    // as it is the way out of a broken file.
    save_->setEnabled(editor_->Loadable());
    trial_->SetTestable(editor_->Loadable());
    const QString title = tr("Tidewick 2002 Squad Workshop - %1%2")
                              .arg(TeamText(team_), editor_->Draft().Edited() ? "*" : "");
    setWindowTitle(title);
}

void WorkshopWindow::closeEvent(QCloseEvent* event)
{
    // Asked before the trial is stopped, so a player who cancels the close keeps both his edit and
    // the running trial.
    if (!SettleUnsaved()) {
        event->ignore();
        return;
    }
    trial_->Stop();
    // The workshop ends with its own window; an open guide would keep it running unseen.
    guide_->close();
    event->accept();
}

}  // namespace tidewick::workshop

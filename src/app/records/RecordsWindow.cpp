#include "app/records/RecordsWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <string>
#include <utility>

#include "core/records/GameRecords.h"
#include "core/records/RecordsScreen.h"
#include "gui/ErrorBox.h"
#include "gui/Text.h"

namespace tidewick {

namespace {

QLineEdit* ValueBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(QStringLiteral("0"), parent);
    box->setObjectName(QString::fromLatin1(name));
    ShowAsDisplay(box);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedWidth(48);
    return box;
}

QLabel* TextLabel(QWidget* parent, const char* name, const QString& placeholder)
{
    auto* label = new QLabel(placeholder, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setMinimumWidth(240);
    return label;
}

QLabel* TeamsLabel(QWidget* parent, const char* name)
{
    return TextLabel(parent, name, QStringLiteral("Teams Involved"));
}

QLabel* NameLabel(QWidget* parent, const char* name)
{
    return TextLabel(parent, name, QStringLiteral("Player Name"));
}

// One row: caption, one or two value boxes with "/" between them, and the text labels stacked
// on the right.
void AddRow(QGridLayout* grid, int row, const QString& caption, QLineEdit* left, QLineEdit* right,
            QLabel* upper, QLabel* lower)
{
    auto* title = new QLabel(caption);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    grid->addWidget(title, row, 0);
    grid->addWidget(left, row, 1);
    if (right != nullptr) {
        grid->addWidget(new QLabel(QStringLiteral("/")), row, 2, Qt::AlignCenter);
        grid->addWidget(right, row, 3);
    }
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(upper);
    if (lower != nullptr) {
        texts->addWidget(lower);
    }
    grid->addLayout(texts, row, 4);
}

}  // namespace

RecordsWindow::RecordsWindow(const GameRecords& records)
    : GameWindow(Frame::Sizeable), records_(records)
{
    setObjectName(QStringLiteral("RecForm"));
    setWindowTitle(QStringLiteral("Tidewick 2002 - Records"));
    CreateControls();
    LayOut();
    connect(returnButton_, &QPushButton::clicked, this, &RecordsWindow::ReturnToMenu);
}

void RecordsWindow::CreateControls()
{
    HTotVal = ValueBox(this, "HTotVal");
    HTotWkt = ValueBox(this, "HTotWkt");
    HTotTeam = TeamsLabel(this, "HTotTeam");
    LTotVal = ValueBox(this, "LTotVal");
    LTotWkt = ValueBox(this, "LTotWkt");
    LTotTeam = TeamsLabel(this, "LTotTeam");
    HSRVal = ValueBox(this, "HSRVal");
    HSRTeam = TeamsLabel(this, "HSRTeam");
    IndVal = ValueBox(this, "IndVal");
    IndName = NameLabel(this, "IndName");
    IndTeam = TeamsLabel(this, "IndTeam");
    HBowlWkt = ValueBox(this, "HBowlWkt");
    HBowlRun = ValueBox(this, "HBowlRun");
    HBowlName = NameLabel(this, "HBowlName");
    HBowlTeam = TeamsLabel(this, "HBowlTeam");
    LBowlWkt = ValueBox(this, "LBowlWkt");
    LBowlRun = ValueBox(this, "LBowlRun");
    LBowlName = NameLabel(this, "LBowlName");
    LBowlTeam = TeamsLabel(this, "LBowlTeam");
    returnButton_ = new QPushButton(QStringLiteral("Return to Main Menu"), this);
    returnButton_->setObjectName(QStringLiteral("Button1"));
}

void RecordsWindow::LayOut()
{
    auto* heading = new QLabel(QStringLiteral("Overall Game Records"));
    heading->setFont(BoldFont(QStringLiteral("Comic Sans MS"), 24));
    heading->setAlignment(Qt::AlignCenter);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(12);
    grid->setColumnMinimumWidth(2, 10);
    AddRow(grid, 0, QStringLiteral("Highest Team Total"), HTotVal, HTotWkt, HTotTeam, nullptr);
    AddRow(grid, 1, QStringLiteral("Lowest Team Total"), LTotVal, LTotWkt, LTotTeam, nullptr);
    AddRow(grid, 2, QStringLiteral("Highest Strike Rate"), HSRVal, nullptr, HSRTeam, nullptr);
    AddRow(grid, 3, QStringLiteral("Highest Ind. Score"), IndVal, nullptr, IndName, IndTeam);
    AddRow(grid, 4, QStringLiteral("Best Bowling Figures"), HBowlWkt, HBowlRun, HBowlName,
           HBowlTeam);
    AddRow(grid, 5, QStringLiteral("Worst Bowling Figures"), LBowlWkt, LBowlRun, LBowlName,
           LBowlTeam);
    grid->setColumnMinimumWidth(4, 240);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 14, 20, 14);
    layout->setSpacing(16);
    layout->addWidget(heading);
    layout->addLayout(grid);
    layout->addWidget(returnButton_, 0, Qt::AlignHCenter);
}

// Only a show that makes the screen visible refreshes it; the window system's own shows (after
// a minimise, say) leave what is there.
void RecordsWindow::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        RunHandler(this, [this] { ShowRecords(); });
    }
    GameWindow::showEvent(event);
}

void RecordsWindow::ShowRecords()
{
    const RecordsScreenTexts texts = RecordsScreenTextsOf(records_);
    const std::pair<QLineEdit*, const std::string*> boxes[] = {
        {HTotVal, &texts.HTotVal},   {HTotWkt, &texts.HTotWkt},   {LTotVal, &texts.LTotVal},
        {LTotWkt, &texts.LTotWkt},   {HSRVal, &texts.HSRVal},     {IndVal, &texts.IndVal},
        {HBowlWkt, &texts.HBowlWkt}, {HBowlRun, &texts.HBowlRun}, {LBowlWkt, &texts.LBowlWkt},
        {LBowlRun, &texts.LBowlRun},
    };
    for (const auto& [box, text] : boxes) {
        box->setText(ToQt(*text));
    }
    const std::pair<QLabel*, const std::string*> labels[] = {
        {HTotTeam, &texts.HTotTeam}, {LTotTeam, &texts.LTotTeam},   {HSRTeam, &texts.HSRTeam},
        {IndTeam, &texts.IndTeam},   {HBowlTeam, &texts.HBowlTeam}, {LBowlTeam, &texts.LBowlTeam},
        {IndName, &texts.IndName},   {HBowlName, &texts.HBowlName}, {LBowlName, &texts.LBowlName},
    };
    for (const auto& [label, text] : labels) {
        label->setText(ToQt(*text));
    }
}

void RecordsWindow::ReturnToMenu()
{
    RunHandler(this, [this] {
        close();
        emit mainMenuRequested();
    });
}

}  // namespace tidewick

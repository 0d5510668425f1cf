#include "app/records/RecordsWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <cstddef>
#include <string>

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
    SetCancelButton(returnButton_);
}

void RecordsWindow::CreateControls()
{
    for (const RecordLine line : kRecordLines) {
        for (const RecordCell cell : kRecordCells) {
            const std::string name = ControlName({line, cell});
            QWidget*& control = CellOf(line, cell);
            if (name.empty()) {
                control = nullptr;
            } else if (cell == RecordCell::Figure || cell == RecordCell::SecondFigure) {
                control = ValueBox(this, name.c_str());
            } else if (cell == RecordCell::Holder) {
                control = NameLabel(this, name.c_str());
            } else {
                control = TeamsLabel(this, name.c_str());
            }
        }
    }
    returnButton_ = new QPushButton(QStringLiteral("Return to Main Menu"), this);
    returnButton_->setObjectName(QStringLiteral("Button1"));
}

QWidget*& RecordsWindow::CellOf(RecordLine line, RecordCell cell)
{
    return cells_[static_cast<std::size_t>(line)][static_cast<std::size_t>(cell)];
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
    const QString titles[] = {
        QStringLiteral("Highest Team Total"),   QStringLiteral("Lowest Team Total"),
        QStringLiteral("Highest Strike Rate"),  QStringLiteral("Highest Ind. Score"),
        QStringLiteral("Best Bowling Figures"), QStringLiteral("Worst Bowling Figures")};
    int row = 0;
    for (const RecordLine line : kRecordLines) {
        // The holder's name, where the line has one, above the sides.
        QLabel* holder = qobject_cast<QLabel*>(CellOf(line, RecordCell::Holder));
        QLabel* sides = qobject_cast<QLabel*>(CellOf(line, RecordCell::Sides));
        AddRow(grid, row, titles[row], qobject_cast<QLineEdit*>(CellOf(line, RecordCell::Figure)),
               qobject_cast<QLineEdit*>(CellOf(line, RecordCell::SecondFigure)),
               holder != nullptr ? holder : sides, holder != nullptr ? sides : nullptr);
        ++row;
    }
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
    for (const RecordLine line : kRecordLines) {
        for (const RecordCell cell : kRecordCells) {
            const QString text = ToQt(TextOf(texts, {line, cell}));
            if (auto* box = qobject_cast<QLineEdit*>(CellOf(line, cell))) {
                box->setText(text);
            } else if (auto* label = qobject_cast<QLabel*>(CellOf(line, cell))) {
                label->setText(text);
            }
        }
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

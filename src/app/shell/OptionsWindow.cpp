#include "app/shell/OptionsWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/common/NumberText.h"
#include "core/setup/Options.h"
#include "gui/ErrorBox.h"
#include "gui/Text.h"

namespace tidewick {

namespace {

QScrollBar* MakeBar(const char* name, const OptionRange& range)
{
    auto* bar = new QScrollBar(Qt::Vertical);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setRange(range.Minimum, range.Maximum);
    bar->setValue(range.Default);
    bar->setSingleStep(1);
    bar->setPageStep(5);
    bar->setFixedHeight(150);
    // The arrow and page keys move a bar that has the focus, so the options need no mouse.
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

QLineEdit* MakeDisplay(const char* name, int position)
{
    auto* box = new QLineEdit(ToQt(IntToText(position)));
    box->setObjectName(QString::fromLatin1(name));
    ShowAsDisplay(box);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedWidth(48);
    return box;
}

// The bar, its three marks beside it, and the heading with the value box to the right.
QHBoxLayout* Section(QScrollBar* bar, const QStringList& marks, const QString& heading,
                     QLineEdit* display)
{
    auto* markColumn = new QVBoxLayout;
    markColumn->addWidget(new QLabel(marks.at(0)));
    markColumn->addStretch();
    markColumn->addWidget(new QLabel(marks.at(1)));
    markColumn->addStretch();
    markColumn->addWidget(new QLabel(marks.at(2)));

    auto* title = new QLabel(heading);
    title->setAlignment(Qt::AlignCenter);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto* valueColumn = new QVBoxLayout;
    valueColumn->addStretch();
    valueColumn->addWidget(title);
    valueColumn->addWidget(display, 0, Qt::AlignHCenter);
    valueColumn->addStretch();

    auto* section = new QHBoxLayout;
    section->addWidget(bar);
    section->addLayout(markColumn);
    section->addSpacing(8);
    section->addLayout(valueColumn);
    return section;
}

}  // namespace

OptionsWindow::OptionsWindow(Options& options) : GameWindow(Frame::Dialog), options_(options)
{
    setObjectName(QStringLiteral("OptionsForm"));
    setWindowTitle(QStringLiteral("Tidewick 2002 Options"));

    DLScrollBar = MakeBar("DLScrollBar", kDifficultyRange);
    DispBox = MakeDisplay("DispBox", kDifficultyRange.Default);
    CSScrollBar = MakeBar("CSScrollBar", kSpeedRange);
    SpeedDispBox = MakeDisplay("SpeedDispBox", kSpeedRange.Default);
    OK = new QPushButton(QStringLiteral("OK"));
    OK->setObjectName(QStringLiteral("OK"));
    Cancel = new QPushButton(QStringLiteral("Cancel"));
    Cancel->setObjectName(QStringLiteral("Cancel"));
    SetDefaultButton(OK);
    SetCancelButton(Cancel);

    auto* sections = new QHBoxLayout;
    sections->setSpacing(24);
    sections->addLayout(Section(DLScrollBar,
                                {QStringLiteral("1 = Extremely Easy"),
                                 QStringLiteral("10 = Normal"), QStringLiteral("20 = Very Hard")},
                                QStringLiteral("Choose\nDifficulty\nLevel"), DispBox));
    sections->addLayout(Section(CSScrollBar,
                                {QStringLiteral("5 = Very Fast"), QStringLiteral("18 = Normal"),
                                 QStringLiteral("30 = Very Slow")},
                                QStringLiteral("Choose\nCommentary\nSpeed"), SpeedDispBox));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OK);
    buttons->addWidget(Cancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(16);
    layout->addLayout(sections);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(DLScrollBar, &QScrollBar::valueChanged, this, &OptionsWindow::DLScrollBarChange);
    connect(CSScrollBar, &QScrollBar::valueChanged, this, &OptionsWindow::CSScrollBarChange);
    connect(OK, &QPushButton::clicked, this, [this] { close(); });
    connect(Cancel, &QPushButton::clicked, this, [this] { close(); });
}

void OptionsWindow::DLScrollBarChange(int position)
{
    RunHandler(this, [this, position] {
        options_.SetDifficulty(position);
        DispBox->setText(ToQt(IntToText(position)));
    });
}

void OptionsWindow::CSScrollBarChange(int position)
{
    RunHandler(this, [this, position] {
        options_.SetCommentarySpeed(position);
        SpeedDispBox->setText(ToQt(IntToText(position)));
    });
}

}  // namespace tidewick

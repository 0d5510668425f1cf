#include "app/shell/OptionsWindow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "core/common/NumberText.h"
#include "core/setup/Options.h"
#include "core/setup/SoundSettings.h"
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

QCheckBox* MakeCheck(const char* name, const QString& caption)
{
    auto* check = new QCheckBox(caption);
    check->setObjectName(QString::fromLatin1(name));
    return check;
}

QSlider* MakeVolume()
{
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(QStringLiteral("VolumeSlider"));
    slider->setRange(kVolumeRange.Minimum, kVolumeRange.Maximum);
    slider->setValue(kVolumeRange.Default);
    slider->setSingleStep(5);
    slider->setPageStep(10);
    slider->setFocusPolicy(Qt::StrongFocus);
    slider->setMinimumWidth(160);
    return slider;
}

// The sound on or off, its volume, and the crowd, in one row under the bars.
QHBoxLayout* SoundRow(QCheckBox* sound, QSlider* volume, QCheckBox* crowd)
{
    auto* row = new QHBoxLayout;
    row->addWidget(sound);
    row->addSpacing(8);
    auto* caption = new QLabel(QStringLiteral("Volume"));
    row->addWidget(caption);
    row->addWidget(volume, 1);
    row->addSpacing(8);
    row->addWidget(crowd);
    return row;
}

}  // namespace

OptionsWindow::OptionsWindow(Options& options, SoundSettings& sound)
    : GameWindow(Frame::Dialog), options_(options), sound_(sound)
{
    setObjectName(QStringLiteral("OptionsForm"));
    setWindowTitle(QStringLiteral("Tidewick 2002 Options"));

    DLScrollBar = MakeBar("DLScrollBar", kDifficultyRange);
    DispBox = MakeDisplay("DispBox", kDifficultyRange.Default);
    CSScrollBar = MakeBar("CSScrollBar", kSpeedRange);
    SpeedDispBox = MakeDisplay("SpeedDispBox", kSpeedRange.Default);
    SoundCheck = MakeCheck("SoundCheck", QStringLiteral("Sound"));
    VolumeSlider = MakeVolume();
    CrowdCheck = MakeCheck("CrowdCheck", QStringLiteral("Crowd"));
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
    layout->addLayout(SoundRow(SoundCheck, VolumeSlider, CrowdCheck));
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(DLScrollBar, &QScrollBar::valueChanged, this, &OptionsWindow::DLScrollBarChange);
    connect(CSScrollBar, &QScrollBar::valueChanged, this, &OptionsWindow::CSScrollBarChange);
    for (QCheckBox* check : {SoundCheck, CrowdCheck}) {
        connect(check, &QCheckBox::toggled, this, [this] { TakeSound(); });
    }
    connect(VolumeSlider, &QSlider::valueChanged, this, [this] { TakeSound(); });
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

// The sound may have changed since the window was last up: loaded after it was made, or muted by
// the key.
void OptionsWindow::showEvent(QShowEvent* event)
{
    const QSignalBlocker soundBlock(SoundCheck);
    const QSignalBlocker volumeBlock(VolumeSlider);
    const QSignalBlocker crowdBlock(CrowdCheck);
    SoundCheck->setChecked(sound_.SoundOn);
    VolumeSlider->setValue(sound_.Volume);
    CrowdCheck->setChecked(sound_.CrowdOn);
    GameWindow::showEvent(event);
}

void OptionsWindow::hideEvent(QHideEvent* event)
{
    GameWindow::hideEvent(event);
    emit soundChosen();
}

void OptionsWindow::TakeSound()
{
    sound_.SoundOn = SoundCheck->isChecked();
    sound_.Volume = VolumeSlider->value();
    sound_.CrowdOn = CrowdCheck->isChecked();
    emit soundChanged();
}

}  // namespace tidewick

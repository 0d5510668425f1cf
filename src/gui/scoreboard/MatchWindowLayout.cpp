/*
 * Builds the match window's widgets and hands back pointers to them through one
 * MatchWindowControls. BuildMatchWindow stacks the header, the two innings panels, the button row
 * and the commentary row; the helpers make the parts, store the pointers needed later in
 * `controls` and return a layout or widget for the caller to place. A widget made without a parent
 * gets one when its layout joins a widget, so the window ends up owning everything and the
 * pointers last as long as it does. Slots go by position: fields through IndexOf, flags by Image
 * number less one, header labels by their place in kHeaderLabels.
 */
#include "gui/scoreboard/MatchWindowLayout.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "core/setup/FixedLists.h"
#include "gui/Text.h"
#include "gui/pictures/Pictures.h"

namespace tidewick {

namespace {

// Indexed by team, giving the Image number of its flag in the home panel: 1 to 12 and 25 to 32,
// each once. The other numbers up to 40 belong to the away panel, so no entry may use one that
// AwayPanelImage can give.
constexpr std::array<int, 20> kHomePanelImage{1,  2, 25, 26, 3, 27, 4,  28, 5,  29,
                                              30, 6, 7,  8,  9, 10, 31, 32, 11, 12};

constexpr int kNameWidth = 136;
constexpr int kHowOutWidth = 168;
constexpr int kNumberWidth = 40;
// The aggression box is twice this wide, 40 pixels, to match the two buttons under it.
constexpr int kAggressionButtonWidth = 20;
constexpr int kFlagFrame = 80;  // the longer side of any flag

// The field's position in ScoreboardFields(), which is also its slot in
// MatchWindowControls::Fields. An unlisted field gives the list's size, one past the last slot, so
// a caller must pass a listed field or test the result.
std::size_t IndexOf(const ScoreboardField& field)
{
    const std::vector<ScoreboardField>& fields = ScoreboardFields();
    return static_cast<std::size_t>(std::find(fields.begin(), fields.end(), field) -
                                    fields.begin());
}

// The two sorts of scoreboard field: text and numbers. Read-only and out of the tab chain, since
// only the buttons act.
QLineEdit* Field(MatchWindowControls& controls, const ScoreboardField& shown, int width,
                 bool number)
{
    auto* field = new QLineEdit;
    field->setObjectName(ToQt(ControlName(shown)));
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setFixedWidth(width);
    if (number) {
        field->setAlignment(Qt::AlignCenter);
    }
    // The first call makes every slot, filled with null; later calls find the size already right
    // and leave the stored pointers alone. `shown` must be in ScoreboardFields(), or its index
    // would lie past the end.
    controls.Fields.resize(ScoreboardFields().size());
    controls.Fields[IndexOf(shown)] = field;
    return field;
}

QLabel* Caption(const char* text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* label = new QLabel(QString::fromLatin1(text));
    label->setAlignment(alignment);
    return label;
}

QLabel* SmallCaption(const char* text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    QLabel* label = Caption(text, alignment);
    QFont font = label->font();
    // Scales whatever size the label starts with: 9 points becomes 7.65.
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    return label;
}

// `which` picks the name from kHeaderLabels and is also the slot in Labels, so the two arrays stay
// in step. Plain text keeps a name with markup characters in it from being read as rich text.
QLabel* HeaderLabelFor(MatchWindowControls& controls, std::size_t which, bool shown)
{
    auto* label = new QLabel;
    label->setObjectName(QString::fromLatin1(kHeaderLabels[which].Name));
    label->setTextFormat(Qt::PlainText);
    // Only ever hidden here: shown while it has no parent yet, the label would open as a window
    // of its own on the desktop until the layout takes it in.
    if (!shown) {
        // An explicit hide outlasts the showing of the parent, so the label stays out of sight
        // until it is shown itself.
        label->hide();
    }
    controls.Labels[which] = label;
    return label;
}

QPushButton* Button(const char* name, const char* caption)
{
    auto* button = new QPushButton(QString::fromLatin1(caption));
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// "+" and "-" start disabled and never take the focus: match start decides who may press them.
QPushButton* AggressionButton(const QString& name, const char* sign)
{
    auto* button = new QPushButton(QString::fromLatin1(sign));
    button->setObjectName(name);
    button->setEnabled(false);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedWidth(kAggressionButtonWidth);
    return button;
}

// Row 0 holds the captions and a player's number is also the row, so batsman 1 sits in row 1. The
// columns run name, how out, runs, balls.
QGridLayout* BattingCard(MatchWindowControls& controls, int side)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    grid->addWidget(SmallCaption("Runs", Qt::AlignCenter), 0, 2);
    grid->addWidget(SmallCaption("Balls", Qt::AlignCenter), 0, 3);
    for (int player = 1; player <= kPlayers; ++player) {
        grid->addWidget(Field(controls, {ScoreKind::BatsmanName, side, player}, kNameWidth, false),
                        player, 0);
        grid->addWidget(Field(controls, {ScoreKind::HowOut, side, player}, kHowOutWidth, false),
                        player, 1);
        grid->addWidget(Field(controls, {ScoreKind::BatsmanRuns, side, player}, kNumberWidth, true),
                        player, 2);
        grid->addWidget(
            Field(controls, {ScoreKind::BatsmanBalls, side, player}, kNumberWidth, true), player,
            3);
    }
    // Row 6 follows player 5 and is written out, so it must move if kPlayers grows. The total
    // stands in column 2, under the runs.
    grid->addWidget(Caption("Total", Qt::AlignRight | Qt::AlignVCenter), 6, 1);
    grid->addWidget(Field(controls, {ScoreKind::Total, side}, kNumberWidth, true), 6, 2);
    return grid;
}

// A caption with its box to the right and, under the box, "+" on the left and "-" on the right.
// The buttons are named after their box: "HomeBatAggUp" and "HomeBatAggDown" under
// "HomeBatAggBox".
void AggressionControl(QGridLayout* grid, int column, MatchWindowControls& controls,
                       AggressionBox which, const char* caption)
{
    const ScoreboardField box = AggressionField(which);
    grid->addWidget(SmallCaption(caption, Qt::AlignRight | Qt::AlignVCenter), 0, column);
    // Spans two columns, one for each button beneath, so the whole control takes three columns
    // starting at `column`.
    grid->addWidget(Field(controls, box, 2 * kAggressionButtonWidth, true), 0, column + 1, 1, 2);
    QString stem = ToQt(ControlName(box));
    // Works only while the box's name ends in those three letters; both button names are built on
    // what is left.
    stem.chop(3);  // "Box"
    // The enumerator's value is the index, so AggressionBox has to stay within 0 to 3.
    AggressionPair& buttons = controls.Aggression[static_cast<std::size_t>(which)];
    buttons.Up = AggressionButton(stem + QStringLiteral("Up"), "+");
    buttons.Down = AggressionButton(stem + QStringLiteral("Down"), "-");
    grid->addWidget(buttons.Up, 1, column + 1);
    grid->addWidget(buttons.Down, 1, column + 2);
}

// The batting control fills columns 0 to 2 and the bowling control 4 to 6. Column 3 is an empty
// gap of 24 pixels, and column 7 takes the spare width so that the controls stay together on the
// left.
QGridLayout* AggressionRow(MatchWindowControls& controls, int side)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(1);
    AggressionControl(grid, 0, controls,
                      side == kHome ? AggressionBox::HomeBat : AggressionBox::AwayBat,
                      "Batting Aggression");
    grid->setColumnMinimumWidth(3, 24);
    AggressionControl(grid, 4, controls,
                      side == kHome ? AggressionBox::HomeBowl : AggressionBox::AwayBowl,
                      "Bowling Aggression");
    grid->setColumnStretch(7, 1);
    return grid;
}

// The opposing side's players 3 to 5 and what they have bowled at this side.
QGridLayout* BowlingFigures(MatchWindowControls& controls, int bowlingSide)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    grid->addWidget(SmallCaption("Balls", Qt::AlignCenter), 0, 1);
    grid->addWidget(SmallCaption("Runs", Qt::AlignCenter), 0, 2);
    grid->addWidget(SmallCaption("Wkts", Qt::AlignCenter), 0, 3);
    for (int player = 3; player <= kPlayers; ++player) {
        // Player 3 goes to row 1, just under the captions, and player 5 to row 3.
        const int row = player - 2;
        int column = 0;
        // The order must match the captions above: balls, runs and wickets fall in columns 1 to 3.
        // The name, in column 0, is the wide one that is not centred.
        for (const ScoreKind kind : {ScoreKind::BowlerName, ScoreKind::BowlerBalls,
                                     ScoreKind::BowlerRuns, ScoreKind::BowlerWickets}) {
            const bool name = kind == ScoreKind::BowlerName;
            grid->addWidget(Field(controls, {kind, bowlingSide, player},
                                  name ? kNameWidth : kNumberWidth, !name),
                            row, column++);
        }
    }
    grid->setColumnStretch(4, 1);
    return grid;
}

QGridLayout* InningsSummary(MatchWindowControls& controls, int side)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    grid->addWidget(Caption("Wickets Lost"), 0, 0);
    grid->addWidget(Field(controls, {ScoreKind::Wickets, side}, kNumberWidth, true), 0, 1);
    grid->addWidget(Caption("Balls Faced"), 1, 0);
    grid->addWidget(Field(controls, {ScoreKind::Balls, side}, kNumberWidth, true), 1, 1);
    grid->addWidget(Caption("Strike Rate"), 2, 0);
    grid->addWidget(Field(controls, {ScoreKind::StrikeRate, side}, kNumberWidth, true), 2, 1);
    return grid;
}

// All twenty flags of a panel, hidden, stacked in one frame so whichever is shown sits in the
// panel's lower right corner; Nepal's upright flag stands against the same corner.
QWidget* FlagCorner(MatchWindowControls& controls, int side)
{
    auto* corner = new QWidget;
    corner->setFixedSize(kFlagFrame, kFlagFrame);
    for (int team = 0; team < kFlagPictureCount; ++team) {
        const int number = side == 0 ? HomePanelImage(team) : AwayPanelImage(team);
        // No layout manages these labels: the corner is their parent and they are placed by hand,
        // which lets them lie on top of each other.
        auto* image = new QLabel(corner);
        image->setObjectName(QStringLiteral("Image") + QString::number(number));
        // A screen reader names the flag after its side.
        const std::string_view name = TeamList[static_cast<std::size_t>(team)];
        image->setAccessibleName(
            QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())) +
            QStringLiteral(" flag"));
        const QSize size = FlagSize(team);
        // The offsets push the flag against the right and bottom edges: one of 80 by 50 would go
        // to x 0, y 30.
        image->setGeometry(kFlagFrame - size.width(), kFlagFrame - size.height(), size.width(),
                           size.height());
        image->setPixmap(FlagPixmap(team));
        image->hide();
        // Image numbers start at 1 and the array at 0, so Image25 is in slot 24.
        controls.Images[static_cast<std::size_t>(number - 1)] = image;
    }
    return corner;
}

QGroupBox* InningsPanel(MatchWindowControls& controls, int side)
{
    auto* panel = new QGroupBox;
    panel->setObjectName(side == 0 ? QStringLiteral("GroupBox1") : QStringLiteral("GroupBox2"));
    QFont titleFont = panel->font();
    titleFont.setBold(true);
    panel->setFont(titleFont);

    auto* content = new QWidget;
    // Child widgets inherit the panel's font, so the content has to set its own weight or
    // everything inside the panel would turn bold.
    QFont plain = titleFont;  // the bold is for the caption only
    plain.setBold(false);
    content->setFont(plain);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(BattingCard(controls, side));
    column->addSpacing(6);
    column->addLayout(AggressionRow(controls, side));
    column->addSpacing(6);
    // The side flips here because the figures are kept under the side that bowled: the home panel
    // holds the away side's bowling fields.
    column->addLayout(BowlingFigures(controls, Other(side)));
    column->addSpacing(6);
    auto* foot = new QHBoxLayout;
    foot->addLayout(InningsSummary(controls, side));
    foot->addStretch(1);
    foot->addWidget(FlagCorner(controls, side), 0, Qt::AlignRight | Qt::AlignBottom);
    column->addLayout(foot);

    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(content);
    controls.Panels[static_cast<std::size_t>(side)] = panel;
    return panel;
}

QLayout* Header(MatchWindowControls& controls)
{
    auto* header = new QVBoxLayout;
    auto* title = new QHBoxLayout;
    // No gap between the two labels: the heading ends in a space of its own and both use the same
    // large font, so they read as one line.
    title->setSpacing(0);
    QLabel* heading = Caption("Friendly Match - ");
    controls.Heading = heading;
    QLabel* teams = HeaderLabelFor(controls, 0, true);
    QFont big = heading->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    heading->setFont(big);
    teams->setFont(big);
    title->addWidget(heading);
    title->addWidget(teams);
    title->addStretch(1);
    // Entries 5 to 7 of kHeaderLabels are built hidden, yet still get their slots in Labels.
    for (std::size_t hidden = 5; hidden < kHeaderLabels.size(); ++hidden) {
        title->addWidget(HeaderLabelFor(controls, hidden, false));
    }
    header->addLayout(title);

    auto* conditions = new QHBoxLayout;
    // Captions pair with kHeaderLabels by position, item 0 with entry 1, because entry 0 is the
    // teams' label in the title. Reordering either list alone would put a value beside the wrong
    // caption.
    const std::array<const char*, 4> captions{"Weather:", "Venue:", "Date:", "Temperature:"};
    for (std::size_t item = 0; item < captions.size(); ++item) {
        const char* caption = captions[item];
        QLabel* label = Caption(caption);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        conditions->addWidget(label);
        conditions->addWidget(HeaderLabelFor(controls, item + 1, true));
        conditions->addSpacing(24);
    }
    conditions->addStretch(1);
    header->addLayout(conditions);
    return header;
}

// Only the kind identifies the field, with no side or player, since the window has a single box
// for each of these figures.
QGroupBox* ChaseBox(MatchWindowControls& controls, const char* caption, ScoreKind field)
{
    auto* box = new QGroupBox(QString::fromLatin1(caption));
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(8, 2, 8, 6);
    layout->addWidget(Field(controls, {field}, 2 * kNumberWidth, true));
    return box;
}

QLayout* ControlRow(MatchWindowControls& controls)
{
    auto* row = new QHBoxLayout;
    row->addWidget(ChaseBox(controls, " Runs Needed", ScoreKind::RunsNeeded));
    row->addWidget(ChaseBox(controls, " Strike Rate", ScoreKind::RequiredStrikeRate));
    row->addStretch(1);
    QPushButton* nextBall = Button("NextBall", "&Next Ball");
    controls.NextBall = nextBall;
    QFont bold = nextBall->font();
    bold.setBold(true);
    nextBall->setFont(bold);
    nextBall->setMinimumSize(120, 36);
    row->addWidget(nextBall, 0, Qt::AlignBottom);
    // A watched match can press on by itself, a ball each time the ticker is done.
    QPushButton* autoPlay = Button("AutoPlay", "&Auto Play");
    controls.AutoPlay = autoPlay;
    // A checkable button stays down until it is pressed again, so it can be asked whether it is
    // on.
    autoPlay->setCheckable(true);
    autoPlay->setMinimumSize(90, 36);
    row->addWidget(autoPlay, 0, Qt::AlignBottom);
    row->addSpacing(12);
    controls.Worm = Button("Worm", "&Worms");
    controls.Abandon = Button("Abandon", "&Close");
    controls.Exit = Button("Exit", "&Quit TK");
    // The list copies the pointers, so the three buttons must be made before this loop.
    for (QPushButton* button : {controls.Worm, controls.Abandon, controls.Exit}) {
        button->setMinimumSize(90, 36);
        row->addWidget(button, 0, Qt::AlignBottom);
    }
    return row;
}

QLayout* CommentaryRow(MatchWindowControls& controls)
{
    auto* row = new QHBoxLayout;
    QLineEdit* headline = Field(controls, {ScoreKind::Headline}, 300, false);
    // Field has fixed the width, so both limits are set again: 300 remains the least, and the
    // field may grow with the row.
    headline->setMinimumWidth(300);
    headline->setMaximumWidth(QWIDGETSIZE_MAX);
    QLineEdit* commentary = Field(controls, {ScoreKind::Commentary}, 420, false);
    commentary->setMinimumWidth(420);
    commentary->setMaximumWidth(QWIDGETSIZE_MAX);
    // A narrow face gets the long lines in; a point more keeps it as easy to read as the rest.
    QFont narrow = commentary->font();
    narrow.setFamily(QStringLiteral("Arial Narrow"));
    narrow.setPointSizeF(narrow.pointSizeF() + 1);
    commentary->setFont(narrow);
    // The stretch factors share the width beside the button at about 2 to 3 between headline and
    // commentary, though neither goes below its minimum.
    row->addWidget(headline, 2);
    controls.SaveText = Button("SaveText", "&Save as Text");
    row->addWidget(controls.SaveText);
    row->addWidget(commentary, 3);
    return row;
}

}  // namespace

// Null for a field that is not in the list, and for every field until the window is built, as
// Fields is still empty then.
QLineEdit* MatchWindowControls::Field(const ScoreboardField& field) const
{
    const std::size_t index = IndexOf(field);
    return index < Fields.size() ? Fields[index] : nullptr;
}

// AggressionControl takes both the box's field and the names of its buttons from this mapping. The
// last return serves a value outside the four cases, which gets the home batting box.
ScoreboardField AggressionField(AggressionBox box)
{
    switch (box) {
        case AggressionBox::HomeBat:
            return {ScoreKind::BattingAggression, kHome};
        case AggressionBox::HomeBowl:
            return {ScoreKind::BowlingAggression, kHome};
        case AggressionBox::AwayBat:
            return {ScoreKind::BattingAggression, kAway};
        case AggressionBox::AwayBowl:
            return {ScoreKind::BowlingAggression, kAway};
    }
    return {ScoreKind::BattingAggression, kHome};
}

// `teamIndex` runs from 0 to 19, the bounds of the table.
int HomePanelImage(int teamIndex)
{
    return kHomePanelImage[static_cast<std::size_t>(teamIndex)];
}

int AwayPanelImage(int teamIndex)
{
    // The away panel's pictures follow the home panel's: 13 to 24 for the first twelve sides,
    // 33 to 40 for the eight that came later.
    const int home = HomePanelImage(teamIndex);
    // Home 12 gives 24, home 25 gives 33 and home 32 gives 40, so the two panels never share a
    // number.
    return home <= 12 ? home + 12 : home + 8;
}

// `window` must not have a layout yet, since a widget takes only one. The returned layout lets the
// caller add rows below the commentary.
QBoxLayout* BuildMatchWindow(QWidget* window, MatchWindowControls& controls)
{
    auto* layout = new QVBoxLayout(window);
    // Holds the window at the size its layout asks for: it cannot be dragged larger, but it
    // follows when a field inside is widened.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(Header(controls));
    auto* panels = new QHBoxLayout;
    panels->addWidget(InningsPanel(controls, 0));
    panels->addWidget(InningsPanel(controls, 1));
    layout->addLayout(panels);
    layout->addLayout(ControlRow(controls));
    layout->addLayout(CommentaryRow(controls));
    return layout;
}

}  // namespace tidewick

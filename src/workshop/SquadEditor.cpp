/*
 * Shows a squad file as a form, one field and one note per line of the file, and judges it again
 * after every change. Typing goes through FieldEdited into draft_, then Recheck rebuilds check_
 * and from it the notes and the ticker preview, and only then is Edited emitted. Loading a draft
 * or new usual ratings takes the same recheck but emits nothing. The draft, fields_, notes_ and
 * check_ all share the file's line number as their index, which is what ties a message to its
 * field.
 */
#include "workshop/SquadEditor.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/common/Colour.h"
#include "core/common/Error.h"
#include "core/engine/Match.h"
#include "core/engine/ShownTexts.h"
#include "gui/DesktopColours.h"
#include "gui/Prompter.h"
#include "gui/Text.h"
#include "gui/scoreboard/FieldFit.h"
#include "gui/scoreboard/TickerHeadline.h"

namespace tidewick::workshop {

namespace {

// The ticker strip's width, and the widest its phrase may be before the font shrinks.
constexpr int kStripWidth = 492;
constexpr int kPhraseWidth = 480;
constexpr int kPhrasePoints = 14;

// A note stands on a line of its own under its player's row, so it says which field it is about.
QString NoteText(std::size_t line, const std::string& note)
{
    // A colour's note has a row to itself, so it needs no field name in front.
    if (note.empty() || line >= kTextColourLine) {
        return ToQt(note);
    }
    // Relies on the file's order: all full names, then short names, batting and bowling, each
    // block starting at player 1. ShortNameLine(1) itself fails the first test and passes the
    // second, giving "Short name".
    const char* field = line < ShortNameLine(1)    ? "Full name"
                        : line < BatRatingLine(1)  ? "Short name"
                        : line < BowlRatingLine(1) ? "Batting"
                                                   : "Bowling";
    return QString::fromLatin1(field) + QStringLiteral(": ") + ToQt(note);
}

constexpr char kErrorStyle[] = "color: #b00020;";
constexpr char kWarningStyle[] = "color: #8a5a00;";

// Squad files are 8-bit Latin-1; a letter beyond it would be saved as something else.
bool FitsLatin1(const QString& text)
{
    // Looks at UTF-16 units: é (U+00E9) fits, ő (U+0151) does not, and a character stored as a
    // surrogate pair fails because both halves are above 0xFF.
    for (const QChar c : text) {
        if (c.unicode() > 0xFF) {
            return false;
        }
    }
    return true;
}

// Given to CheckSquad to turn a colour value into red, green and blue. It uses the same
// DesktopColour as the preview, so the check and the preview judge the same colours.
std::optional<Rgb> OnThisDesktop(ColourValue value)
{
    const QColor colour = DesktopColour(value);
    return Rgb{colour.red(), colour.green(), colour.blue()};
}

// Text that does not read as a colour, such as a half-typed one, gives no value instead of an
// exception, and each caller chooses its own fallback.
std::optional<QColor> ColourOfLine(const std::string& text)
{
    try {
        return DesktopColour(ColourFromText(text));
    } catch (const Error&) {
        return std::nullopt;
    }
}

// Red goes in the lowest byte and blue in the highest, the reverse of the usual web order: red
// 255, green 128, blue 0 becomes $0080FF. Leading zeros are kept so that there are six digits.
QString NumberText(const QColor& colour)
{
    const unsigned value = static_cast<unsigned>(colour.red()) |
                           static_cast<unsigned>(colour.green()) << 8 |
                           static_cast<unsigned>(colour.blue()) << 16;
    return QStringLiteral("$%1").arg(value, 6, 16, QLatin1Char('0')).toUpper();
}

QLabel* TickerLine(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSize(14);
    label->setFont(font);
    // Without this the label would not paint its palette's Window colour, and the squad's
    // background colour would not show.
    label->setAutoFillBackground(true);
    label->setAlignment(Qt::AlignCenter);
    label->setFixedSize(kStripWidth, 40);
    return label;
}

// As the ticker fits its phrase: a point smaller at a time until it fits.
void FitPhrase(QLabel* label)
{
    QFont font = label->font();
    // Starts from full size each time, so a phrase that has become shorter grows back.
    font.setPointSize(kPhrasePoints);
    // Stops at one point even if the phrase is still too wide, since Qt does not accept a point
    // size of zero.
    while (font.pointSize() > 1 &&
           QFontMetrics(font).horizontalAdvance(label->text()) > kPhraseWidth) {
        font.setPointSize(font.pointSize() - 1);
    }
    label->setFont(font);
}

}  // namespace

SquadEditor::SquadEditor(QWidget* parent)
    : QWidget(parent), picker_([this](const QColor& start) {
          // A cancelled dialog becomes an invalid QColor, which PickColour takes as "no change".
          return Prompts().ChooseColour(this, start, tr("Pick a colour")).value_or(QColor());
      })
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    BuildPlayerRows(grid);
    // Row 0 holds the headings and each player takes two rows, so this is the first free row.
    BuildColourRows(grid, 1 + 2 * kPlayers);
    ballPreview_ = TickerLine(this, "BallPreview");
    wicketPreview_ = TickerLine(this, "WicketPreview");
    layout->addWidget(new QLabel(tr("The ticker as the match shows it, and a wicket this side "
                                    "takes as the opponents see it:"),
                                 this));
    layout->addWidget(ballPreview_);
    layout->addWidget(wicketPreview_);
    layout->addStretch();
    // Has to come last: it reads the fields and writes to the notes and both preview labels, which
    // must all exist by now.
    Recheck();
}

SquadEditor::~SquadEditor() = default;

void SquadEditor::SetUsualRatings(std::optional<RatingRanges> usual)
{
    usual_ = usual;
    Recheck();
}

// Each player's notes go on a line under his row that spans the four fields, so a sentence has
// room and is never wrapped a word at a time under a narrow rating field.
void SquadEditor::BuildPlayerRows(QGridLayout* grid)
{
    const QStringList headings{tr("Full name"), tr("Short name"), tr("Batting"), tr("Bowling")};
    for (int column = 0; column < headings.size(); ++column) {
        grid->addWidget(new QLabel(headings[column], this), 0, column + 1);
    }
    for (int player = 1; player <= kPlayers; ++player) {
        // Fields on the odd row, notes on the even one below: player 1 has rows 1 and 2, player 3
        // rows 5 and 6.
        const int row = 2 * player - 1;
        const QString role = player >= 3 ? tr("%1 (bowls)").arg(player) : QString::number(player);
        grid->addWidget(new QLabel(role, this), row, 0);
        const QString n = QString::number(player);
        auto* notes = new QVBoxLayout;
        notes->setSpacing(0);
        notes->addWidget(
            AddField(grid, row, 1, FullNameLine(player), QStringLiteral("FullName"), n));
        notes->addWidget(
            AddField(grid, row, 2, ShortNameLine(player), QStringLiteral("ShortName"), n));
        notes->addWidget(
            AddField(grid, row, 3, BatRatingLine(player), QStringLiteral("BatRating"), n));
        notes->addWidget(
            AddField(grid, row, 4, BowlRatingLine(player), QStringLiteral("BowlRating"), n));
        grid->addLayout(notes, row + 1, 1, 1, 4);
    }
}

void SquadEditor::BuildColourRows(QGridLayout* grid, int row)
{
    const std::array<std::pair<std::size_t, QString>, 2> colours{
        {{kTextColourLine, QStringLiteral("TextColour")},
         {kBackColourLine, QStringLiteral("BackColour")}}};
    const QStringList captions{tr("Text colour"), tr("Background colour")};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const auto& [line, name] = colours[i];
        const int at = row + 2 * static_cast<int>(i);
        grid->addWidget(new QLabel(captions[static_cast<int>(i)], this), at, 0);
        grid->addWidget(AddField(grid, at, 1, line, name, QString()), at + 1, 1, 1, 4);
        auto* pick = new QPushButton(tr("Pick..."), this);
        pick->setObjectName(name + QStringLiteral("Pick"));
        grid->addWidget(pick, at, 2);
        // The line is copied under a new name because C++17 does not let a lambda capture a
        // structured binding directly.
        connect(pick, &QPushButton::clicked, this, [this, l = line] { PickColour(l); });
    }
}

// Makes the field and its hidden note and registers both under the line. Only the field is placed
// in the grid; the caller must put the returned note into a layout.
QLabel* SquadEditor::AddField(QGridLayout* grid, int row, int column, std::size_t line,
                              const QString& kind, const QString& player)
{
    auto* field = new QLineEdit(this);
    field->setObjectName(kind + QStringLiteral("Edit") + player);
    field->setMinimumWidth(column <= 2 ? 140 : 60);
    auto* note = new QLabel(this);
    note->setObjectName(kind + QStringLiteral("Note") + player);
    note->setWordWrap(true);
    // Keeps characters such as < in a note from being read as markup.
    note->setTextFormat(Qt::PlainText);
    note->hide();
    grid->addWidget(field, row, column);
    fields_[line] = field;
    notes_[line] = note;
    // textEdited fires for the user's typing but not for setText, so filling the form from a draft
    // does not count as an edit.
    connect(field, &QLineEdit::textEdited, this,
            [this, line](const QString& text) { FieldEdited(line, text); });
    return note;
}

void SquadEditor::SetDraft(SquadDraft draft)
{
    draft_ = std::move(draft);
    for (std::size_t line = 0; line < kSquadLines; ++line) {
        fields_[line]->setText(ToQt(draft_.Line(line)));
        // Shows a long text from its beginning, not its end.
        fields_[line]->setCursorPosition(0);
    }
    Recheck();
}

// The order matters: a listener to Edited finds the draft and the check already up to date.
void SquadEditor::FieldEdited(std::size_t line, const QString& text)
{
    draft_.SetLine(line, FromQt(text));
    Recheck();
    emit Edited();
}

void SquadEditor::PickColour(std::size_t line)
{
    // The dialog opens on the line's present colour, or on white when that cannot be read.
    const QColor picked = picker_(ColourOfLine(draft_.Line(line)).value_or(Qt::white));
    if (!picked.isValid()) {
        return;
    }
    fields_[line]->setText(NumberText(picked));
    // setText raises no textEdited, so the edit is reported by hand; otherwise the draft would
    // keep the old colour.
    FieldEdited(line, fields_[line]->text());
}

void SquadEditor::Recheck()
{
    // Replaces the whole of check_, so the width warnings and the Latin-1 errors must be added
    // after it, and the notes shown last.
    check_ = CheckSquad(draft_, OnThisDesktop, usual_);
    CheckNameWidths();
    unencodable_ = 0;
    for (std::size_t line = 0; line < kSquadLines; ++line) {
        // Tests the field's own text, not the draft's, which has already been through FromQt. The
        // message takes the place of any error CheckSquad gave for the line.
        if (!FitsLatin1(fields_[line]->text())) {
            check_.Errors[line] = "Squad files hold Latin-1 letters only";
            ++unencodable_;
        }
    }
    ShowNotes();
    ShowPreview();
}

// What the match shows of a name is measured in the match's own fields and fonts, so it is the
// windows' to judge, not the core's.
void SquadEditor::CheckNameWidths()
{
    // Made at the first check and kept, so later keystrokes do not build it again.
    if (!scoreboard_) {
        scoreboard_ = std::make_unique<ScoreboardRoom>();
    }
    for (int player = 1; player <= kPlayers; ++player) {
        for (const std::size_t line : {FullNameLine(player), ShortNameLine(player)}) {
            const std::string& name = draft_.Line(line);
            const bool full = line == FullNameLine(player);
            // Only the name being judged is filled in, so the answer depends on no other name.
            const bool scoreboard =
                scoreboard_->ShowsWhole(full ? NamesToFit{name, "", ""} : NamesToFit{"", name, ""});
            // The ticker's phrase shrinks to fit; its headline, with the full names, does not.
            const bool ticker =
                !full ||
                TickerShowsHeadlineWhole(ToQt(TextsToFitWith({name, "", ""}).Headlines.front()));
            if (scoreboard && ticker) {
                continue;
            }
            const char* where = !scoreboard && !ticker ? "the scoreboard and the ticker show"
                                : !scoreboard          ? "the scoreboard shows"
                                                       : "the ticker shows";
            // A line has room for one warning, and one from CheckSquad comes first. A full name
            // that fits the scoreboard but not the headline gets "Longer than the ticker shows in
            // full: it will be cut".
            if (check_.Warnings[line].empty()) {
                check_.Warnings[line] =
                    std::string("Longer than ") + where + " in full: it will be cut";
            }
        }
    }
}

// Gives the first error in file order, which is not the order on screen: a later player's full
// name comes before player 1's short name. An empty result means no line has an error and the
// draft is loadable.
QString SquadEditor::FirstError() const
{
    for (std::size_t line = 0; line < kSquadLines; ++line) {
        if (!check_.Errors[line].empty()) {
            return NoteText(line, check_.Errors[line]);
        }
    }
    return Loadable() ? QString() : tr("the game could not read the file back");
}

void SquadEditor::ShowNotes()
{
    for (std::size_t line = 0; line < kSquadLines; ++line) {
        // An error hides a warning on the same line; the warning appears once the error is gone.
        const bool error = !check_.Errors[line].empty();
        notes_[line]->setText(NoteText(line, error ? check_.Errors[line] : check_.Warnings[line]));
        notes_[line]->setStyleSheet(QString::fromLatin1(error ? kErrorStyle : kWarningStyle));
        notes_[line]->setVisible(!notes_[line]->text().isEmpty());
    }
}

void SquadEditor::ShowPreview()
{
    ballPreview_->setText(tr("Ball 1: Bowler to %1").arg(ToQt(draft_.Line(FullNameLine(1)))));
    // Player 3 is the first who bowls, so his short name stands in for the wicket taker's.
    wicketPreview_->setText(tr("Batsman was completely beaten by that delivery, and was bowled "
                               "by %1")
                                .arg(ToQt(draft_.Line(ShortNameLine(3)))));
    // Only the wicket phrase is shrunk. The ball line carries a full name and stays at its size,
    // as the ticker's headline does.
    FitPhrase(wicketPreview_);
    const auto text = ColourOfLine(draft_.Line(kTextColourLine));
    const auto back = ColourOfLine(draft_.Line(kBackColourLine));
    for (QLabel* line : {ballPreview_, wicketPreview_}) {
        // Starts from the editor's own palette each time, so a colour that no longer reads falls
        // back to the default instead of keeping its last good value.
        QPalette palette = this->palette();
        if (text) {
            palette.setColor(QPalette::WindowText, *text);
        }
        if (back) {
            palette.setColor(QPalette::Window, *back);
        }
        line->setPalette(palette);
    }
}

}  // namespace tidewick::workshop

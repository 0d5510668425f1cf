/*
 * Shows one player's page as read-only text under a heading with his name. PlayerPageText composes
 * the whole page as a single string from the view, and Show puts it into the window that the
 * constructor built. A retired player gets a short page with his career line alone, while others
 * also get age, role, ratings, season figures and the last winter's changes.
 */
#include "app/career/PlayerWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>

#include "app/career/SelectionWindow.h"
#include "core/report/PlayerStats.h"
#include "core/setup/FixedLists.h"
#include "gui/Text.h"

namespace tidewick {

namespace {

// Formats with one decimal, so 67.26 becomes "67.3". The size passed to snprintf keeps the text
// within the buffer, cutting off anything past 15 characters.
std::string Rating(double value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

}  // namespace

namespace {

// Both forms of the page use this line. It brings its own line end, so a caller that adds another
// gets a blank line after it.
std::string CareerLine(const PlayerLine& career)
{
    const PlayerFigures& c = career.Figures;
    return "Career: " + std::to_string(career.Matches) + " matches, " + std::to_string(c.Runs) +
           " runs at " + FigureText(BattingAverage(c)) + ", " + std::to_string(c.Wickets) +
           " wickets at " + FigureText(BowlingAverage(c)) + "\n";
}

}  // namespace

std::string PlayerPageText(const PlayerPageView& view)
{
    const CareerPlayer& p = view.Player;
    // Team indexes the list without a range check, so the view must carry a valid side. A negative
    // number would turn into a huge index through the cast.
    const std::string side = std::string(TeamList[static_cast<std::size_t>(view.Team)]);
    // The early return means that the season, ratings and Reason are not read for a retired
    // player, so they need not be filled in. The Hall of Fame wording follows from the flag alone,
    // without a look at his figures.
    if (view.Retired) {
        return p.FullName + " (" + side + ")\nRetired, in the Hall of Fame\n\n" +
               CareerLine(view.Career);
    }
    const PlayerFigures& f = view.Season.Figures;
    std::string text = p.FullName + " (" + side + ")\n";
    text += "Age " + std::to_string(p.Age) + ", " + RoleText(p.Role) + "\n";
    text += "Batting " + Rating(p.Batting) + ", bowling " + Rating(p.Bowling) + "\n\n";
    text += "This season: " + std::to_string(view.Season.Matches) + " matches\n";
    text += "Batting: " + std::to_string(f.Innings) + " innings, " + std::to_string(f.Runs) +
            " runs, highest " + InningsText(view.Season.Highest, view.Season.HighestNotOut) +
            ", average " + FigureText(BattingAverage(f)) + "\n";
    text += "Bowling: " + std::to_string(f.BallsBowled) + " balls, " + std::to_string(f.Wickets) +
            " wickets for " + std::to_string(f.RunsConceded) + ", average " +
            FigureText(BowlingAverage(f)) + "\n\n";
    text += CareerLine(view.Career) + "\n";
    text += "Last winter:\n";
    // Reason may be absent, so it is tested before its two texts are read.
    if (view.Reason) {
        text += view.Reason->Batting + "\n" + view.Reason->Bowling + "\n";
    } else {
        text += "No winter yet: he has not played a season of this career.\n";
    }
    return text;
}

PlayerWindow::PlayerWindow() : GameWindow(Frame::Sizeable)
{
    setObjectName(QStringLiteral("PlayerForm"));
    setWindowTitle(QStringLiteral("Tidewick 2002 - Player"));
    heading_ = Named<QLabel>("PlayerHeading", QStringLiteral("Player"));
    heading_->setFont(BoldFont(QStringLiteral("Comic Sans MS"), 20));
    heading_->setTextFormat(Qt::PlainText);
    page_ = Named<QPlainTextEdit>("PlayerPage");
    page_->setReadOnly(true);
    // Without this the text box would keep Tab for itself, and the keyboard could not move on to
    // the Close button.
    page_->setTabChangesFocus(true);
    close_ = Named<QPushButton>("PlayerClose", QStringLiteral("&Close"));
    SetCancelButton(close_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(heading_);
    layout->addWidget(page_, 1);
    layout->addLayout(buttons);
    resize(520, 360);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
}

void PlayerWindow::Show(const PlayerPageView& view)
{
    heading_->setText(ToQt(view.Player.FullName));
    // Replaces the whole text, so nothing of a player shown earlier remains.
    page_->setPlainText(ToQt(PlayerPageText(view)));
    show();
    // If the window is already open behind others, show() alone would leave it there.
    raise();
    activateWindow();
    page_->setFocus();
}

}  // namespace tidewick

/*
 * Draws each side's worm into an off-screen image, which paintEvent copies to the window. Worms
 * stay in that image from click to click, so a second one lands over the first until the clear
 * button wipes the plotting area. Each activation rereads the team names and the win chance
 * caption from the match and redraws the axes, leaving the worms alone. The chance chart is a
 * separate child widget that holds its own points, and the caption is derived from them.
 */
#include "app/display/WormWindow.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

#include "core/engine/Match.h"
#include "core/engine/WormSteps.h"
#include "core/winchance/ChanceText.h"
#include "gui/ErrorBox.h"
#include "gui/Text.h"

namespace tidewick {

namespace {

constexpr QPoint kOrigin{90, 300};
constexpr QPoint kAxisTop{90, 100};
constexpr QPoint kAxisEnd{410, 300};
// Runs are plotted at one pixel each, so the axes span (410 - 90) / 4 = 80 balls and 300 - 100 =
// 200 runs.
constexpr int kPixelsPerBall = 4;
constexpr int kPenWidth = 3;
constexpr int kMarkGap = 3;
constexpr int kMarkTop = 20;
// Right and bottom edges excluded: 85..414 by 95..304.
constexpr QRect kPlottingArea{QPoint{85, 95}, QPoint{414, 304}};
// The band under the worms' axis, beside "&Clear Graph": nothing a worm draws reaches it, and
// the charts keep the window's size.
constexpr QRect kChanceCaption{24, 306, 322, 16};
// Ends at x 345 and y 363, clear of the clear button at x 368 and inside the 371-pixel client
// height.
constexpr QRect kChanceChart{24, 324, 322, 40};

struct WormColours {
    QColor worm;
    QColor wicket;
};

// Any side other than kHome gets the second pair.
WormColours ColoursOf(int side)
{
    if (side == kHome) {
        return {QColor(0x00, 0x00, 0xFF), QColor(0xFF, 0x00, 0x00)};
    }
    return {QColor(0xFF, 0xFF, 0x00), QColor(0x00, 0xFF, 0x00)};
}

// Lines as the desktop's geometric pens draw them: solid, 3 pixels, round ends, no smoothing, so
// every pixel of the chart is predictable.
QPen ChartPen(const QColor& colour)
{
    return QPen(colour, kPenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, const QRect& place)
{
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    return button;
}

void StyleSideButton(QPushButton* button, const QColor& textColour)
{
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPixelSize(24);
    font.setBold(true);
    button->setFont(font);
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, textColour);
    button->setPalette(palette);
}

}  // namespace

// CustomizeWindowHint drops the default title-bar set, so just the hints listed apply; there is no
// maximise button, in keeping with the fixed size.
WormWindow::WormWindow(const Match& match)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      match_(match),
      chanceCaption_(new QLabel(this)),
      chance_(new WinChanceChart(this)),
      chart_(kClientWidth, kClientHeight, QImage::Format_RGB32)
{
    setObjectName(QStringLiteral("WormForm"));
    setWindowTitle(QStringLiteral("Worm Charts - Team Scoring Rates"));
    setFixedSize(kClientWidth, kClientHeight);

    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    // A new QImage has uninitialised pixels, so it is filled before anything draws on it. The
    // colour is the window's own, which makes the blank chart blend into the background.
    chart_.fill(face.color(QPalette::Window));

    homeTeam_ = MakeButton(this, "HomeTeam", "&Home Team", QRect(24, 16, 216, 56));
    awayTeam_ = MakeButton(this, "AwayTeam", "&Away Team", QRect(252, 16, 216, 56));
    auto* reset = MakeButton(this, "Reset", "&Clear Graph", QRect(368, 326, 108, 30));
    StyleSideButton(homeTeam_, QColor(0x80, 0x80, 0x80));
    StyleSideButton(awayTeam_, QColor(0x00, 0x00, 0xFF));
    chanceCaption_->setObjectName(QStringLiteral("WinChanceCaption"));
    chanceCaption_->setTextFormat(Qt::PlainText);
    chanceCaption_->setGeometry(kChanceCaption);
    chance_->setGeometry(kChanceChart);
    CaptionWinChance();

    connect(homeTeam_, &QPushButton::clicked, this, [this] { HomeTeamClick(); });
    connect(awayTeam_, &QPushButton::clicked, this, [this] { AwayTeamClick(); });
    connect(reset, &QPushButton::clicked, this, [this] { ResetClick(); });
}

// The points go in first, because the caption is worked out from what the chart then holds.
void WormWindow::ShowWinChance(const ChancePoints& points)
{
    chance_->SetPoints(points);
    CaptionWinChance();
}

void WormWindow::CaptionWinChance()
{
    const ChancePoints& points = chance_->Points();
    // Searches from the newest point back for one that has a value. The test is on the optional,
    // not the number, so a chance of 0.0 still counts: 0.4, 0.0, empty gives 0.0. With no value at
    // all the caption gets nullopt.
    const auto latest = std::find_if(points.rbegin(), points.rend(),
                                     [](const std::optional<double>& point) { return point; });
    chanceCaption_->setText(
        ToQt(HomeChanceCaption(match_, latest != points.rend() ? *latest : std::nullopt)));
}

void WormWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // ActivationChange arrives on losing activation as well as on gaining it; isActiveWindow()
    // keeps the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        FormActivate();
    }
}

// A window of its own, read beside the match: Esc puts it away as it does a dialog.
void WormWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void WormWindow::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.drawImage(0, 0, chart_);
}

void WormWindow::FormActivate()
{
    RunHandler(this, [this] {
        const MatchHeader& header = match_.Header;
        homeTeam_->setText(ToQt(header.FriendlyHomeTeamDisplayed));
        awayTeam_->setText(ToQt(header.FriendlyAwayTeamDisplayed));
        CaptionWinChance();
        QPainter painter(&chart_);
        DrawAxes(painter);
        // update() merely schedules the repaint, so the painter on chart_ is gone before
        // paintEvent reads the image. An immediate repaint() here would read it with the painter
        // still open.
        update();
    });
}

void WormWindow::HomeTeamClick()
{
    RunHandler(this, [this] { DrawWorm(kHome); });
}

void WormWindow::AwayTeamClick()
{
    RunHandler(this, [this] { DrawWorm(kAway); });
}

void WormWindow::ResetClick()
{
    RunHandler(this, [this] {
        QPainter painter(&chart_);
        // The area takes in the axes as well as the worms, so they have to be drawn again after
        // the fill.
        painter.fillRect(kPlottingArea, palette().color(QPalette::Window));
        DrawAxes(painter);
        update();
    });
}

void WormWindow::DrawWorm(int side)
{
    const WormColours colours = ColoursOf(side);
    QPainter painter(&chart_);
    QPoint pen = kOrigin;
    for (const WormStep& step : WormSteps(match_, side)) {
        // Set on every step, since a wicket mark leaves the painter on the wicket colour.
        painter.setPen(ChartPen(colours.worm));
        // Measured from the origin, not from the last point; y shrinks as runs grow. Ball 10 with
        // a total of 35 lands at (130, 265), and a wicket there is marked from y 262 up to 245.
        const QPoint next(kOrigin.x() + kPixelsPerBall * step.Ball, kOrigin.y() - step.Total);
        painter.drawLine(pen, next);
        pen = next;
        if (step.Wicket) {
            painter.setPen(ChartPen(colours.wicket));
            painter.drawLine(QPoint(pen.x(), pen.y() - kMarkGap),
                             QPoint(pen.x(), pen.y() - kMarkTop));
        }
    }
    // Drawn last so that the black axes stay on top of the worm.
    DrawAxes(painter);
    update();
}

void WormWindow::DrawAxes(QPainter& painter)
{
    painter.setPen(ChartPen(Qt::black));
    painter.drawLine(kOrigin, kAxisTop);
    painter.drawLine(kOrigin, kAxisEnd);
}

}  // namespace tidewick

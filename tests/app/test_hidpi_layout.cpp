// Every window laid out on a screen of higher pixel density (QT_SCALE_FACTOR), with nothing
// clipped: every text whole in its control, every control inside its window.

#include <QtTest>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

#include "game_windows.h"
#include "shell_support.h"

using namespace shelltest;
using namespace windowstest;

namespace {

constexpr int kSriLanka = 15;
constexpr int kWestIndies = 18;

QString Shown(QString text)
{
    // An accelerator's "&" is not drawn; "&&" draws one.
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

int TextWidth(const QWidget* widget, const QString& text)
{
    int widest = 0;
    for (const QString& line : Shown(text).split(QLatin1Char('\n'))) {
        widest = std::max(widest, widget->fontMetrics().horizontalAdvance(line));
    }
    return widest;
}

// The room a control leaves for its text, and what its text needs.
struct Fit {
    int room = 0;
    int needed = 0;
};

Fit LabelFit(const QLabel* label)
{
    return {label->contentsRect().width() - 2 * label->margin(), TextWidth(label, label->text())};
}

Fit ButtonFit(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle* style = button->style();
    if (qobject_cast<const QPushButton*>(button) != nullptr) {
        const QRect contents =
            style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return {contents.width(), TextWidth(button, button->text())};
    }
    const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
    const QRect contents = style->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
    return {contents.width(), TextWidth(button, button->text())};
}

Fit GroupFit(const QGroupBox* group)
{
    return {group->width() - 2 * group->fontMetrics().averageCharWidth(),
            TextWidth(group, group->title())};
}

Fit ListFit(const QComboBox* list)
{
    // The widest item, since any may be picked; the arrow takes its part of the width.
    int widest = 0;
    for (int i = 0; i < list->count(); ++i) {
        widest = std::max(widest, TextWidth(list, list->itemText(i)));
    }
    const int arrow = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    return {list->width() - arrow - 8, widest};
}

// Whether a control's text is shown whole; `what` says which, for the message.
bool TextFits(QWidget* control, QString* what)
{
    Fit fit{1, 0};
    if (auto* label = qobject_cast<QLabel*>(control);
        label && !label->wordWrap() && label->pixmap().isNull()) {
        fit = LabelFit(label);
        *what = label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        fit = ButtonFit(button);
        *what = button->text();
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        fit = GroupFit(group);
        *what = group->title();
    } else if (auto* list = qobject_cast<QComboBox*>(control)) {
        fit = ListFit(list);
        *what = list->currentText();
    }
    *what += QStringLiteral(" (%1 wide, needs %2)").arg(fit.room).arg(fit.needed);
    return fit.needed <= fit.room;
}

// One press of "&Next Ball"; the ball stays on the ticker until its timers are ticked.
void BowlOne(QWidget* watch)
{
    Click(watch, "NextBall");
    QVERIFY(GameWindow("CommDispForm")->isVisible());
}

void PlayOut()
{
    QWidget* ticker = GameWindow("CommDispForm");
    matchtest::Tick(ticker->findChild<QTimer*>(QStringLiteral("Timer1")));
    matchtest::Tick(ticker->findChild<QTimer*>(QStringLiteral("Timer2")));
}

// A window as it is seen, at the screen's density, for the screenshots of the manual.
void KeepScreenshot(QWidget* window)
{
    const QString folder = qEnvironmentVariable("TIDEWICK_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        QVERIFY(window->grab().save(QDir(folder).filePath(window->objectName() + ".png")));
    }
}

}  // namespace

class HiDpiLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void theCheckSeesAClippedText();
    void nothingIsClippedInAnyWindow();
};

void HiDpiLayoutTest::initTestCase()
{
    QVERIFY2(qGuiApp->devicePixelRatio() > 1.0, "run with QT_SCALE_FACTOR above 1");
}

void HiDpiLayoutTest::theCheckSeesAClippedText()
{
    QWidget window;
    auto* label = new QLabel(QStringLiteral("Highest Team Total"), &window);
    auto* button = new QPushButton(QStringLiteral("&Random Selections"), &window);
    auto* radio = new QRadioButton(QStringLiteral("None (Watch)"), &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QString what;
    for (QWidget* control : std::initializer_list<QWidget*>{label, button, radio}) {
        control->adjustSize();
        QVERIFY2(TextFits(control, &what), qPrintable(what));
        control->resize(control->width() * 2 / 3, control->height());
        QVERIFY2(!TextFits(control, &what), qPrintable(what));
    }
}

void HiDpiLayoutTest::nothingIsClippedInAnyWindow()
{
    Game game;
    // The sides with the longest names; the match window shows them in its captions.
    StartWatchedMatch(kSriLanka, kWestIndies);
    // Far enough into the match for names, dismissals and figures to fill the scoreboard.
    QWidget* watch = GameWindow("FriendlyWatch");
    for (int ball = 0; ball < 60; ++ball) {
        game.clock.Advance(1237);
        BowlOne(watch);
        PlayOut();
    }
    for (QWidget* window : AllWindows()) {
        const bool wasVisible = window->isVisible();
        if (window->objectName() == QLatin1String("CommDispForm")) {
            BowlOne(watch);  // the ticker shows itself with a ball
        }
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        if (window->objectName() == QLatin1String("WormForm")) {
            Click(window, "HomeTeam");  // both worms, as a player compares them
            Click(window, "AwayTeam");
        }
        const QRect inside = window->rect();
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(window) || control->window() != window->window()) {
                continue;
            }
            const QString where = window->objectName() + "." + control->objectName() + " " +
                                  control->metaObject()->className();
            // A page that scrolls inside its window holds its controls whole, in reach once
            // scrolled to; the page itself is clipped by its view on purpose.
            QWidget* within = window;
            for (QWidget* up = control->parentWidget(); up != nullptr && up != window;
                 up = up->parentWidget()) {
                auto* area = qobject_cast<QScrollArea*>(up);
                if (area != nullptr && area->widget() != nullptr &&
                    (area->widget() == control || area->widget()->isAncestorOf(control))) {
                    within = area->widget();
                    break;
                }
            }
            if (within == control) {
                continue;
            }
            const QRect place(control->mapTo(within, QPoint(0, 0)), control->size());
            QVERIFY2((within == window ? inside : within->rect()).contains(place),
                     qPrintable(where));
            QString what;
            QVERIFY2(TextFits(control, &what), qPrintable(where + ": " + what));
        }
        KeepScreenshot(window);
        if (window->objectName() == QLatin1String("CommDispForm")) {
            PlayOut();
        }
        window->setVisible(wasVisible);
    }
}

QTEST_MAIN(HiDpiLayoutTest)
#include "test_hidpi_layout.moc"

// The guide: F1 in every window opens it at that window's page, every link between its pages
// leads somewhere, and a player finds words and goes back and forward in it from the keyboard.

#include <QtTest>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include "app/Windows.h"
#include "game_windows.h"
#include "gui/GameWindow.h"
#include "gui/guide/GuideWindow.h"
#include "shell_support.h"

using namespace shelltest;
using namespace windowstest;

namespace {

constexpr int kEngland = 4;
constexpr int kSriLanka = 15;

// The text comes from the program's resources. A page that is missing or cannot be opened gives an
// empty string, so LinksOf and AnchorNamesOf then return empty lists and report nothing
// themselves.
QString PageText(const QString& page)
{
    QFile file(QStringLiteral(":/guide/") + page + QStringLiteral(".html"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The links of one page, as written in it.
QStringList LinksOf(const QString& page)
{
    // Qt's own rich text parser reads the page, so what counts as a link here is what a
    // QTextDocument makes of the HTML. A link whose text changes format halfway is two fragments
    // and is listed twice.
    QTextDocument document;
    document.setHtml(PageText(page));
    QStringList links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            // A named place in the text is an anchor too, but has no href, so both tests are
            // needed to keep only real links.
            if (format.isAnchor() && !format.anchorHref().isEmpty()) {
                links << format.anchorHref();
            }
        }
    }
    return links;
}

// The names a link's "#..." part can point at, gathered from the character formats of the page's
// fragments. Only whether a name is present matters to the caller, not its order or how often it
// comes.
QStringList AnchorNamesOf(const QString& page)
{
    QTextDocument document;
    document.setHtml(PageText(page));
    QStringList names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            names << fragment.fragment().charFormat().anchorNames();
        }
    }
    return names;
}

// The window is looked up by name at each call, so no pointer is carried over from one test's Game
// to the next.
tidewick::GuideWindow* Guide()
{
    return static_cast<tidewick::GuideWindow*>(GameWindow("Guide"));
}

QTextBrowser* Text()
{
    return Find<QTextBrowser>(Guide(), "GuideText");
}

}  // namespace

// Each test that drives windows builds its own Game, so history, search words and visibility do
// not pass from one test to another. The link test needs none, as it works from the page list and
// the resources alone.
class GuideTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QuietOffscreenNotices(); }
    void everyWindowOpensTheGuideWithF1();
    void eachWindowOpensItsOwnPage_data();
    void eachWindowOpensItsOwnPage();
    void everyLinkLeadsToAPageAndEveryPageIsLinked();
    void helpBoxKeepsItsOKAndOpensTheContents();
    void findGoesToTheNextPlaceAndRoundToTheTop();
    void aSearchEndsWithItsPageAndWithTheGuide();
    void backAndForwardRetraceThePagesSeen();
    void textIsReadAndSelectedFromTheKeyboard();
};

// Whatever window the player is in, F1 brings the guide up at a page that exists, never a blank.
void GuideTest::everyWindowOpensTheGuideWithF1()
{
    Game game;
    // The match window is shown with a match in it, as a player meets it.
    StartWatchedMatch(kSriLanka, kEngland);
    const QStringList pages = tidewick::GuideWindow::Pages();
    // A floor on the list, so that an empty or badly cut page list is noticed here.
    QVERIFY(pages.size() >= 10);
    for (QWidget* window : AllWindows()) {
        // The ticker strip is part of the match window and never takes the keyboard.
        if (!window->isWindow() || window->windowFlags() & Qt::WindowDoesNotAcceptFocus) {
            continue;
        }
        // The guide is hidden before each window's turn, so that seeing it afterwards is the work
        // of this key press. This comes before wasVisible is read: when the turn is the guide's
        // own, it counts as hidden, is shown for the key, and is hidden again at the end.
        Guide()->hide();
        const bool wasVisible = window->isVisible();
        window->show();
        Activate(window);
        Key(window, Qt::Key_F1);
        const QString where = window->objectName() + " -> " + Guide()->Page();
        QTRY_VERIFY2(Guide()->isVisible(), qPrintable(where));
        QVERIFY2(pages.contains(Guide()->Page()), qPrintable(where));
        QVERIFY2(!Text()->document()->toPlainText().trimmed().isEmpty(), qPrintable(where));
        // Each window is put back as it was, so the next one is not tried with a growing pile of
        // windows open.
        window->setVisible(wasVisible);
    }
}

// Each row gives a window's object name, the page F1 must open from it and the first line of that
// page. Windows may share a page: both statistics windows open "statistics", and ConFriendly and
// YarmouthForm both open "friendly".
void GuideTest::eachWindowOpensItsOwnPage_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("heading");
    QTest::newRow("match") << "FriendlyWatch"
                           << "match"
                           << "How a match goes";
    QTest::newRow("configuration") << "ConFriendly"
                                   << "friendly"
                                   << "Setting up a friendly";
    QTest::newRow("toss") << "TossAndChoose"
                          << "toss"
                          << "The toss";
    QTest::newRow("options") << "OptionsForm"
                             << "options"
                             << "Options";
    QTest::newRow("worms") << "WormForm"
                           << "worms"
                           << "Worm charts";
    QTest::newRow("records") << "RecForm"
                             << "records"
                             << "Records and scorecards";
    QTest::newRow("statistics") << "StatForm"
                                << "statistics"
                                << "Team statistics";
    QTest::newRow("a side's statistics") << "SideStatForm"
                                         << "statistics"
                                         << "Team statistics";
    QTest::newRow("competition") << "CompForm"
                                 << "competitions"
                                 << "Competitions";
    QTest::newRow("venue") << "YarmouthForm"
                           << "friendly"
                           << "Setting up a friendly";
    QTest::newRow("main menu") << "WelcomeMenu"
                               << "index"
                               << "Tidewick 2002 Guide";
    // F1 inside the guide is a case of its own: it leads to the page about the keys, not back to
    // the contents.
    QTest::newRow("the guide itself") << "Guide"
                                      << "keys"
                                      << "Keys and the screen reader";
}

void GuideTest::eachWindowOpensItsOwnPage()
{
    QFETCH(QString, window);
    QFETCH(QString, page);
    QFETCH(QString, heading);
    Game game;
    StartWatchedMatch(kSriLanka, kEngland);
    QWidget* shown = GameWindow(qPrintable(window));
    shown->show();
    Activate(shown);
    Key(shown, Qt::Key_F1);
    QTRY_COMPARE(Guide()->Page(), page);
    // The heading must be the very first block of the document. Comparing it shows that the page's
    // text was really loaded, where Page() alone gives only its name.
    QCOMPARE(Text()->document()->begin().text(), heading);
    // The guide is where the keys go next, so the page can be read at once.
    QTRY_VERIFY(Guide()->isActiveWindow());
}

void GuideTest::everyLinkLeadsToAPageAndEveryPageIsLinked()
{
    const QStringList pages = tidewick::GuideWindow::Pages();
    QVERIFY(pages.contains(QStringLiteral("index")));
    QSet<QString> linkedTo;
    for (const QString& page : pages) {
        const QUrl here(QStringLiteral("qrc:/guide/") + page + QStringLiteral(".html"));
        for (const QString& link : LinksOf(page)) {
            // Links are resolved as a browser would do it. On page "match", "toss.html" becomes
            // qrc:/guide/toss.html, and a bare "#name" becomes qrc:/guide/match.html#name, so a
            // link within a page is checked against that same page.
            const QUrl target = here.resolved(QUrl(link));
            const QString where = page + ": " + link;
            // A link out of the resources, such as one to the web, fails here.
            QCOMPARE(target.scheme(), QStringLiteral("qrc"));
            const QString file = target.fileName();
            QVERIFY2(file.endsWith(QLatin1String(".html")), qPrintable(where));
            // The ending ".html" is five characters, so "toss.html" leaves "toss", the form in
            // which Pages() lists it.
            const QString name = file.chopped(5);
            QVERIFY2(pages.contains(name), qPrintable(where));
            if (target.hasFragment()) {
                QVERIFY2(AnchorNamesOf(name).contains(target.fragment()), qPrintable(where));
            }
            linkedTo << name;
        }
    }
    // No page is out of reach: the contents lead to every other page.
    for (const QString& page : pages) {
        QVERIFY2(page == QLatin1String("index") || linkedTo.contains(page), qPrintable(page));
    }
    // The index need not link to itself, hence one less: with 12 pages it must hold at least 11
    // links.
    QVERIFY(LinksOf(QStringLiteral("index")).size() >= pages.size() - 1);
}

void GuideTest::helpBoxKeepsItsOKAndOpensTheContents()
{
    Game game;
    tidewick::Windows& w = game.W();
    QWidget* help = GameWindow("HelpBox");
    tidewick::BringToFront(help);
    Activate(help);
    // The texts of old stay, and Enter still means "OK".
    QStringList lines;
    for (QLabel* label : help->findChildren<QLabel*>()) {
        lines << label->text();
    }
    QVERIFY(lines.contains(QStringLiteral("See README.TXT for help on Tidewick 2002")));
    QVERIFY(
        lines.contains(QStringLiteral("Later Versions should have Fully Integrated Online Help")));
    // Enter must close the box without opening the guide, which shows that the new button has not
    // taken over as the default.
    Key(help, Qt::Key_Return);
    QTRY_VERIFY(!help->isVisible());
    QVERIFY(!w.Guide->isVisible());

    // Enter has closed the box, so it has to be brought up again before its other button can be
    // tried.
    tidewick::BringToFront(help);
    Activate(help);
    Key(help, Qt::Key_G, Qt::AltModifier);
    QTRY_VERIFY(w.Guide->isVisible());
    QCOMPARE(w.Guide->Page(), QStringLiteral("index"));
}

void GuideTest::findGoesToTheNextPlaceAndRoundToTheTop()
{
    Game game;
    Guide()->Open(QStringLiteral("aggression"));
    Activate(Guide());
    auto* find = Find<QLineEdit>(Guide(), "GuideFind");
    auto* status = Find<QLabel>(Guide(), "GuideFindStatus");
    // Offsets in the plain text match cursor positions in the document, block ends counting as one
    // character in both, so indexOf gives the selectionStart to expect.
    const QString text = Text()->document()->toPlainText();
    const QString words = QStringLiteral("aggression");
    const qsizetype first = text.indexOf(words, 0, Qt::CaseInsensitive);
    // Starting one past the first place keeps it from being found again. The page must hold the
    // word at least twice for the test to mean anything.
    const qsizetype second = text.indexOf(words, first + 1, Qt::CaseInsensitive);
    QVERIFY(first >= 0 && second > first);

    find->setFocus();
    QTest::keyClicks(find, words);
    Key(Guide(), Qt::Key_Return);
    QCOMPARE(Text()->textCursor().selectionStart(), first);
    // The search ignores case, so the page may have "Aggression" where the player typed
    // "aggression".
    QCOMPARE(Text()->textCursor().selectedText().toLower(), words);
    Click(Guide(), "GuideFindNext");
    QCOMPARE(Text()->textCursor().selectionStart(), second);

    // From the last place, the next is the first again.
    QTextCursor end = Text()->textCursor();
    // textCursor() hands out a copy, so the caret moves only when the cursor is set back. Moving
    // to the end also drops the selection, and the next search starts with nothing after it.
    end.movePosition(QTextCursor::End);
    Text()->setTextCursor(end);
    Click(Guide(), "GuideFindNext");
    QCOMPARE(Text()->textCursor().selectionStart(), first);
    // Going round to the top is still a find, so no message may appear.
    QVERIFY(status->text().isEmpty());

    // Typing adds to what the field holds; without this the search would be for
    // "aggressiongoogly".
    find->clear();
    QTest::keyClicks(find, QStringLiteral("googly"));
    Click(Guide(), "GuideFindNext");
    QCOMPARE(status->text(), QStringLiteral("Not found on this page"));
}

// The words looked for and "Not found on this page" are of the page they were looked for on:
// another page, by a link or Contents, or the guide opened again, starts with an empty field.
void GuideTest::aSearchEndsWithItsPageAndWithTheGuide()
{
    Game game;
    Guide()->Open(QStringLiteral("aggression"));
    Activate(Guide());
    auto* find = Find<QLineEdit>(Guide(), "GuideFind");
    auto* status = Find<QLabel>(Guide(), "GuideFindStatus");
    // The word must stay absent from both pages this is used on, "aggression" and "index". It
    // types into the field without clearing it, relying on the page change before the second call
    // to have emptied it.
    const auto lookInVain = [&] {
        find->setFocus();
        QTest::keyClicks(find, QStringLiteral("googly"));
        Key(Guide(), Qt::Key_Return);
        QCOMPARE(status->text(), QStringLiteral("Not found on this page"));
    };
    lookInVain();
    Key(Guide(), Qt::Key_C, Qt::AltModifier);  // Contents
    QTRY_COMPARE(Guide()->Page(), QStringLiteral("index"));
    QCOMPARE(find->text(), QString());
    QCOMPARE(status->text(), QString());

    lookInVain();
    Guide()->close();
    // The guide was closed at this same page, so here it is the reopening, not a change of page,
    // that must empty the field.
    Guide()->Open(QStringLiteral("index"));
    QCOMPARE(find->text(), QString());
    QCOMPARE(status->text(), QString());
}

void GuideTest::backAndForwardRetraceThePagesSeen()
{
    Game game;
    Guide()->Open(QStringLiteral("index"));
    Activate(Guide());
    QVERIFY(!Button(Guide(), "GuideBack")->isEnabled());
    // A link followed from the keyboard, as a player without a mouse does: Tab to the first
    // link, Enter.
    Text()->setFocus();
    // Tab moves the text cursor onto the next link and selects it, so the cursor's format then
    // tells where the link leads.
    QTest::keyClick(Text(), Qt::Key_Tab);
    const QString link = Text()->textCursor().charFormat().anchorHref();
    // The ending also rules out a link with a "#..." part, so taking five characters off leaves
    // exactly the page name.
    QVERIFY2(link.endsWith(QLatin1String(".html")), qPrintable(link));
    QTest::keyClick(Text(), Qt::Key_Return);
    const QString followed = link.chopped(5);
    QTRY_COMPARE(Guide()->Page(), followed);
    // A page opened by a call joins the history just as a followed link does. It now runs index,
    // followed, records; two steps back reach index, where Back goes grey, and two steps forward
    // reach records, where Forward does.
    Guide()->Open(QStringLiteral("records"));

    // A button's letter presses it as a click would, a moment later.
    Key(Guide(), Qt::Key_B, Qt::AltModifier);
    QTRY_COMPARE(Guide()->Page(), followed);
    Click(Guide(), "GuideBack");
    QCOMPARE(Guide()->Page(), QStringLiteral("index"));
    QVERIFY(!Button(Guide(), "GuideBack")->isEnabled());
    Key(Guide(), Qt::Key_W, Qt::AltModifier);
    QTRY_COMPARE(Guide()->Page(), followed);
    Click(Guide(), "GuideForward");
    QCOMPARE(Guide()->Page(), QStringLiteral("records"));
    QVERIFY(!Button(Guide(), "GuideForward")->isEnabled());
    Key(Guide(), Qt::Key_C, Qt::AltModifier);
    QTRY_COMPARE(Guide()->Page(), QStringLiteral("index"));
    Key(Guide(), Qt::Key_Escape);
    QTRY_VERIFY(!Guide()->isVisible());
}

// A screen reader follows the caret line by line; the player selects with Shift and the arrows.
void GuideTest::textIsReadAndSelectedFromTheKeyboard()
{
    Game game;
    Guide()->Open(QStringLiteral("match"));
    Activate(Guide());
    QVERIFY(Text()->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QVERIFY(Text()->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);
    Text()->setFocus();
    // The caret starts from a known place, position 0, so any later position proves that Down
    // moved it.
    Text()->moveCursor(QTextCursor::Start);
    QTest::keyClick(Text(), Qt::Key_Down);
    QVERIFY(Text()->textCursor().position() > 0);
    QTest::keyClick(Text(), Qt::Key_End, Qt::ShiftModifier);
    QVERIFY(!Text()->textCursor().selectedText().isEmpty());
    // This holds while the selection stays in one paragraph, as Shift+End does: selectedText()
    // marks a paragraph break with a different character from the line feed in toPlainText().
    QVERIFY(Text()->document()->toPlainText().contains(Text()->textCursor().selectedText()));
}

// This supplies main() with the application object that widgets need. The moc file is included
// below it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(GuideTest)
#include "test_guide.moc"

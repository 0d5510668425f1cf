/*
 * Gives the windows' controls their accessible names, descriptions, tips, label buddies and tab
 * order from tables of rows matched by the window's objectName. A row is spread into instances,
 * one for each side and player it stands for, and each instance yields an object name to look up
 * and the texts to fill in. InstallAccessibility does this once for the windows it is given and
 * also makes groups of radio buttons single tab stops; the match window is described again
 * whenever it is shown, so DescribeWindow has to bear repeating.
 */
#include "gui/access/Accessibility.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QRadioButton>
#include <QSet>
#include <QWidget>

#include <utility>

#include "core/competition/CompetitionFormat.h"
#include "gui/access/AccessibleNames.h"
#include "gui/access/Announcer.h"
#include "gui/access/KeyMap.h"

namespace tidewick {

namespace {

// Indexed by Instance::side. The words also go into object names through {Side}, so they must
// match the names the controls carry.
const char* const kSidePrefix[2] = {"Home", "Away"};

// One control a row stands for: its side and its player number (0 for none).
struct Instance {
    int side = 0;
    int player = 0;
};

// The home side's instances come first, then the away side's: EachBowler gives players 3, 4, 5 of
// side 0 and then of side 1, six in all, while EachSide gives one instance a side with player 0.
std::vector<Instance> Instances(Repeat repeat)
{
    const auto players = [](int first, int last) {
        std::vector<Instance> all;
        for (int side = 0; side < 2; ++side) {
            for (int player = first; player <= last; ++player) {
                all.push_back({side, player});
            }
        }
        return all;
    };
    switch (repeat) {
        case Repeat::Once:
            return {{0, 0}};
        case Repeat::EachSide:
            return players(0, 0);
        case Repeat::EachBatsman:
            return players(1, 5);
        case Repeat::EachBowler:
            return players(3, 5);
    }
    return {};
}

// With side 1 and player 3, a pattern such as "{Side}Bat{n}" becomes "AwayBat3"; {team} is then
// sides[1] and {other} is sides[0], so the side must be 0 or 1.
QString Fill(const char* pattern, const Instance& at, const SideNames& sides)
{
    QString text = QString::fromLatin1(pattern);
    text.replace(QLatin1String("{Side}"), QLatin1String(kSidePrefix[at.side]));
    text.replace(QLatin1String("{team}"), sides[static_cast<std::size_t>(at.side)]);
    text.replace(QLatin1String("{other}"), sides[static_cast<std::size_t>(1 - at.side)]);
    text.replace(QLatin1String("{n}"), QString::number(at.player));
    // The list of formats is built only for a pattern that uses it.
    if (text.contains(QLatin1String("{formats}"))) {
        text.replace(QLatin1String("{formats}"), QString::fromStdString(FormatNamesList()));
    }
    return text;
}

QString ControlOf(const ControlKey& key, const Instance& at)
{
    if (key.Scoreboard) {
        return QString::fromStdString(ControlName({key.Field, at.side, at.player}));
    }
    if (key.Record) {
        return QString::fromStdString(ControlName(key.Cell));
    }
    // No side names are passed, so an object name can rest on {Side} and {n} but not on who is
    // playing.
    return Fill(key.Name, at, {});
}

// The label that captions a control sits beside it, in the same frame or the one around it.
QLabel* CaptionOf(QWidget* control, const QString& caption)
{
    // The search climbs from the control's parent up to and including its window, nearest frame
    // first. The label's text must equal the caption exactly, with any ampersand in it; null means
    // no frame on the way holds such a label.
    for (QWidget* frame = control->parentWidget(); frame != nullptr;
         frame = frame->isWindow() ? nullptr : frame->parentWidget()) {
        for (QLabel* label : frame->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (label->text() == caption) {
                return label;
            }
        }
    }
    return nullptr;
}

void Describe(QWidget* control, const AccessibleRow& row, const Instance& at,
              const SideNames& sides)
{
    // An empty text in the row leaves what the control already has, here and for the three texts
    // below.
    if (*row.name != '\0') {
        control->setAccessibleName(Fill(row.name, at, sides));
    }
    if (*row.description != '\0') {
        control->setAccessibleDescription(Fill(row.description, at, sides));
    }
    if (*row.tip != '\0') {
        // The key map gives some controls a key of their own: the tip names it too.
        QString tip = Fill(row.tip, at, sides);
        // The tip is built afresh from the row before the key is added, so describing a window
        // again does not add the key line twice.
        if (const QKeySequence key =
                KeyOf(row.window, control->objectName().toLatin1().constData());
            !key.isEmpty()) {
            tip += QStringLiteral("\nKey: ") + key.toString(QKeySequence::NativeText);
        }
        control->setToolTip(tip);
    }
    if (*row.caption != '\0') {
        if (QLabel* label = CaptionOf(control, QString::fromLatin1(row.caption))) {
            label->setBuddy(control);
        }
    }
}

void OrderTabs(QWidget* window)
{
    for (const TabChain& chain : TabChains()) {
        if (window->objectName() != QLatin1String(chain.window)) {
            continue;
        }
        QWidget* previous = nullptr;
        for (const char* name : chain.controls) {
            QWidget* control = window->findChild<QWidget*>(QString::fromLatin1(name));
            if (previous != nullptr && control != nullptr) {
                QWidget::setTabOrder(previous, control);
            }
            // A control the window lacks is passed over without breaking the chain: with a, b, c
            // listed and b missing, a is linked straight to c.
            previous = control != nullptr ? control : previous;
        }
    }
}

// Pictures named after what they show, where the table cannot list them one by one: the flags of
// the statistics window (the match window names its flags as it makes them).
void NameFlags(QWidget* window)
{
    if (window->objectName() == QLatin1String("StatForm")) {
        for (QAbstractButton* side : window->findChildren<QAbstractButton*>()) {
            // A button and its flag are paired by name: the label's objectName is "Flag" followed
            // by the button's.
            if (auto* flag =
                    window->findChild<QLabel*>(QStringLiteral("Flag") + side->objectName())) {
                flag->setAccessibleName(side->text() + QStringLiteral(" flag"));
            }
        }
    }
}

// Names the match window's controls afresh as it is shown: the sides were written into the match
// header by the configuration before any showing.
class MatchWindowNamer : public QObject {
public:
    MatchWindowNamer(QWidget* window, std::function<SideNames()> sides)
        : QObject(window), sides_(std::move(sides))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            // The cast holds because the filter is installed on the one widget given to the
            // constructor. The sides are asked for at each showing, not kept from the last.
            DescribeWindow(static_cast<QWidget*>(watched), sides_());
        }
        return false;
    }

private:
    std::function<SideNames()> sides_;
};

// A group of choices is one stop of the Tab key, made at its selected choice (at its first while
// none is selected); the arrow keys move the selection within it.
void StopAtTheSelectedChoice(QWidget* group)
{
    QList<QRadioButton*> choices;
    for (QRadioButton* choice : group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        // Qt lets only auto-exclusive buttons of one parent switch each other off, so others are
        // no part of the group.
        if (choice->autoExclusive()) {
            choices << choice;
        }
    }
    if (choices.size() < 2) {
        return;
    }
    // The list is captured by value because the connections below keep using it after this
    // function has returned.
    const auto placeStop = [choices] {
        QRadioButton* stop = choices.first();
        for (QRadioButton* choice : choices) {
            if (choice->isChecked()) {
                stop = choice;
            }
        }
        for (QRadioButton* choice : choices) {
            // StrongFocus takes both Tab and click, ClickFocus only the click, so Tab passes over
            // all choices but the stop.
            choice->setFocusPolicy(choice == stop ? Qt::StrongFocus : Qt::ClickFocus);
        }
    };
    for (QRadioButton* choice : choices) {
        // A new selection toggles two buttons and so runs this twice; it works from the checked
        // states alone, so the repeat changes nothing.
        QObject::connect(choice, &QRadioButton::toggled, choice, placeStop);
    }
    placeStop();
}

void StopAtTheSelectedChoices(QWidget* window)
{
    // A set, so that a group is handled once however many choices it holds; otherwise its
    // connections would be made again for each of them.
    QSet<QWidget*> groups;
    for (QRadioButton* choice : window->findChildren<QRadioButton*>()) {
        groups.insert(choice->parentWidget());
    }
    for (QWidget* group : groups) {
        StopAtTheSelectedChoice(group);
    }
}

}  // namespace

// The names come from the row alone, whether or not a window holds such controls, in the same
// order DescribeWindow looks them up.
QStringList ControlsOf(const AccessibleRow& row)
{
    QStringList names;
    for (const Instance& at : Instances(row.repeat)) {
        names << ControlOf(row.control, at);
    }
    return names;
}

void DescribeWindow(QWidget* window, const SideNames& sides)
{
    for (const AccessibleRow& row : AccessibleRows()) {
        if (window->objectName() != QLatin1String(row.window)) {
            continue;
        }
        for (const Instance& at : Instances(row.repeat)) {
            // A name the window does not hold is skipped without a word, so a row may cover
            // controls that are not there.
            if (auto* control = window->findChild<QWidget*>(ControlOf(row.control, at))) {
                Describe(control, row, at, sides);
            }
        }
    }
    NameFlags(window);
    OrderTabs(window);
}

void InstallAccessibility(const std::vector<std::unique_ptr<QWidget>>& windows,
                          const std::function<SideNames()>& sides)
{
    InstallLiveRegions();
    for (const auto& window : windows) {
        DescribeWindow(window.get(), sides());
        // Done here and not in DescribeWindow, which runs at each showing of the match window and
        // would add connections every time.
        StopAtTheSelectedChoices(window.get());
        if (window->objectName() == QLatin1String("FriendlyWatch")) {
            // The window owns the namer as its parent, and the namer keeps its own copy of the
            // function that gives the sides.
            new MatchWindowNamer(window.get(), sides);
        }
    }
}

}  // namespace tidewick

#pragma once

#include <QString>
#include <QWidget>

namespace tidewick {

// Reads a line out through assistive technology as it appears, without moving the keyboard
// focus: the line appears in the window's live region, which screen readers present as a
// notification the moment it is shown. A window not on the screen yet says it once it is shown.
void Announce(QWidget* window, const QString& text);

// The toss's result as it changes, in the window's own words: the coin when it has come up, then
// the sentence of the choice, or, while a player has to choose, the question put to him. Blank
// texts say nothing.
QString TossAnnouncement(const QString& coinBefore, const QString& coin,
                         const QString& choiceBefore, const QString& choice,
                         const QString& question,
                         const QString& played = QStringLiteral("the friendly match"));

// Makes live regions known to the accessibility layer as notifications. Announce does it too;
// call it before anything asks about the windows.
void InstallLiveRegions();

// Where a window's announcement appears: an invisible, unfocusable speck of the window, shown
// once with its line and hidden with the window, so nothing is read out twice.
class LiveRegion : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* kObjectName = "Announcement";

    explicit LiveRegion(QWidget* window);

    void Say(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Appear();

    bool pending_ = false;
};

}  // namespace tidewick

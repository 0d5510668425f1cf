#pragma once

#include <QString>
#include <QStringList>

#include "gui/GameWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;

namespace tidewick {

// The guide: the game's own pages for players, bundled with it as HTML and shown in a text
// browser with a find field and back and forward through the pages seen. Its text can be read and
// selected from the keyboard, so a screen reader can take it line by line.
class GuideWindow : public GameWindow {
    Q_OBJECT

public:
    GuideWindow();

    // Shows `page` ("match", the name of a page without ".html") and brings the guide to the
    // front; an unknown page shows the contents.
    void Open(const QString& page);

    // The page shown, by name.
    QString Page() const;

    // Every page bundled with the game, by name.
    static QStringList Pages();

private:
    void FindNext();
    void ResetFind();

    QPushButton* contents_;
    QPushButton* back_;
    QPushButton* forward_;
    QLineEdit* find_;
    QPushButton* findNext_;
    QLabel* findStatus_;
    QTextBrowser* text_;
    QPushButton* close_;
};

// The guide's page about the window of this objectName: what F1 opens there.
QString GuidePageOf(const QString& windowName);

// Makes F1 anywhere in `window` open the guide at `page`.
void InstallGuideKey(QWidget* window, GuideWindow* guide, const QString& page);

}  // namespace tidewick

// tidewick-squads: the squad workshop, where a player edits the squad files the game reads and
// tries a side against the others before playing it.

#include <QApplication>
#include <QCommandLineParser>

#include <cstdlib>

#include "ui/Pictures.h"
#include "workshop/DataFolders.h"
#include "workshop/WorkshopWindow.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tidewick-squads"));
    QApplication::setDesktopFileName(QStringLiteral("net.brackenfold.tidewick2002.squads"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Edits the squad files of Tidewick 2002 and tries the sides."));
    parser.addHelpOption();
    const QCommandLineOption data(QStringLiteral("data"),
                                  QStringLiteral("The folder of the squad files."),
                                  QStringLiteral("DIR"));
    parser.addOption(data);
    parser.process(app);

    std::optional<std::filesystem::path> given;
    if (parser.isSet(data)) {
        given = parser.value(data).toStdString();
    }
    const auto dataFolder = tidewick::workshop::PlayerDataFolder(
        given, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    const auto shipped = tidewick::workshop::ShippedSquadFolder(
        QApplication::applicationDirPath().toStdString(), TIDEWICK_SOURCE_SQUADS);

    tidewick::InstallFontSubstitutions();
    QApplication::setWindowIcon(tidewick::AppIcon());
    tidewick::workshop::WorkshopWindow window(dataFolder, shipped);
    window.show();
    return QApplication::exec();
}

#include "app/match/ScorecardDialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/records/Scorecard.h"
#include "core/setup/KeptFiles.h"

namespace tidewick {

namespace {

const QString kTitle = QStringLiteral("Save Scorecard as Text File");

std::filesystem::path Native(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

}  // namespace

QString ScorecardStartFolder(const std::filesystem::path& dataFolder)
{
    for (const auto location : {QStandardPaths::DesktopLocation, QStandardPaths::DocumentsLocation,
                                QStandardPaths::HomeLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        std::error_code error;
        if (!folder.isEmpty() && QFileInfo(folder).isDir() &&
            !std::filesystem::equivalent(Native(folder), dataFolder, error)) {
            return folder;
        }
    }
    // A player whose home is the data folder itself still starts elsewhere.
    return QDir::rootPath();
}

SaveFileQuestion ScorecardSaveQuestion(const std::filesystem::path& dataFolder,
                                       const QString& suggested)
{
    SaveFileQuestion question;
    question.Name = QStringLiteral("SaveDialog");
    question.Caption = kTitle;
    question.Filter = QStringLiteral("Text Files (*.txt)");
    question.Folder = ScorecardStartFolder(dataFolder);
    question.Suggested = suggested;
    question.Refusal = [dataFolder](const QString& chosen) -> std::optional<MessageQuestion> {
        const std::filesystem::path file = Native(chosen);
        // A name that makes no file at all is reported by the save itself, in the error box.
        if (!file.has_filename() || !IsKeptFile(ScorecardFilePath(file), dataFolder)) {
            return std::nullopt;
        }
        const std::filesystem::path written = ScorecardFilePath(file);
        MessageQuestion refusal;
        refusal.Name = QStringLiteral("KeptFileBox");
        refusal.Icon = QMessageBox::Warning;
        refusal.Caption = kTitle;
        refusal.Text = QStringLiteral(
                           "%1 is one of the game's own files: a scorecard saved as it would "
                           "replace it.\nPlease choose another name or folder.")
                           .arg(QDir::toNativeSeparators(QFile::decodeName(written.c_str())));
        return refusal;
    };
    return question;
}

}  // namespace tidewick

#include "app/match/ScorecardDialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include "core/records/Scorecard.h"
#include "core/setup/KeptFiles.h"
#include "gui/DialogSize.h"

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

ScorecardDialog::ScorecardDialog(QWidget* parent, std::filesystem::path dataFolder,
                                 const QString& suggested)
    : QFileDialog(parent, kTitle), dataFolder_(std::move(dataFolder))
{
    setObjectName(QStringLiteral("SaveDialog"));
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setNameFilter(QStringLiteral("Text Files (*.txt)"));
    setDirectory(ScorecardStartFolder(dataFolder_));
    selectFile(suggested);
    FitFileDialog(*this);
}

void ScorecardDialog::accept()
{
    const QString chosen = selectedFiles().value(0);
    if (chosen.isEmpty() || QFileInfo(chosen).isDir()) {
        QFileDialog::accept();  // a folder is opened, not written
        return;
    }
    const std::filesystem::path file = Native(chosen);
    // A name that makes no file at all is reported by the save itself, in the error box.
    if (!file.has_filename() || !IsKeptFile(ScorecardFilePath(file), dataFolder_)) {
        QFileDialog::accept();
        return;
    }
    const std::filesystem::path written = ScorecardFilePath(file);
    QMessageBox box(QMessageBox::Warning, kTitle,
                    QStringLiteral("%1 is one of the game's own files: a scorecard saved as it "
                                   "would replace it.\nPlease choose another name or folder.")
                        .arg(QDir::toNativeSeparators(QFile::decodeName(written.c_str()))),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("KeptFileBox"));
    FitCaption(box);
    box.exec();
}

}  // namespace tidewick

#include "app/shell/SplashWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>

#include "gui/ErrorBox.h"
#include "gui/pictures/Pictures.h"

namespace tidewick {

namespace {

constexpr int kPictureWidth = 500;
constexpr int kPictureHeight = 325;

QLabel* Caption(QWidget* parent, const char* name, const QString& text, QFont font, int y)
{
    // The captions are fixed English text, which their font covers by itself. Without merging,
    // Qt does not have fontconfig sort the system's fonts into a fallback list for them before the
    // splash screen can paint.
    font.setStyleStrategy(QFont::NoFontMerging);
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter);
    label->setGeometry(0, y, kPictureWidth, QFontMetrics(font).height());
    return label;
}

}  // namespace

SplashWindow::SplashWindow() : PassingScreen(Frame::Fixed)
{
    setObjectName(QStringLiteral("SplashScreen"));
    setWindowTitle(QStringLiteral("Welcome to Tidewick 2002"));
    // The window system's window is made first, while the installed fonts are still being read
    // on another thread for the captions below (FontListAhead); it takes their size before it is
    // shown.
    winId();

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("Image1"));
    picture_->setPixmap(SplashPixmap());
    picture_->setGeometry(0, 0, kPictureWidth, kPictureHeight);

    logo_ = new QLabel(this);
    logo_->setObjectName(QStringLiteral("Image2"));
    logo_->setPixmap(LogoPixmap());
    logo_->setGeometry(kPictureWidth - 100, 0, 100, 120);

    title_ = Caption(this, "Label1", QStringLiteral("Tidewick 2002 by Brackenfold"),
                     WithFamilyInstalled(BoldFont(QStringLiteral("Comic Sans MS"), 21)),
                     kPictureHeight + 8);
    QFont prompt = font();
    prompt.setPixelSize(13);
    prompt_ = Caption(this, "Label2", QStringLiteral("Press Any Key to Continue"), prompt,
                      title_->geometry().bottom() + 6);

    setFixedSize(kPictureWidth, prompt_->geometry().bottom() + 10);
}

void SplashWindow::PassOn()
{
    RunHandler(this, [this] {
        emit mainMenuRequested();
        hide();
    });
}

// The picture, the logo and both texts let their presses through to the window.
void SplashWindow::mousePressEvent(QMouseEvent*)
{
    PassOn();
}

// The program ends here, whichever way the splash screen was closed. The quit confirmation closes
// the splash screen twice; the second close finds the program already ending.
void SplashWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (ended_) {
        return;
    }
    ended_ = true;
    emit programEnding();
    QCoreApplication::quit();
}

}  // namespace tidewick

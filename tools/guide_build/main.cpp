// tidewick-guide-build: turns the guide's Markdown pages into the HTML the game shows and into
// README.TXT, when the game is built, with Qt's own Markdown reader.
//
//   tidewick-guide-build HTML_DIR README PAGE.md...
//
// Each page becomes HTML_DIR/<page>.html, its links to other pages ("match.md") pointing at their
// HTML. README is every page in the order given, as plain Latin-1 text with CR LF line ends, like
// the game's other files; a character that Latin-1 cannot hold is refused, naming the page, so the
// text file never carries a question mark where the guide has a letter.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

#include "core/competition/CompetitionFormat.h"

namespace {

constexpr int kWidth = 76;

int Usage()
{
    std::fputs("usage: tidewick-guide-build HTML_DIR README PAGE.md...\n", stderr);
    return 2;
}

bool Write(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) {
        return true;
    }
    std::fprintf(stderr, "tidewick-guide-build: cannot write %s\n", qPrintable(path));
    return false;
}

// Links between pages are written as links to the Markdown files, so they also work where the
// pages are read as Markdown; the game has them as HTML.
QString LinksToHtml(QString markdown)
{
    static const QRegularExpression link(QStringLiteral(R"(\]\(([A-Za-z0-9_-]+)\.md(#[^)]*)?\))"));
    return markdown.replace(link, QStringLiteral("](\\1.html\\2)"));
}

// The competitions page lists the formats from their declarations, so a format added to the game
// is in the guide, in its place in the window's list, with nothing more written here.
QString WithFormatsTable(QString markdown)
{
    static const QRegularExpression marker(QStringLiteral(R"(<!-- formats:[^>]*-->)"));
    QString table = QStringLiteral("| Format | Sides | How it goes |\n|---|---|---|\n");
    for (const tidewick::CompetitionFormat* format : tidewick::Formats()) {
        const tidewick::FormatRules& rules = format->Rules();
        for (const std::string_view cell : {rules.Name, rules.GuideSides, rules.GuideHow}) {
            table += QStringLiteral("| ") +
                     QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size())) +
                     QLatin1Char(' ');
        }
        table += QStringLiteral("|\n");
    }
    return markdown.replace(marker, table);
}

// Qt writes the build machine's default font into the body and its own blue into every link; the
// game's browser has the player's font at the player's scale, and the desktop's link colour.
QString WithPlayersFontAndColours(QString html)
{
    static const QRegularExpression body(QStringLiteral(R"(<body style="[^"]*">)"));
    static const QRegularExpression linkColour(QStringLiteral(
        R"re(<a href="([^"]*)"><span style=" color:#[0-9a-f]{6};">([^<]*)</span></a>)re"));
    // Qt's reader sets no space above a heading, which runs a section into the one before it.
    static const QRegularExpression heading(QStringLiteral(R"(<h([23]) style=" margin-top:0px;)"));
    html.replace(body, QStringLiteral("<body>"));
    html.replace(heading, QStringLiteral(R"(<h\1 style=" margin-top:12px;)"));
    return html.replace(linkColour, QStringLiteral(R"(<a href="\1">\2</a>)"));
}

// `text` in lines of at most `width` characters, the first after `first`, the rest after `indent`.
QStringList Wrapped(const QString& text, const QString& first, const QString& indent,
                    int width = kWidth)
{
    QStringList lines;
    QString line = first;
    bool empty = true;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!empty && line.size() + 1 + word.size() > width) {
            lines << line;
            line = indent;
            empty = true;
        }
        line += (empty ? QString() : QStringLiteral(" ")) + word;
        empty = false;
    }
    lines << line;
    return lines;
}

QString CellText(const QTextTableCell& cell)
{
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText()
        .replace(QChar::ParagraphSeparator, QLatin1Char(' '))
        .replace(QChar::LineSeparator, QLatin1Char(' '))
        .simplified();
}

// A table as a table: its columns side by side, each cell wrapped within its column, the
// headings ruled off. The widest columns give way until the table fits the page's width, none
// narrower than its longest word.
QStringList TableText(const QTextTable& table)
{
    constexpr int kGap = 2;
    const int rows = table.rows();
    const int columns = table.columns();
    std::vector<std::vector<QString>> cells(
        static_cast<std::size_t>(rows), std::vector<QString>(static_cast<std::size_t>(columns)));
    std::vector<int> widths(static_cast<std::size_t>(columns), 1);
    std::vector<int> least(static_cast<std::size_t>(columns), 1);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QString text = CellText(table.cellAt(row, column));
            const auto c = static_cast<std::size_t>(column);
            cells[static_cast<std::size_t>(row)][c] = text;
            widths[c] = std::max(widths[c], static_cast<int>(text.size()));
            for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                least[c] = std::max(least[c], static_cast<int>(word.size()));
            }
        }
    }
    const int room = kWidth - kGap * (columns - 1);
    while (std::accumulate(widths.begin(), widths.end(), 0) > room) {
        std::size_t widest = 0;
        for (std::size_t c = 1; c < widths.size(); ++c) {
            if (widths[c] - least[c] > widths[widest] - least[widest]) {
                widest = c;
            }
        }
        if (widths[widest] <= least[widest]) {
            break;
        }
        --widths[widest];
    }
    QStringList lines;
    for (int row = 0; row < rows; ++row) {
        std::vector<QStringList> wrapped;
        std::size_t height = 0;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            wrapped.push_back(
                Wrapped(cells[static_cast<std::size_t>(row)][c], QString(), QString(), widths[c]));
            height = std::max(height, static_cast<std::size_t>(wrapped.back().size()));
        }
        for (std::size_t at = 0; at < height; ++at) {
            QString line;
            for (std::size_t c = 0; c < widths.size(); ++c) {
                const QString part = at < static_cast<std::size_t>(wrapped[c].size())
                                         ? wrapped[c][static_cast<qsizetype>(at)]
                                         : QString();
                line += c + 1 < widths.size() ? part.leftJustified(widths[c] + kGap) : part;
            }
            while (line.endsWith(QLatin1Char(' '))) {
                line.chop(1);
            }
            lines << line;
        }
        if (row == 0) {
            QString rule;
            for (std::size_t c = 0; c < widths.size(); ++c) {
                rule += QString(widths[c], QLatin1Char('-')) +
                        (c + 1 < widths.size() ? QString(kGap, QLatin1Char(' ')) : QString());
            }
            lines << rule;
        }
    }
    lines << QString();
    return lines;
}

// One page as plain text: headings underlined, lists marked and indented, paragraphs wrapped,
// tables set out in columns.
QStringList PlainText(const QTextDocument& document)
{
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (const QTextTable* table = QTextCursor(block).currentTable()) {
            lines << TableText(*table);
            block = document.findBlock(table->lastPosition());
            continue;
        }
        const QString text = block.text().replace(QChar::LineSeparator, QLatin1Char(' '));
        const int heading = block.blockFormat().headingLevel();
        if (block.blockFormat().nonBreakableLines()) {
            lines << QStringLiteral("    ") + text;
            if (!block.next().isValid() || !block.next().blockFormat().nonBreakableLines()) {
                lines << QString();
            }
            continue;
        }
        if (heading > 0) {
            lines << text << QString(text.size(), QLatin1Char(heading == 1 ? '=' : '-'))
                  << QString();
            continue;
        }
        if (QTextList* list = block.textList()) {
            const int depth = list->format().indent() - 1;
            const QString marker =
                list->format().style() == QTextListFormat::ListDecimal
                    ? QString::number(list->itemNumber(block) + 1) + QStringLiteral(". ")
                    : QStringLiteral("- ");
            const QString before(2 * depth, QLatin1Char(' '));
            lines << Wrapped(text, before + marker, before + QString(marker.size(), ' '));
            const QTextBlock next = block.next();
            if (!next.isValid() || next.textList() == nullptr) {
                lines << QString();
            }
            continue;
        }
        if (!text.trimmed().isEmpty()) {
            lines << Wrapped(text, QString(), QString()) << QString();
        }
    }
    return lines;
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() < 3) {
        return Usage();
    }
    const QDir htmlDir(arguments[0]);
    const QString readme = arguments[1];
    if (!htmlDir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "tidewick-guide-build: cannot make %s\n", qPrintable(arguments[0]));
        return 1;
    }

    QStringList text;
    for (const QString& page : arguments.mid(2)) {
        QFile file(page);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "tidewick-guide-build: cannot read %s\n", qPrintable(page));
            return 1;
        }
        const QString markdown = QString::fromUtf8(file.readAll());
        QTextDocument document;
        document.setMarkdown(LinksToHtml(WithFormatsTable(markdown)));
        const QString title = document.begin().text();
        document.setMetaInformation(QTextDocument::DocumentTitle, title);
        const QString name = QFileInfo(page).completeBaseName() + QStringLiteral(".html");
        if (!Write(htmlDir.filePath(name), WithPlayersFontAndColours(document.toHtml()).toUtf8())) {
            return 1;
        }
        const QStringList lines = PlainText(document);
        for (const QString& line : lines) {
            for (const QChar c : line) {
                if (c.unicode() > 0xFF) {
                    std::fprintf(stderr,
                                 "tidewick-guide-build: %s: '%s' has no place in Latin-1 text\n",
                                 qPrintable(page), qPrintable(QString(c)));
                    return 1;
                }
            }
        }
        text << lines;
    }
    while (!text.isEmpty() && text.last().isEmpty()) {
        text.removeLast();
    }
    return Write(readme, (text.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1())
               ? 0
               : 1;
}

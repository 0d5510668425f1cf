#include "gui/scoreboard/FieldFit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

#include <algorithm>
#include <array>
#include <optional>

#include "core/common/Error.h"
#include "core/engine/Match.h"
#include "core/engine/ScoreboardField.h"
#include "core/engine/ShownTexts.h"
#include "core/setup/FixedLists.h"
#include "core/setup/SquadFile.h"
#include "gui/Text.h"
#include "gui/scoreboard/MatchWindowLayout.h"

namespace tidewick {

namespace {

// QLineEdit keeps this much space either side of its text, inside the frame.
constexpr int kLineEditMargin = 2;

// However long an edited squad's names, the match window must stay within a common screen.
constexpr int kNameCeiling = 220;
constexpr int kHowOutCeiling = 300;
constexpr int kHeadlineCeiling = 480;
constexpr int kCommentaryCeiling = 620;

// Which texts a field of the scoreboard must show, and how wide it may grow for them.
struct FieldKind {
    std::vector<std::string> TextsToFit::*Texts;
    int Ceiling;
};

std::optional<FieldKind> KindOf(ScoreKind kind)
{
    if (ShowsPlayerName(kind)) {
        return FieldKind{&TextsToFit::Names, kNameCeiling};
    }
    switch (kind) {
        case ScoreKind::HowOut:
            return FieldKind{&TextsToFit::HowOut, kHowOutCeiling};
        case ScoreKind::Headline:
            return FieldKind{&TextsToFit::Headlines, kHeadlineCeiling};
        case ScoreKind::Commentary:
            return FieldKind{&TextsToFit::Commentary, kCommentaryCeiling};
        default:
            return std::nullopt;
    }
}

std::vector<Squad> SquadsIn(const std::filesystem::path& folder)
{
    std::vector<Squad> squads;
    for (const std::string_view team : TeamList) {
        Squad squad;
        try {
            LoadSquad(squad, folder, team);
        } catch (const Error&) {
            // A missing or damaged squad is reported when a match uses it; its names still count.
        }
        squads.push_back(std::move(squad));
    }
    return squads;
}

std::string Widest(const QFontMetrics& metrics, const std::vector<std::string>& texts)
{
    std::string widest;
    int widestPixels = -1;
    for (const std::string& text : texts) {
        const int pixels = metrics.horizontalAdvance(ToQt(text));
        if (pixels > widestPixels) {
            widest = text;
            widestPixels = pixels;
        }
    }
    return widest;
}

// The widest names of `squads` in the font of `field`.
NamesToFit WidestNamesFor(const QLineEdit& field, const std::vector<Squad>& squads)
{
    std::vector<std::string> full;
    std::vector<std::string> shortNames;
    for (const Squad& squad : squads) {
        full.insert(full.end(), squad.PlayerName.begin(), squad.PlayerName.end());
        shortNames.insert(shortNames.end(), squad.ShortName.begin(), squad.ShortName.end());
    }
    const std::vector<std::string> teams(TeamList.begin(), TeamList.end());
    const QFontMetrics metrics(field.font());
    return {Widest(metrics, full), Widest(metrics, shortNames), Widest(metrics, teams)};
}

bool FitsWhole(const QLineEdit& field, const QString& text)
{
    return WidthToShow(field, text) <= field.width();
}

void UpdateToolTip(QLineEdit& field)
{
    const QString text = field.text();
    field.setToolTip(FitsWhole(field, text) ? QString() : text);
}

// A field's width is only settled once its window is laid out, so the tooltip is looked at again
// whenever the field changes size as well as when its text changes.
class CutTextTip final : public QObject {
public:
    explicit CutTextTip(QLineEdit& field) : QObject(&field), field_(field)
    {
        field.installEventFilter(this);
        connect(&field, &QLineEdit::textChanged, this, [this] { UpdateToolTip(field_); });
        UpdateToolTip(field);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &field_ && event->type() == QEvent::Resize) {
            UpdateToolTip(field_);
        }
        return false;
    }

private:
    QLineEdit& field_;
};

}  // namespace

int WidthToShow(const QLineEdit& field, const QString& text)
{
    const QMargins textMargins = field.textMargins();
    const QMargins contents = field.contentsMargins();
    // The pixel after the last glyph may be drawn too.
    const int inner = field.fontMetrics().horizontalAdvance(text) + 1 + 2 * kLineEditMargin +
                      textMargins.left() + textMargins.right() + contents.left() + contents.right();
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.lineWidth =
        field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field)
                         : 0;
    return field.style()
        ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(inner, field.height()), &field)
        .width();
}

void WidenToShow(QLineEdit& field, const std::vector<std::string>& texts, int ceiling)
{
    int needed = 0;
    for (const std::string& text : texts) {
        needed = std::max(needed, WidthToShow(field, ToQt(text)));
    }
    const int width = std::min(needed, ceiling);
    if (field.minimumWidth() == field.maximumWidth()) {
        field.setFixedWidth(std::max(field.minimumWidth(), width));
    } else {
        field.setMinimumWidth(std::max(field.minimumWidth(), width));
    }
}

void ShowCutTextInToolTip(QLineEdit& field)
{
    new CutTextTip(field);
}

void FitScoreboardTexts(const MatchWindowControls& controls,
                        const std::filesystem::path& squadFolder)
{
    const std::vector<Squad> squads = SquadsIn(squadFolder);
    const std::vector<ScoreboardField>& fields = ScoreboardFields();
    for (std::size_t at = 0; at < fields.size(); ++at) {
        QLineEdit& field = *controls.Fields[at];
        const auto kind = KindOf(fields[at].Kind);
        if (!kind) {
            continue;
        }
        WidenToShow(field, TextsToFitWith(WidestNamesFor(field, squads)).*kind->Texts,
                    kind->Ceiling);
        ShowCutTextInToolTip(field);
    }
}

ScoreboardRoom::ScoreboardRoom() : scoreboard_(std::make_unique<QWidget>())
{
    BuildMatchWindow(scoreboard_.get(), controls_);
}

ScoreboardRoom::~ScoreboardRoom() = default;

bool ScoreboardRoom::ShowsWhole(const NamesToFit& names) const
{
    const TextsToFit texts = TextsToFitWith(names);
    const std::vector<ScoreboardField>& fields = ScoreboardFields();
    for (std::size_t at = 0; at < fields.size(); ++at) {
        const auto kind = KindOf(fields[at].Kind);
        if (!kind) {
            continue;
        }
        const QLineEdit& field = *controls_.Fields[at];
        const int room = std::max(field.minimumWidth(), kind->Ceiling);
        for (const std::string& text : texts.*kind->Texts) {
            if (WidthToShow(field, ToQt(text)) > room) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace tidewick

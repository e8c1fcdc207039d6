/*
 * Lays out the stage's top bar and keeps its buttons and texts in step with the photo, its place
 * in the list, the zoom, the framing mode and the language. Each of those setters stores its part
 * of the state and ends in `applyTexts`, which rebuilds all texts from what is stored, so they can
 * be called in any order. The full title and subtitle are kept apart from the labels, which show
 * them cut to the width there is.
 */
#include "framing/views/StageHeaderView.h"

#include "l10n/AppL10n.h"
#include "l10n/AppLanguage.h"
#include "appcore/commands/CommandShortcuts.h"
#include "framing/views/FramingViewParts.h"
#include "ui/controls/ActionButton.h"
#include "ui/controls/ChromeButton.h"
#include "ui/look/Colors.h"
#include "ui/controls/KeptTextLabel.h"
#include "ui/controls/PillView.h"
#include "ui/look/FollowAppearance.h"
#include "ui/commands/ShortcutHint.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QEvent>
#include <QVBoxLayout>

namespace borealith::framing {

namespace {
constexpr int kHeight = 52;
constexpr int kLeadingInset = 14;
constexpr int kTrailingInset = 16;

} // namespace

// The buttons are made without titles; `applyTexts` fills them in, and comes last because it
// touches every button and both labels.
StageHeaderView::StageHeaderView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("stage-header"));
    setFixedHeight(kHeight);
    m_backButton =
        new ui::ChromeButton(QStringLiteral("chevron.left"), QString(), QStringLiteral("viewer-back"), 32, 14, this);
    m_previousButton = new ui::ChromeButton(QStringLiteral("chevron.left"), QString(),
                                            QStringLiteral("viewer-previous"), 32, 13, this);
    m_nextButton =
        new ui::ChromeButton(QStringLiteral("chevron.right"), QString(), QStringLiteral("viewer-next"), 32, 13, this);
    m_favoriteButton =
        new ui::ChromeButton(QStringLiteral("star"), QString(), QStringLiteral("viewer-favorite"), 32, 14, this);
    m_zoomButton = new ui::ChromeButton(QStringLiteral("plus.magnifyingglass"), QString(),
                                        QStringLiteral("viewer-zoom"), 32, 14, this);
    m_infoButton =
        new ui::ChromeButton(QStringLiteral("info.circle"), QString(), QStringLiteral("viewer-info"), 32, 15, this);
    m_frameButton = new ui::ActionButton(QString(), QStringLiteral("add-exif-frame"), this);

    m_titleLabel = new ui::KeptTextLabel(this);
    QFont titleFont = m_titleLabel->font();
    titleFont.setPixelSize(13);
    titleFont.setWeight(QFont::DemiBold);
    m_titleLabel->setFont(titleFont);
    m_subtitleLabel = new ui::KeptTextLabel(this);
    QFont subtitleFont = m_subtitleLabel->font();
    subtitleFont.setPixelSize(11);
    m_subtitleLabel->setFont(subtitleFont);
    ui::tintText(m_subtitleLabel, ui::Colors::secondaryLabel);
    // Watching one label is enough: both stand in the same column, and `elideTexts` uses the
    // title's width for the two.
    m_titleLabel->installEventFilter(this);
    for (QLabel* label : {m_titleLabel, m_subtitleLabel}) {
        // Ignoring the width hint keeps a long file name from widening the column and pushing the
        // buttons out. It also means that setting a cut text does not change the width it was cut
        // for.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        label->setMinimumWidth(0);
    }

    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->addWidget(m_titleLabel);
    texts->addWidget(m_subtitleLabel);

    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(kLeadingInset, 0, kTrailingInset, 0);
    m_layout->setSpacing(10);
    m_layout->addWidget(m_backButton);
    // The only item with a stretch, so the texts take the width the buttons leave.
    m_layout->addLayout(texts, 1);
    m_layout->addSpacing(6);
    m_layout->addWidget(new ui::PillView({m_previousButton, m_nextButton}, 0, 2, this));
    m_layout->addWidget(new ui::PillView({m_favoriteButton, m_zoomButton, m_infoButton}, 0, 2, this));
    m_layout->addWidget(m_frameButton);
    m_frameButton->raise(); // read after the pills it stands beside
    applyTexts();
}

void StageHeaderView::setLeadingInset(int inset)
{
    m_layout->setContentsMargins(inset, 0, kTrailingInset, 0);
}

// `position` counts from 0. At 0 of 5 only the next button works and the subtitle reads "1 / 5";
// at 4 only the previous one does, since 5 < 5 is false. With a position and count of 0 both are
// off.
void StageHeaderView::updateHeader(const std::optional<photo::PhotoAsset>& photo, int position, int count, double zoom)
{
    m_photo = photo;
    m_position = position;
    m_count = count;
    // The margin keeps rounding noise from counting as a zoom: 1.005 is still fit, 1.02 is zoomed.
    m_zoomed = zoom > 1.01;
    m_previousButton->setEnabled(position > 0);
    m_nextButton->setEnabled(position + 1 < count);

    const bool favorite = photo && photo->isFavorite;
    m_favoriteButton->setSymbol(favorite ? QStringLiteral("star.fill") : QStringLiteral("star"));
    // Passing nullopt takes the tint away again when the next photo is not a favorite.
    m_favoriteButton->setGlyphTint(favorite ? std::optional(ui::Colors::label) : std::nullopt);
    m_zoomButton->setSymbol(m_zoomed ? QStringLiteral("arrow.down.right.and.arrow.up.left")
                                     : QStringLiteral("plus.magnifyingglass"));
    applyTexts();
}

// While framing, the frame button becomes the way out: it loses its prominence and `applyTexts`
// gives it the finishing title. Favorite and zoom are hidden; info and the page buttons stay.
void StageHeaderView::setFramingActive(bool active)
{
    m_framingActive = active;
    m_frameButton->setProminent(!active);
    m_favoriteButton->setVisible(!active);
    m_zoomButton->setVisible(!active);
    applyTexts();
}

void StageHeaderView::setLanguage(l10n::AppLanguage language)
{
    m_language = language;
    applyTexts();
}

void StageHeaderView::applyTexts()
{
    const auto text = [this](const QString& key) { return l10n::AppL10n::string(key, m_language); };
    m_backButton->setTitle(text(L10N_KEY("返回图库")));
    m_previousButton->setTitle(text(L10N_KEY("上一张")));
    m_nextButton->setTitle(text(L10N_KEY("下一张")));
    m_infoButton->setTitle(text(L10N_KEY("照片信息")));
    const bool favorite = m_photo && m_photo->isFavorite;
    m_favoriteButton->setTitle(favorite ? text(L10N_KEY("取消收藏")) : text(L10N_KEY("收藏#action")));
    m_zoomButton->setTitle(m_zoomed ? text(L10N_KEY("适合窗口")) : text(L10N_KEY("放大两倍")));
    m_frameButton->setTitle(m_framingActive ? text(L10N_KEY("完成")) : text(L10N_KEY("添加边框")));
    // `value(0)` gives an empty key sequence when the command has no shortcut, where indexing an
    // empty list would be invalid.
    const QString shortcut = appcore::commandShortcuts(QStringLiteral("stage-frame"), appcore::KeyScope::window)
                                 .value(0)
                                 .toString(QKeySequence::NativeText);
    m_frameButton->setToolTip(ui::withShortcutHint(
        m_framingActive ? text(L10N_KEY("完成并回到照片")) : text(L10N_KEY("添加边框")), shortcut));

    m_title = m_photo ? m_photo->filename : QString();
    // Without a photo the subtitle is this part alone.
    QStringList parts{QStringLiteral("%1 / %2").arg(m_position + 1).arg(m_count)};
    if (m_photo) {
        // The metadata's placeholders ("尺寸未知", "相机信息未读取") are texts of the table.
        parts.append(text(m_photo->metadata.pixelSizeText()));
        // An empty camera name is left out, so no separator is left hanging at the end.
        const QString camera = m_photo->metadata.displayCamera();
        if (!camera.isEmpty()) parts.append(text(camera));
    }
    m_subtitle = parts.join(QStringLiteral(" · "));
    elideTexts();
}

bool StageHeaderView::eventFilter(QObject* watched, QEvent* event)
{
    // The title is cut again whenever its width changes. The event is only observed: the base
    // class returns false, so the label still handles its own resize.
    if (watched == m_titleLabel && event->type() == QEvent::Resize) elideTexts();
    return QWidget::eventFilter(watched, event);
}

void StageHeaderView::elideTexts()
{
    // The name gives way in the middle, the subtitle at its end; the buttons keep their size.
    const int width = std::max(0, m_titleLabel->width());
    // Cut from the stored full text, never from what the label shows, so a widened window brings
    // the missing letters back.
    m_titleLabel->setText(m_titleLabel->fontMetrics().elidedText(m_title, Qt::ElideMiddle, width));
    m_subtitleLabel->setText(m_subtitleLabel->fontMetrics().elidedText(m_subtitle, Qt::ElideRight, width));
    // The tooltip carries the whole name, which the label may show only in part.
    m_titleLabel->setToolTip(m_title);
}

} // namespace borealith::framing

/*
 * Lays the stage between the framing controls and passes changes two ways: clicks, holds and keys
 * go out as Actions or as edits on the session, and the stage's owner pushes position and zoom
 * back in through updateChrome. The last position, count and photo ids are kept here, because the
 * status text and the filmstrip's relative steps are worked out from them between updates. Two
 * observations cover the template strip's content and the language. The canvas bar floats outside
 * the layout, so it is placed by hand on resize and show.
 */
#include "framing/views/FramingWorkspace.h"

#include "appcore/AppPreferences.h"
#include "l10n/AppL10n.h"
#include "l10n/AppLanguage.h"
#include "framing/FramingSession.h"
#include "framing/views/FramingCanvasBar.h"
#include "framing/views/FramingFilmstripView.h"
#include "framing/views/StageHeaderView.h"
#include "framing/views/TemplateStripView.h"
#include "imaging/PhotoImageLoader.h"
#include "ui/controls/ActionButton.h"
#include "ui/controls/BarTextButton.h"
#include "ui/controls/ChromeButton.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace borealith::framing {

namespace {
constexpr int kCanvasBarGap = 10;

// Used when the constructor is given no loader. The lambda captures nothing and hands back the
// loader's task as it is, so it can be kept longer than this call.
StageView::ImageLoader sharedThumbnails()
{
    return [](photo::PhotoAsset photo, int pixels,
              platform::CancellationToken token) -> QCoro::Task<std::optional<QImage>> {
        return imaging::PhotoImageLoader::shared().image(
            std::move(photo), pixels, imaging::PhotoResourceKind::thumbnail, imaging::PhotoImageLoadPriority::utility,
            true, std::move(token));
    };
}
} // namespace

FramingWorkspace::FramingWorkspace(std::shared_ptr<FramingSession> session, QWidget* stage, Actions actions,
                                   StageView::ImageLoader thumbnails, QWidget* parent)
    : QWidget(parent),
      m_session(std::move(session)),
      m_stage(stage),
      m_actions(std::move(actions)),
      m_header(new StageHeaderView(this)),
      m_canvasBar(new FramingCanvasBar(nullptr, this)),
      m_strip(new TemplateStripView(this)),
      m_filmstrip(new FramingFilmstripView(this))
{
    setObjectName(QStringLiteral("framing-workspace"));
    // It covers the library browser beneath it.
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    // Without a stage a stretch takes its room, so the strips still sit at the bottom, and
    // placeCanvasBar goes by the whole workspace instead.
    if (m_stage) {
        m_stage->setParent(this);
        layout->addWidget(m_stage, 1);
        // setParent hides a widget, so the stage has to be shown again.
        m_stage->show();
    } else {
        layout->addStretch(1);
    }
    layout->addWidget(m_strip);
    layout->addWidget(m_filmstrip);
    // Read and stacked as they stand: header, stage, the canvas bar over the stage's foot, strips.
    if (m_stage) m_stage->stackUnder(m_canvasBar);

    wireBars(thumbnails ? std::move(thumbnails) : sharedThumbnails());
    m_header->setFramingActive(true);
    // A session that has ended is left alone, and the strip keeps what it last showed.
    m_tokens.emplace_back([this] {
        if (!m_session->hasEnded()) m_strip->reload(*m_session);
    });
    m_tokens.emplace_back([this] { applyLanguage(); });
}

FramingWorkspace::~FramingWorkspace() = default;

QList<QFont> FramingWorkspace::fonts()
{
    // The strip's chips and hint, the cells' titles and the header's two lines are the window's
    // face at their sizes; the filmstrip's count is the fixed-width face.
    const auto windowFace = [](int pixels, QFont::Weight weight) {
        QFont font = QGuiApplication::font();
        font.setPixelSize(pixels);
        font.setWeight(weight);
        return font;
    };
    QFont count = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    count.setPixelSize(11);
    QList<QFont> list{windowFace(12, QFont::Normal), windowFace(12, QFont::Medium), windowFace(12, QFont::DemiBold),
                      windowFace(13, QFont::DemiBold), windowFace(11, QFont::Normal), count};
    list += ui::BarTextButton::fonts();
    list += ui::ActionButton::fonts();
    return list;
}

double FramingWorkspace::stageBottomInset() const
{
    // One gap below the bar and one above it: a bar 36 high gives 36 + 2 × 10 = 56.
    return m_canvasBar->sizeHint().height() + 2 * kCanvasBarGap;
}

void FramingWorkspace::wireBars(StageView::ImageLoader thumbnails)
{
    // An Actions member may be left empty; the control then does nothing.
    const auto call = [](const auto& action, auto... arguments) {
        if (action) action(arguments...);
    };
    m_canvasBar->fitButton()->setOnClick([this, call] { call(m_actions.setZoom, 1.0); });
    m_canvasBar->zoomButton()->setOnClick([this, call] { call(m_actions.setZoom, 2.0); });
    m_canvasBar->compareButton()->setOnHold([this, call](bool held) { call(m_actions.compare, held); });
    m_canvasBar->setOnBackdropChange([this, call] { call(m_actions.backdropChanged); });

    m_header->backButton()->setOnClick([this, call] { call(m_actions.library); });
    connect(m_header->frameButton(), &QAbstractButton::clicked, this, [this, call] { call(m_actions.done); });
    m_header->previousButton()->setOnClick([this, call] { call(m_actions.step, -1); });
    m_header->nextButton()->setOnClick([this, call] { call(m_actions.step, 1); });
    m_header->zoomButton()->setOnClick([this, call] { call(m_actions.toggleZoom); });
    m_header->infoButton()->setOnClick([this, call] { call(m_actions.info); });

    m_strip->setOnSelectCategory([this](const TemplateCategory& category) { m_session->setCategory(category); });
    m_strip->setOnSelectItem([this](const TemplateItem& item) { m_session->selectItem(item); });
    m_strip->setOnToggleFavorite([this](const framemodel::FrameTemplateFamily& family) {
        m_session->stores().recipes.toggleFavorite(family.id);
    });
    m_strip->setOnClearRecents([this] { m_session->stores().recipes.clearRecentTemplates(); });
    // Both strips hand the stage's keys on, the releases too: a compare held from them ends as
    // held on the stage.
    const auto unhandledKey = [this](QKeyEvent* event) { return m_actions.key && m_actions.key(event); };
    const auto unhandledKeyUp = [this, call](QKeyEvent* event) { call(m_actions.keyUp, event); };
    // With no key action set the first handler answers false, so the key counts as not taken.
    m_strip->setOnUnhandledKey(unhandledKey);
    m_strip->setOnUnhandledKeyUp(unhandledKeyUp);
    m_filmstrip->setOnUnhandledKey(unhandledKey);
    m_filmstrip->setOnUnhandledKeyUp(unhandledKeyUp);

    // The provider holds the session weakly, so the filmstrip does not keep it alive; once the
    // session is gone a lookup gives no photo.
    std::weak_ptr<FramingSession> weak = m_session;
    m_filmstrip->setPhotoProvider([weak](const QUuid& id) -> std::optional<photo::PhotoAsset> {
        auto session = weak.lock();
        return session ? session->stores().library.photo(id) : std::nullopt;
    });
    m_filmstrip->setThumbnailLoader(std::move(thumbnails));
    // The owner steps by a difference, not to a position: with index 4 shown, picking 7 asks for 3
    // and picking 1 asks for -3. m_shownIndex is read at the click, so it must match the stage by
    // then.
    m_filmstrip->setOnSelect([this, call](int index) { call(m_actions.step, index - m_shownIndex); });
}

void FramingWorkspace::updateChrome(const StageView::Context& context, const std::optional<photo::PhotoAsset>& current,
                                    double zoom)
{
    const int count = int(context.photoIDs.size());
    m_header->updateHeader(current, context.index, count, zoom);
    m_canvasBar->setZoom(zoom);
    m_shownIndex = context.index;
    m_shownCount = count;
    m_shownPhotoIDs = context.photoIDs;
    applyStatus();
}

// Below two targets the line tells the position, counted from 1: index 4 of 20 photos reads "5 /
// 20". From two targets on it tells how many photos are targeted, and the position is left out.
void FramingWorkspace::applyStatus()
{
    const qsizetype targets = m_session->targetIDs().size();
    const QString status = targets < 2
        ? QStringLiteral("%1 / %2").arg(m_shownIndex + 1).arg(m_shownCount)
        : l10n::AppL10n::format(QStringLiteral("应用到 %lld 张照片"), m_session->stores().preferences.language(), qint64(targets));
    m_filmstrip->updateFilmstrip(m_shownPhotoIDs, m_shownIndex, status);
}

void FramingWorkspace::applyLanguage()
{
    const l10n::AppLanguage language = m_session->stores().preferences.language();
    m_header->setLanguage(language);
    m_canvasBar->setLanguage(language);
    m_filmstrip->setLanguage(language);
    // The status text is composed here, not in the filmstrip, so a new language means building it
    // again. Before the first updateChrome the count is 0, and the line could read "1 / 0".
    if (m_shownCount > 0) applyStatus();
}

// Centres the bar on the stage and lifts it off the foot. With the stage's bottom at 599 and a bar
// 36 high, the top is 599 - 36 - 10 = 553. The size comes from sizeHint, as in stageBottomInset,
// so the two agree on the height.
void FramingWorkspace::placeCanvasBar()
{
    const QSize bar = m_canvasBar->sizeHint();
    const QRect stage = m_stage ? m_stage->geometry() : rect();
    m_canvasBar->setGeometry(stage.center().x() - bar.width() / 2, stage.bottom() - bar.height() - kCanvasBarGap,
                             bar.width(), bar.height());
}

void FramingWorkspace::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // No layout manages the bar, so without this a resize would leave it where it was.
    placeCanvasBar();
}

void FramingWorkspace::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    placeCanvasBar();
}

} // namespace borealith::framing

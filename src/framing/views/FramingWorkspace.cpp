#include "framing/views/FramingWorkspace.h"

#include "l10n/AppL10n.h"
#include "l10n/AppLanguage.h"
#include "composition/PhotoSlotInteraction.h"
#include "framing/FramingSession.h"
#include "framing/views/FramingCanvasBar.h"
#include "framing/views/FramingFilmstripView.h"
#include "framing/views/StageHeaderView.h"
#include "framing/views/StageMetrics.h"
#include "framing/views/StagePreview.h"
#include "framing/views/TemplateStripView.h"
#include "imaging/PhotoImageLoader.h"
#include "ui/ActionButton.h"
#include "ui/BarTextButton.h"
#include "ui/ChromeButton.h"

#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace borealith::framing {

namespace {
constexpr int kCanvasBarGap = 10;
constexpr int kMaxPreviewEdge = 3072;

StageView::ImageLoader sharedLoader(imaging::PhotoResourceKind kind, imaging::PhotoImageLoadPriority priority)
{
    return [kind, priority](photo::PhotoAsset photo, int pixels,
                            platform::CancellationToken token) -> QCoro::Task<std::optional<QImage>> {
        return imaging::PhotoImageLoader::shared().image(std::move(photo), pixels, kind, priority, true,
                                                         std::move(token));
    };
}
} // namespace

FramingWorkspace::FramingWorkspace(std::shared_ptr<FramingSession> session, QList<QUuid> browsingIDs, int index,
                                   Loaders loaders, QWidget* parent)
    : QWidget(parent),
      m_session(std::move(session)),
      m_header(new StageHeaderView(this)),
      m_stage(new StageView(this)),
      m_canvasBar(new FramingCanvasBar(nullptr, this)),
      m_strip(new TemplateStripView(this)),
      m_filmstrip(new FramingFilmstripView(this)),
      m_slot(std::make_unique<composition::PhotoSlotInteraction>())
{
    setObjectName(QStringLiteral("framing-workspace"));
    if (!loaders.image)
        loaders.image =
            sharedLoader(imaging::PhotoResourceKind::preview, imaging::PhotoImageLoadPriority::userInitiated);
    if (!loaders.thumbnail)
        loaders.thumbnail =
            sharedLoader(imaging::PhotoResourceKind::thumbnail, imaging::PhotoImageLoadPriority::utility);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(m_stage, 1);
    layout->addWidget(m_strip);
    layout->addWidget(m_filmstrip);
    m_canvasBar->raise();

    wireStage(loaders);
    wireBars(loaders);
    m_header->setFramingActive(true);

    if (browsingIDs.isEmpty()) browsingIDs = m_session->targetIDs();
    index = std::clamp(index, 0, int(browsingIDs.size()) - 1);
    m_stage->setMargin({30, 30});
    m_stage->setBottomInset(m_canvasBar->sizeHint().height() + 2 * kCanvasBarGap);
    m_stage->present({browsingIDs, index});
    observeSession();
}

FramingWorkspace::~FramingWorkspace()
{
    *m_alive = false;
}

QImage FramingWorkspace::stagePreviewImage() const
{
    return m_previewImage;
}

// ---- Wiring ------------------------------------------------------------------------------------

void FramingWorkspace::wireStage(Loaders loaders)
{
    StageView::Callbacks callbacks;
    std::weak_ptr<FramingSession> weak = m_session;
    callbacks.photoProvider = [weak](const QUuid& id) -> std::optional<photo::PhotoAsset> {
        auto session = weak.lock();
        return session ? session->stores().library.photo(id) : std::nullopt;
    };
    callbacks.imageLoader = loaders.image;
    callbacks.onIndexChange = [this](const QUuid& id) { stepTo(id); };
    callbacks.onZoomChange = [this](double zoom) {
        m_canvasBar->setZoom(zoom);
        updateChrome();
    };
    callbacks.onCloseRequest = [this] {
        if (m_onDone) m_onDone();
    };
    callbacks.photoDrag.begin = [this](QPointF point) { return beginPhotoDrag(point); };
    callbacks.photoDrag.move = [this](QPointF offset) { movePhotoDrag(offset); };
    callbacks.photoDrag.end = [this] { endPhotoDrag(); };
    callbacks.photoDrag.cancel = [this] { endPhotoDrag(); };
    callbacks.elementHitTest = [this](QPointF point) -> std::optional<QRectF> {
        const auto slot = photoSlotRect();
        return slot && slot->contains(point) ? slot : std::nullopt;
    };
    m_stage->setCallbacks(std::move(callbacks));
}

void FramingWorkspace::wireBars(Loaders loaders)
{
    m_canvasBar->fitButton()->setOnClick([this] { m_stage->setZoom(1, std::nullopt, true); });
    m_canvasBar->zoomButton()->setOnClick([this] { m_stage->setZoom(2, std::nullopt, true); });
    m_canvasBar->compareButton()->setOnHold([this](bool held) { m_stage->setComparing(held); });
    m_canvasBar->setOnBackdropChange([this] { m_stage->updateBackdropColor(); });

    m_header->backButton()->setOnClick([this] {
        if (m_onDone) m_onDone();
    });
    connect(m_header->frameButton(), &QAbstractButton::clicked, this, [this] {
        if (m_onDone) m_onDone();
    });
    m_header->previousButton()->setOnClick([this] { m_stage->stepPhoto(-1); });
    m_header->nextButton()->setOnClick([this] { m_stage->stepPhoto(1); });
    m_header->zoomButton()->setOnClick([this] { m_stage->toggleZoom(); });
    m_header->infoButton()->setOnClick([this] {
        if (m_onInfo) m_onInfo();
    });

    m_strip->setOnSelectCategory([this](const TemplateCategory& category) { m_session->setCategory(category); });
    m_strip->setOnSelectItem([this](const TemplateItem& item) { m_session->selectItem(item); });
    m_strip->setOnToggleFavorite([this](const framemodel::FrameTemplateFamily& family) {
        m_session->stores().recipes.toggleFavorite(family.id);
    });
    m_strip->setOnClearRecents([this] { m_session->stores().recipes.clearRecentTemplates(); });
    m_strip->setOnUnhandledKey([this](QKeyEvent* event) { return m_stage->handleKeyDown(event); });
    m_strip->setOnUnhandledKeyUp([this](QKeyEvent* event) {
        if (event->key() == Qt::Key_Backslash && !event->isAutoRepeat()) m_stage->setComparing(false);
    });

    std::weak_ptr<FramingSession> weak = m_session;
    m_filmstrip->setPhotoProvider([weak](const QUuid& id) -> std::optional<photo::PhotoAsset> {
        auto session = weak.lock();
        return session ? session->stores().library.photo(id) : std::nullopt;
    });
    m_filmstrip->setThumbnailLoader(loaders.thumbnail);
    m_filmstrip->setOnSelect([this](int index) { m_stage->stepPhoto(index - m_stage->context().index); });
}

void FramingWorkspace::observeSession()
{
    m_tokens.emplace_back([this] { m_strip->reload(*m_session); });
    m_tokens.emplace_back([this] {
        (void)m_session->previewSignature();
        (void)m_session->sourceImage();
        schedulePreview();
    });
    m_tokens.emplace_back([this] {
        (void)m_session->targetIDs();
        (void)m_session->currentPhotoID();
        updateChrome();
    });
}

// ---- Stepping and chrome -----------------------------------------------------------------------

void FramingWorkspace::stepTo(const QUuid& photoID)
{
    m_viewport.reset();
    m_previewImage = QImage();
    m_renderedKey.reset();
    if (m_session->targetIDs().size() >= 2 && m_session->targetIDs().contains(photoID))
        m_session->setCurrentPhotoID(photoID);
    else
        m_session->switchPhoto(photoID);
    m_session->loadSourceImage();
}

void FramingWorkspace::updateChrome()
{
    const StageView::Context& context = m_stage->context();
    const int count = int(context.photoIDs.size());
    m_header->updateHeader(m_stage->currentPhoto(), context.index, count, m_stage->zoomScale());
    const qsizetype targets = m_session->targetIDs().size();
    const QString status = targets < 2
        ? QStringLiteral("%1 / %2").arg(context.index + 1).arg(count)
        : l10n::AppL10n::format(QStringLiteral("应用到 %lld 张照片"), l10n::currentAppLanguage(), qint64(targets));
    m_filmstrip->updateFilmstrip(context.photoIDs, context.index, status);
}

void FramingWorkspace::placeCanvasBar()
{
    const QSize bar = m_canvasBar->sizeHint();
    const QRect stage = m_stage->geometry();
    m_canvasBar->setGeometry(stage.center().x() - bar.width() / 2, stage.bottom() - bar.height() - kCanvasBarGap,
                             bar.width(), bar.height());
}

void FramingWorkspace::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeCanvasBar();
    schedulePreview();
}

void FramingWorkspace::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    placeCanvasBar();
    updateChrome();
}

// ---- The framed preview ------------------------------------------------------------------------

int FramingWorkspace::previewLongEdge() const
{
    const QRectF fit = m_stage->fitRect();
    const double scale = m_stage->devicePixelRatioF();
    return std::min(StageMetrics::neededPixels(fit, scale, 1), kMaxPreviewEdge);
}

void FramingWorkspace::schedulePreview()
{
    if (m_previewScheduled) return;
    m_previewScheduled = true;
    std::weak_ptr<bool> alive = m_alive;
    // Edits of one turn of the event loop make one render.
    QTimer::singleShot(0, this, [this, alive] {
        if (alive.expired()) return;
        m_previewScheduled = false;
        renderPreview();
    });
}

void FramingWorkspace::renderPreviewNow()
{
    m_previewScheduled = false;
    renderPreview();
}

void FramingWorkspace::renderPreview()
{
    const std::optional<QImage>& source = m_session->sourceImage();
    m_stage->setComparisonImage(source);
    const auto photo = m_session->stores().library.photo(m_session->currentPhotoID());
    if (!source || source->isNull() || !photo) return;
    const int longEdge = previewLongEdge();
    if (longEdge < 1) return;
    const quint64 key = m_session->previewSignature() ^ (quint64(source->cacheKey()) << 1) ^ quint64(longEdge) << 48;
    if (m_renderedKey == key) return;
    auto preview = renderStagePreview(*m_session, *photo, *source, longEdge);
    if (!preview) return;
    m_renderedKey = key;
    m_previewImage = preview->image;
    m_previewCanvas = preview->canvas;
    m_viewport = preview->viewport;
    m_stage->setOverrideImage(m_previewImage);
}

// ---- Moving the photo in its slot --------------------------------------------------------------

std::optional<QRectF> FramingWorkspace::photoSlotRect() const
{
    if (!m_viewport || m_previewCanvas.isEmpty()) return std::nullopt;
    const QSizeF offset = m_viewport->maximumOffset;
    if (offset.width() <= 0 && offset.height() <= 0) return std::nullopt;
    const QRectF slot = m_viewport->rect;
    const double w = m_previewCanvas.width();
    const double h = m_previewCanvas.height();
    return QRectF(slot.x() / w, slot.y() / h, slot.width() / w, slot.height() / h);
}

bool FramingWorkspace::beginPhotoDrag(QPointF point)
{
    const auto slot = photoSlotRect();
    if (!slot || !slot->contains(point)) return false;
    std::weak_ptr<FramingSession> weak = m_session;
    composition::PhotoPositionBinding binding;
    binding.get = [weak]() -> std::optional<framemodel::FramePhotoPosition> {
        auto session = weak.lock();
        return session ? session->configuration().photoPosition : std::nullopt;
    };
    binding.set = [weak](std::optional<framemodel::FramePhotoPosition> position) {
        if (auto session = weak.lock())
            session->editConfiguration([&](framemodel::FrameConfiguration& c) { c.photoPosition = position; });
    };
    m_slot->position = binding;
    return true;
}

void FramingWorkspace::movePhotoDrag(QPointF offset)
{
    if (!m_viewport) return;
    const QPointF translation(offset.x() * m_previewCanvas.width(), offset.y() * m_previewCanvas.height());
    const auto shown = m_session->configuration().photoPosition.value_or(framemodel::FramePhotoPosition{});
    m_slot->dragChanged(shown, translation, m_viewport->maximumOffset);
    renderPreviewNow();
}

void FramingWorkspace::endPhotoDrag()
{
    m_slot->dragEnded();
}

} // namespace borealith::framing

#include "framing/FramingExport.h"

#include "l10n/AppL10n.h"
#include "appcore/AppPreferences.h"
#include "framing/ExportLookahead.h"
#include "framing/ExportMemoryBudget.h"
#include "framing/ExportPlan.h"
#include "platform/memory/LargeImage.h"
#include "platform/tasks/AwaitJob.h"
#include "platform/tasks/CancellationError.h"
#include "platform/tasks/MainThread.h"
#include "render/BatchExportError.h"
#include "render/ExportFileWriter.h"
#include "render/ExportWriteFailure.h"
#include "render/FrameRenderError.h"
#include "render/FramedRenderContent.h"
#include "render/SavedExportWriter.h"
#include "render/ShareFileWriter.h"
#include "render/YieldToEventLoop.h"

#include <QDir>
#include <QFileInfo>

namespace borealith::framing {

namespace {

// The share folder could not be made, a share file not written, or the picker not shown.
class ShareFailed : public std::exception {
public:
    const char* what() const noexcept override { return "share failed"; }
};

// The run wrote nothing at all (every target unknown to the library).
class NothingWritten : public std::exception {
public:
    const char* what() const noexcept override { return "nothing written"; }
};

QString lastPathComponent(const QString& path)
{
    return QFileInfo(QDir::cleanPath(path)).fileName();
}

} // namespace

// One export from start to end; the export, and whoever shares its ownership, is held until it
// ends.
class ExportRun {
public:
    ExportRun(std::shared_ptr<FramingExport> exporter, std::shared_ptr<const ExportPlan> plan, bool share,
              platform::CancellationToken token)
        : m_exporter(std::move(exporter)),
          m_plan(std::move(plan)),
          m_share(share),
          m_token(token)
    {}

    static QCoro::Task<void> start(std::shared_ptr<ExportRun> run)
    {
        // Started from the event loop, never inside the request that asked for it.
        co_await render::YieldToEventLoop{};
        auto body = run->execute();
        co_await std::move(body);
    }

private:
    FramingExport& exporter() { return *m_exporter; }
    FramingExport::Services& services() const { return m_exporter->m_services; }
    l10n::AppLanguage language() const { return m_exporter->m_services.preferences.language(); }

    QCoro::Task<void> execute()
    {
        const platform::LargeImageRecycling pageMemory; // the batch's pages reuse one another's memory
        const Painting painting = paintingOfTheFirstPhoto();
        ExportLookahead lookahead(services().library, services().renderer, m_plan, mostPhotosInFlight(),
                                  kBatchMemoryBudget, photoBytes(painting), m_token, decodedBytes(painting));
        std::optional<QString> failure;
        try {
            auto written = writeEveryPhoto(lookahead);
            const bool finished = co_await std::move(written);
            if (finished) finishRun();
        } catch (const platform::CancellationError&) {
            // Cancelled: a quiet end.
        } catch (const render::BatchExportError& error) {
            if (error.which() != render::BatchExportError::Case::cancelled) failure = localized(error.message());
        } catch (const render::FrameRenderError& error) {
            failure = error.localizedMessage(language());
        } catch (const render::ExportTargetRefusedError& error) {
            failure = localized(error.message());
        } catch (const render::ExportWriteFailure& error) {
            failure = error.message(language());
        } catch (const ShareFailed&) {
            failure = localized(render::ShareUnavailableError().message());
        } catch (const NothingWritten&) {
            failure = localized(render::FrameRenderError(render::FrameRenderError::Case::sourceUnavailable).message());
        } catch (const std::exception& error) {
            failure = QString::fromLocal8Bit(error.what());
        }
        if (failure) reportFailure(*failure);
        if (m_shareDirectory && !m_shared) services().shareWriter.removeSessionDirectory(*m_shareDirectory);
        auto finishing = lookahead.finish();
        co_await std::move(finishing);
        exporter().finish();
    }

    QString localized(const QString& key) const { return l10n::AppL10n::string(key, language()); }

    // A failure never reads as success: the notice says what stopped the run, and when files of
    // a batch were written before it, how many and where, with those files to reveal. An older
    // export's files are not offered beside a failure that wrote none.
    void reportFailure(const QString& why)
    {
        if (m_batchDirectory && m_written > 0) {
            exporter().setRevealURL(*m_batchDirectory);
            exporter().setNotice(l10n::AppL10n::format(QStringLiteral("已导出 %d 张（共 %d 张）到 %@。%@"), language(),
                                                       m_written, m_plan->total(), lastPathComponent(*m_batchDirectory),
                                                       why));
            return;
        }
        exporter().setRevealURL(std::nullopt);
        exporter().setNotice(why);
    }

    // A batch prepares several photos at once, as many as the machine's cores keep busy and the
    // batch's memory holds; one output through the save panel is prepared alone.
    int mostPhotosInFlight() const
    {
        if (!m_share && m_plan->total() <= 1) return 1;
        return services().renderer.photosInFlight();
    }

    // How the photos are painted, as the first one shows. A framed photo is painted a band at a time
    // unless its format or composition needs the whole canvas; sequence cards and magazine covers
    // are painted whole.
    struct Painting {
        bool wholeCanvas = false; // the canvas exists whole, not a band at a time
        bool readsPhotoOnlyAsDrawn = true; // a photo decoded as it is painted serves it
        double layerShare = 0; // its offscreen layers at once, per pixel of the canvas
    };

    Painting paintingOfTheFirstPhoto() const
    {
        if (m_plan->mode == framemodel::EditorMode::magazine ||
            m_plan->sequence.outputMode == framemodel::SequenceOutputMode::sequence ||
            m_plan->exportSettings.format == framemodel::ExportFormat::heic)
            return {true, false};
        if (m_plan->targetIDs.isEmpty()) return {};
        const QUuid first = m_plan->targetIDs.front();
        const photo::PhotoAsset stand = services().library.photo(first).value_or(photo::PhotoAsset{});
        const render::FramedCanvasReading reading = render::framedCanvasReading(stand, m_plan->configurationFor(first));
        return {!reading.paintsInBands, reading.readsPhotoOnlyAsDrawn, reading.layerShare};
    }

    // What each photo is reckoned to hold at its peak.
    ExportLookahead::PhotoBytes photoBytes(Painting painting) const
    {
        const framemodel::ExportConfiguration settings = m_plan->exportSettings;
        return [settings, painting](const std::optional<photo::PhotoAsset>& photo) {
            return preparedPhotoBytes(settings, photo, painting.wholeCanvas, painting.layerShare);
        };
    }

    // The decoded photo's part of that, for a framed photo painted a band at a time: one decoded as
    // it is painted holds far less.
    ExportLookahead::PhotoBytes decodedBytes(Painting painting) const
    {
        if (painting.wholeCanvas || !painting.readsPhotoOnlyAsDrawn) return {};
        const framemodel::ExportConfiguration settings = m_plan->exportSettings;
        return [settings](const std::optional<photo::PhotoAsset>& photo) { return decodedPhotoBytes(settings, photo); };
    }

    // Writes every target's outputs in order; false when the user cancelled the save panel.
    QCoro::Task<bool> writeEveryPhoto(ExportLookahead& lookahead)
    {
        if (m_share) {
            auto make = [&writer = services().shareWriter] { return writer.makeSessionDirectory(); };
            try {
                m_shareDirectory = co_await platform::awaitJob(services().shareWriter.executor(), make);
            } catch (const std::exception&) {
                throw ShareFailed();
            }
        } else if (m_plan->total() > 1) {
            m_batchDirectory = render::chooseBatchExportDirectory(services().panels.folderChooser);
        }

        for (qsizetype index = 0; index < m_plan->targetIDs.size(); ++index) {
            m_token.throwIfCancelled();
            auto next = lookahead.next();
            PreparedPhoto prepared = co_await std::move(next);
            if (!prepared.photo) continue;
            for (const render::RenderedExport& output : prepared.outputs) {
                auto write = writeOutput(output);
                if (!co_await std::move(write)) co_return false;
                ++m_written;
                exporter().setProgress(ExportProgress{m_written, m_plan->total()});
            }
            // Marked once every output of the photo is written.
            auto mark = services().library.markFramed(*prepared.photo);
            co_await std::move(mark);
        }
        co_return true;
    }

    // Writes one output where this run writes; false when the save panel was cancelled.
    QCoro::Task<bool> writeOutput(const render::RenderedExport& output)
    {
        if (m_shareDirectory) {
            auto write = [&writer = services().shareWriter, output, folder = *m_shareDirectory] {
                return writer.writeFile(output.filename, folder, output.data);
            };
            try {
                m_shareFiles.append(co_await platform::awaitJob(services().shareWriter.executor(), write, m_token));
            } catch (const platform::CancellationError&) {
                throw;
            } catch (const std::exception&) {
                throw ShareFailed();
            }
            co_return true;
        }
        if (m_batchDirectory) {
            auto write = services().writer.writeIntoFolder(output, *m_batchDirectory, m_token);
            co_await std::move(write);
            co_return true;
        }
        co_return saveSingleExport(output);
    }

    bool saveSingleExport(const render::RenderedExport& output)
    {
        const render::ExportTargetRules rules = targetRules();
        const std::optional<QString> target =
            services().panels.savePanel.chooseSaveFile(output.filename, output.contentType, rules);
        if (!target) return false;
        services().writer.writeChosenFile(output, *target, rules);
        exporter().setRevealURL(*target);
        exporter().setNotice(
            l10n::AppL10n::format(QStringLiteral("已导出到 %@"), language(), lastPathComponent(*target)));
        return true;
    }

    // What the chosen file may not be: a photo being exported or any photo of the library.
    render::ExportTargetRules targetRules() const
    {
        render::ExportTargetRules rules;
        for (const QUuid& id : m_plan->targetIDs)
            if (auto photo = services().library.photo(id)) rules.sourcePaths.append(photo->filePath());
        rules.isLibraryFile = [exporter = m_exporter](const QString& path) {
            return exporter->m_services.library.holdsFile(path);
        };
        return rules;
    }

    void finishRun()
    {
        if (m_written == 0) throw NothingWritten();
        if (m_shareDirectory) {
            render::SharePayload payload{QUuid::createUuid(), m_shareFiles, *m_shareDirectory};
            try {
                render::SharePresenter::present(
                    payload, [](render::ShareActivityResult) {}, services().panels.sharePicker, services().shareWriter);
            } catch (const render::ShareUnavailableError&) {
                throw ShareFailed();
            }
            m_shared = true; // the share removes its folder when it ends
        } else if (m_batchDirectory) {
            // The count of files written, which is less than planned when photos were skipped.
            exporter().setRevealURL(*m_batchDirectory);
            exporter().setNotice(l10n::AppL10n::format(QStringLiteral("已导出 %d 张到 %@"), language(), m_written,
                                                       lastPathComponent(*m_batchDirectory)));
        }
    }

    std::shared_ptr<FramingExport> m_exporter;
    std::shared_ptr<const ExportPlan> m_plan;
    bool m_share;
    platform::CancellationToken m_token;
    std::optional<QString> m_shareDirectory;
    std::optional<QString> m_batchDirectory;
    QList<QString> m_shareFiles;
    int m_written = 0;
    bool m_shared = false;
};

FramingExport::FramingExport(Services services) : m_services(services)
{}

void FramingExport::start(std::shared_ptr<FramingExport> exporter, std::shared_ptr<const ExportPlan> plan, bool share)
{
    platform::assertMainThread();
    if (exporter->m_isExporting.peek()) return;
    // Busy from this call on, so that a second request in the same turn is ignored.
    exporter->m_isExporting.set(true);
    exporter->m_progress.set(ExportProgress{0, plan->total()});
    exporter->m_token = platform::CancellationToken();
    auto run = std::make_shared<ExportRun>(exporter, std::move(plan), share, exporter->m_token);
    ExportRun::start(std::move(run)); // runs on by itself until the export ends
}

void FramingExport::cancel()
{
    m_token.cancel();
}

void FramingExport::finish()
{
    m_isExporting.set(false);
    m_progress.set(ExportProgress{});
}

void FramingExport::revealFiles()
{
    if (const auto& url = m_revealURL.peek()) m_services.panels.revealer.reveal(*url);
}

void FramingExport::dismissNotice(bool forgetReveal)
{
    m_notice.set(std::nullopt);
    if (forgetReveal) m_revealURL.set(std::nullopt);
}

} // namespace borealith::framing

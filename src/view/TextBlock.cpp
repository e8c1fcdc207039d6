#include "view/TextBlock.h"

#include "platform/fonts/ApplicationFonts.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QImage>
#include <QPainter>
#include <QTextLine>
#include <QTextOption>

#include <QDataStream>

#include <algorithm>
#include <climits>
#include <cmath>
#include <list>
#include <mutex>
#include <unordered_map>

namespace borealith::view {

namespace {

constexpr double kEpsilon = 1e-6;
// Qt rounds font sizes to whole pixels. Text is therefore shaped with its first run at exactly this
// many pixels (a whole number) and every measurement is scaled back; drawing resizes the glyphs
// to the true fractional size (TextBlock::draw).
constexpr double kReferencePixels = 1024;
// A line width that stands for "unlimited" and stays well inside Qt's 26.6 fixed point.
constexpr double kUnlimited = 4e6;
const QChar kEllipsis(0x2026);

// The text with the run of each UTF-16 unit.
struct Content {
    QString text;
    std::vector<int> runOf;

    Content mid(int from, int length = -1) const
    {
        const int end = length < 0 ? int(text.size()) : std::min(int(text.size()), from + length);
        Content c;
        c.text = text.mid(from, end - from);
        c.runOf.assign(runOf.begin() + from, runOf.begin() + end);
        return c;
    }
    void append(const Content& other)
    {
        text += other.text;
        runOf.insert(runOf.end(), other.runOf.begin(), other.runOf.end());
    }
    void append(QChar ch, int run)
    {
        text += ch;
        runOf.push_back(run);
    }
};

struct Shaped {
    std::shared_ptr<QTextLayout> layout;
    double unit = 1; // reference pixels per point
    double width = 0, height = 0;
    int lines = 0;
    bool overflow = false; // text left over beyond the allowed lines or height
};

// `unit` enlarges everything to the reference size; `extra` is in reference pixels.
QFont fontFor(const StyledRun& run, double scale, double tighten, double unit, double extra = 0)
{
    QFont font = run.font.toQFont(scale * unit);
    const double spacing = (run.tracking - tighten) * scale * unit + extra;
    if (spacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return font;
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Extra spacing that gives digit `c` the width of the widest digit of `font`.
double tabularPadding(const QFont& font, QChar c)
{
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (char d = '0'; d <= '9'; ++d) widest = std::max(widest, metrics.horizontalAdvance(QLatin1Char(d)));
    return widest - metrics.horizontalAdvance(c);
}

QList<QTextLayout::FormatRange> formatsFor(const Content& c, const std::vector<StyledRun>& runs, double scale,
                                           double tighten, double unit)
{
    QList<QTextLayout::FormatRange> ranges;
    int start = 0;
    const int n = int(c.text.size());
    while (start < n) {
        const StyledRun& run = runs[size_t(c.runOf[size_t(start)])];
        int end = start + 1;
        if (run.monospacedDigit && isDigit(c.text[start])) {
            QTextLayout::FormatRange r;
            r.start = start;
            r.length = 1;
            const QFont base = fontFor(run, scale, tighten, unit);
            r.format.setFont(fontFor(run, scale, tighten, unit, tabularPadding(base, c.text[start])));
            r.format.setForeground(run.colour);
            ranges.push_back(r);
            start = end;
            continue;
        }
        while (end < n && c.runOf[size_t(end)] == c.runOf[size_t(start)] &&
               !(run.monospacedDigit && isDigit(c.text[end])))
            ++end;
        QTextLayout::FormatRange r;
        r.start = start;
        r.length = end - start;
        r.format.setFont(fontFor(run, scale, tighten, unit));
        r.format.setForeground(run.colour);
        ranges.push_back(r);
        start = end;
    }
    return ranges;
}

Shaped shape(const Content& c, const std::vector<StyledRun>& runs, double scale, double tighten,
             std::optional<double> wrapWidth, int maxLines, std::optional<double> maxHeight, double lineSpacing = 0)
{
    Shaped s;
    const StyledRun& first = runs[c.runOf.empty() ? 0 : size_t(c.runOf.front())];
    const double k = s.unit = kReferencePixels / (first.font.resolvedSize() * scale);
    s.layout = std::make_shared<QTextLayout>(c.text, fontFor(first, scale, tighten, k));
    s.layout->setFormats(formatsFor(c, runs, scale, tighten, k));
    QTextOption option;
    option.setWrapMode(wrapWidth ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    // At the reference size whole-pixel advances are exact enough, and measuring with design
    // metrics would load every glyph from FreeType on every layout (twice as slow).
    s.layout->setTextOption(option);
    s.layout->setCacheEnabled(true);
    s.layout->beginLayout();
    double y = 0;
    int consumed = 0;
    while (s.lines < maxLines) {
        QTextLine line = s.layout->createLine();
        if (!line.isValid()) break;
        line.setLineWidth(wrapWidth ? std::min(kUnlimited, std::max(0.0, *wrapWidth) * k) : kUnlimited);
        // QTextLine::height() rounds up to whole pixels; the line box is exact.
        const double lineHeight = line.ascent() + line.descent() + std::max(0.0, double(line.leading()));
        // Spacing sits between lines, in points of the output whatever the text's scale.
        const double gap = s.lines > 0 && lineSpacing > 0 ? lineSpacing * k : 0;
        if (s.lines > 0 && maxHeight && (y + gap + lineHeight) / k > *maxHeight + kEpsilon) {
            // This line does not fit the height: it stays unused, and its text counts as left over.
            line.setLineWidth(0);
            line.setPosition(QPointF(0, -1e6));
            break;
        }
        line.setPosition(QPointF(0, y + gap + std::max(0.0, double(line.leading())) / 2));
        y += gap + lineHeight;
        s.width = std::max(s.width, double(line.naturalTextWidth()) / k);
        consumed = line.textStart() + line.textLength();
        ++s.lines;
    }
    s.layout->endLayout();
    s.height = y / k;
    s.overflow = consumed < int(c.text.size());
    return s;
}

double pointSize(const StyledRun& run, double scale)
{
    return run.font.resolvedSize() * scale;
}

double ellipsisWidth(const StyledRun& run, double scale, double tighten)
{
    const double k = kReferencePixels / (run.font.resolvedSize() * scale);
    return QFontMetricsF(fontFor(run, scale, tighten, k)).horizontalAdvance(kEllipsis) / k;
}

bool isBoundary(const QString& text, int i)
{
    return i <= 0 || i >= int(text.size()) || !text[i].isLowSurrogate();
}

// The character boundaries of `text` from `from` to `to` (never inside a surrogate pair).
std::vector<int> boundaries(const QString& text, int from, int to)
{
    std::vector<int> out;
    out.reserve(size_t(std::max(0, to - from + 1)));
    for (int i = from; i <= to; ++i)
        if (isBoundary(text, i)) out.push_back(i);
    return out;
}

// Binary searches for the last of `positions` where a condition holds, given that it holds on a
// prefix of them; `none` when it holds nowhere. Cutting a long line then probes a handful of
// positions instead of every one (each probe costs a walk along the line).
template <class Holds>
int lastWhere(const std::vector<int>& positions, Holds holds, int none)
{
    const auto end = std::partition_point(positions.begin(), positions.end(), holds);
    return end == positions.begin() ? none : *std::prev(end);
}

// The first of `positions` where a condition holding on a suffix of them holds, or `none`.
template <class Holds>
int firstWhere(const std::vector<int>& positions, Holds holds, int none)
{
    const auto first = std::partition_point(positions.begin(), positions.end(), [&](int i) { return !holds(i); });
    return first == positions.end() ? none : *first;
}

// One line of `c` cut to `width` with an ellipsis where the mode says.
Content truncateLine(const Content& c, const std::vector<StyledRun>& runs, double scale, double tighten, double width,
                     TruncationMode mode)
{
    if (c.text.isEmpty()) return c;
    const Shaped full = shape(c, runs, scale, tighten, std::nullopt, 1, std::nullopt);
    const QTextLine line = full.layout->lineAt(0);
    const int n = int(c.text.size());
    const double total = line.naturalTextWidth() / full.unit;
    auto x = [&](int i) { return double(line.cursorToX(i)) / full.unit; };
    auto runAt = [&](int i) { return c.runOf[size_t(std::clamp(i, 0, n - 1))]; };
    Content out;
    switch (mode) {
    case TruncationMode::tail: {
        const int cut = lastWhere(
            boundaries(c.text, 0, n),
            [&](int i) { return x(i) + ellipsisWidth(runs[size_t(runAt(i - 1))], scale, tighten) <= width + kEpsilon; },
            0);
        out = c.mid(0, cut);
        out.append(kEllipsis, runAt(cut - 1));
        break;
    }
    case TruncationMode::head: {
        const int from = firstWhere(
            boundaries(c.text, 0, n),
            [&](int j) {
                return ellipsisWidth(runs[size_t(runAt(j))], scale, tighten) + total - x(j) <= width + kEpsilon;
            },
            n);
        out.append(kEllipsis, runAt(from));
        out.append(c.mid(from));
        break;
    }
    case TruncationMode::middle: {
        const double room = width - ellipsisWidth(runs[size_t(runAt(n / 2))], scale, tighten);
        const int left = lastWhere(
            boundaries(c.text, 0, n), [&](int i) { return x(i) <= room / 2 + kEpsilon; }, 0);
        const double leftX = x(left);
        const int right = firstWhere(
            boundaries(c.text, left, n), [&](int j) { return leftX + total - x(j) <= room + kEpsilon; }, n);
        out = c.mid(0, left);
        out.append(kEllipsis, runAt(left - 1));
        out.append(c.mid(right));
        break;
    }
    }
    return out;
}

} // namespace

namespace {

// Recent fits, shared by every layout on one thread: templates rebuild their trees on every
// update with mostly the same texts and proposals. One cache per thread, because a fitted block
// holds Qt's shaped text, and Qt's font engines belong to the thread that loaded them.
class FitCache {
public:
    static FitCache& instance()
    {
        thread_local FitCache cache;
        return cache;
    }

    static QByteArray keyOf(const std::vector<StyledRun>& runs, const TextFitting& f, const ProposedSize& p)
    {
        QByteArray key;
        QDataStream out(&key, QIODevice::WriteOnly);
        // A fit made before a font was added may have been shaped with a fallback.
        out << quint64(platform::fonts::applicationFontsGeneration());
        for (const StyledRun& r : runs)
            out << r.text << r.font.family << r.font.size << qint32(r.font.weight) << r.font.italic << r.colour.rgba()
                << r.tracking << r.monospacedDigit;
        out << qint32(f.lineLimit.value_or(-1)) << f.minimumScaleFactor << f.allowsTightening
            << qint32(f.truncationMode) << qint32(f.alignment) << f.lineSpacing << p.width.has_value()
            << p.width.value_or(0) << p.height.has_value() << p.height.value_or(0);
        return key;
    }

    std::shared_ptr<const TextBlock> find(const QByteArray& key)
    {
        std::lock_guard lock(mutex_);
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return it->second->second;
    }

    void insert(const QByteArray& key, std::shared_ptr<const TextBlock> block)
    {
        std::lock_guard lock(mutex_);
        if (index_.count(key)) return;
        order_.emplace_front(key, std::move(block));
        index_[key] = order_.begin();
        if (order_.size() > kCapacity) {
            index_.erase(order_.back().first);
            order_.pop_back();
        }
    }

    void clear()
    {
        std::lock_guard lock(mutex_);
        index_.clear();
        order_.clear();
    }

private:
    static constexpr size_t kCapacity = 1024;
    std::mutex mutex_;
    std::list<std::pair<QByteArray, std::shared_ptr<const TextBlock>>> order_;
    std::unordered_map<QByteArray, decltype(order_)::iterator> index_;
};

} // namespace

void TextBlock::clearCache()
{
    FitCache::instance().clear();
}

std::shared_ptr<const TextBlock> TextBlock::fit(const std::vector<StyledRun>& runs, const TextFitting& fitting,
                                                const ProposedSize& proposal)
{
    const QByteArray key = FitCache::keyOf(runs, fitting, proposal);
    if (auto cached = FitCache::instance().find(key)) return cached;
    auto block = fitUncached(runs, fitting, proposal);
    FitCache::instance().insert(key, block);
    return block;
}

std::shared_ptr<const TextBlock> TextBlock::fitUncached(const std::vector<StyledRun>& inputRuns,
                                                        const TextFitting& fitting, const ProposedSize& proposal)
{
    std::vector<StyledRun> runs = inputRuns;
    if (runs.empty()) runs.push_back(StyledRun{});
    Content content;
    for (size_t r = 0; r < runs.size(); ++r) {
        QString t = runs[r].text;
        t.replace(QLatin1Char('\n'), QChar::LineSeparator);
        content.text += t;
        content.runOf.insert(content.runOf.end(), size_t(t.size()), int(r));
    }

    const int lineLimit = fitting.lineLimit ? std::max(1, *fitting.lineLimit) : INT_MAX;
    const std::optional<double> width =
        proposal.width && std::isfinite(*proposal.width) ? std::optional(std::max(0.0, *proposal.width)) : std::nullopt;
    const std::optional<double> height = proposal.height && std::isfinite(*proposal.height)
        ? std::optional(std::max(0.0, *proposal.height))
        : std::nullopt;
    const bool singleLine = lineLimit == 1;
    const int chars = std::max(1, int(content.text.size()));
    const StyledRun& lead = runs.front();

    auto block = std::shared_ptr<TextBlock>(new TextBlock());
    block->runs_ = runs;
    auto finish = [&](Shaped s, const Content& c, double scale, double tighten, bool truncated) {
        // Place each line by the multiline alignment inside the block's width.
        for (int i = 0; i < s.layout->lineCount(); ++i) {
            QTextLine line = s.layout->lineAt(i);
            if (line.y() < -1) continue;
            double dx = 0;
            const double lineWidth = line.naturalTextWidth();
            if (fitting.alignment == TextAlignment::center)
                dx = (s.width * s.unit - lineWidth) / 2;
            else if (fitting.alignment == TextAlignment::trailing)
                dx = s.width * s.unit - lineWidth;
            line.setPosition(QPointF(dx, line.y()));
        }
        block->layout_ = s.layout;
        block->unit_ = s.unit;
        block->text_ = c.text;
        block->text_.replace(QChar::LineSeparator, QLatin1Char('\n'));
        block->size_ = QSizeF(s.width, s.height);
        block->scale_ = scale;
        block->tightening_ = tighten;
        block->truncated_ = truncated;
        block->lineCount_ = s.lines;
        return block;
    };

    if (!width) {
        Shaped s = shape(content, runs, 1, 0, std::nullopt, lineLimit, height, fitting.lineSpacing);
        return finish(s, content, 1, 0, false);
    }

    if (*width <= 1e-3) {
        // Nothing of the text fits: one empty line at the smallest size (the minimum a stack
        // measures to find how flexible the text is).
        const double minimum =
            std::clamp(std::isnan(fitting.minimumScaleFactor) ? 1.0 : fitting.minimumScaleFactor, 0.01, 1.0);
        Shaped s = shape(Content{QString(), {}}, runs, minimum, 0, std::nullopt, 1, std::nullopt);
        s.width = 0;
        return finish(s, Content{}, minimum, 0, !content.text.isEmpty());
    }

    auto layoutAt = [&](double scale, double tighten) {
        return shape(content, runs, scale, tighten, singleLine ? std::nullopt : width, lineLimit, height,
                     fitting.lineSpacing);
    };
    auto fits = [&](const Shaped& s) { return !s.overflow && s.width <= *width + kEpsilon; };
    // The layout at `scale` that fits, tightening a single line first when allowed.
    struct Attempt {
        std::optional<Shaped> shaped;
        double tighten = 0;
    };
    auto attempt = [&](double scale) -> Attempt {
        Shaped s = layoutAt(scale, 0);
        if (fits(s)) return {s, 0};
        if (singleLine && fitting.allowsTightening && !s.overflow) {
            const double most = kMaxTighteningEm * pointSize(lead, 1);
            const double need = (s.width - *width) / (chars * scale);
            if (need <= most + kEpsilon) {
                for (double t : {need, most}) {
                    Shaped tight = layoutAt(scale, t);
                    if (fits(tight)) return {tight, t};
                }
            }
        }
        return {};
    };

    const Attempt natural = attempt(1);
    if (natural.shaped) return finish(*natural.shaped, content, 1, natural.tighten, false);

    const double minimum =
        std::clamp(std::isnan(fitting.minimumScaleFactor) ? 1.0 : fitting.minimumScaleFactor, 0.01, 1.0);
    if (minimum < 1) {
        Attempt best = attempt(minimum);
        if (best.shaped) {
            double lo = minimum, hi = 1;
            if (singleLine) {
                // Widths grow linearly with size: start from the estimate and search a narrow bracket.
                const double full = layoutAt(1, 0).width -
                    (fitting.allowsTightening ? chars * kMaxTighteningEm * pointSize(lead, 1) : 0);
                const double estimate = std::clamp(full > 0 ? *width / full : minimum, lo, hi);
                for (double probe : {estimate * 1.01, estimate, estimate * 0.99}) {
                    probe = std::clamp(probe, lo, hi);
                    Attempt a = attempt(probe);
                    if (a.shaped) {
                        lo = probe;
                        best = a;
                        break;
                    }
                    hi = probe;
                }
            }
            for (int i = 0; i < (singleLine ? 8 : 14); ++i) {
                const double mid = (lo + hi) / 2;
                Attempt a = attempt(mid);
                if (a.shaped) {
                    lo = mid;
                    best = a;
                } else {
                    hi = mid;
                }
            }
            return finish(*best.shaped, content, lo, best.tighten, false);
        }
    }

    // Still too long at the smallest size: cut it.
    const double tighten = singleLine && fitting.allowsTightening ? kMaxTighteningEm * pointSize(lead, 1) : 0;
    const Shaped wrapped = layoutAt(minimum, tighten);
    Content cut;
    if (singleLine) {
        const QTextLine first = wrapped.layout->lineAt(0);
        cut = truncateLine(content.mid(0, first.textStart() + first.textLength()), runs, minimum, tighten, *width,
                           fitting.truncationMode);
    } else {
        const QTextLine last = wrapped.layout->lineAt(std::max(0, wrapped.lines - 1));
        cut = content.mid(0, last.textStart());
        Content rest = content.mid(last.textStart());
        for (int i = 0; i < int(rest.text.size()); ++i)
            if (rest.text[i] == QChar::LineSeparator) {
                rest = rest.mid(0, i);
                break;
            }
        cut.append(truncateLine(rest, runs, minimum, tighten, *width, TruncationMode::tail));
    }
    Shaped s =
        shape(cut, runs, minimum, tighten, singleLine ? std::nullopt : width, lineLimit, height, fitting.lineSpacing);
    return finish(s, cut, minimum, tighten, true);
}

double TextBlock::lastBaseline() const
{
    if (!layout_ || lineCount_ <= 0) return size_.height();
    const QTextLine line = layout_->lineAt(lineCount_ - 1);
    return (line.y() + line.ascent()) / unit_;
}

void TextBlock::draw(QPainter& painter, QPointF origin) const
{
    if (!layout_) return;
    // Glyph runs come shaped at the reference size: scale their positions back and draw the glyphs
    // from a raw font at the true fractional size.
    painter.save();
    painter.setPen(Qt::NoPen);
    const double k = unit_;
    for (const QTextLayout::FormatRange& range : layout_->formats()) {
        const QList<QGlyphRun> glyphRuns = layout_->glyphRuns(range.start, range.length);
        painter.setPen(range.format.foreground().color());
        for (QGlyphRun run : glyphRuns) {
            QRawFont font = run.rawFont();
            font.setPixelSize(font.pixelSize() / k);
            QList<QPointF> positions = run.positions();
            for (QPointF& p : positions) p /= k;
            run.setRawFont(font);
            run.setPositions(positions);
            painter.drawGlyphRun(origin, run);
        }
    }
    painter.restore();
}

} // namespace borealith::view

#pragma once

// Internal: a text fitted to a proposal — wrapped, shrunk, tightened or truncated — and shaped
// for drawing. 1 point is 1 pixel (see Font::toQFont).

#include "view/Environment.h"
#include "view/Geometry.h"

#include <QColor>
#include <QString>
#include <QTextLayout>

#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;

namespace borealith::view {

// One run of a concatenated text with its resolved style.
struct StyledRun {
    QString text;
    Font font;
    QColor colour;
    double tracking = 0;
    bool monospacedDigit = false;
};

struct TextFitting {
    std::optional<int> lineLimit;
    double minimumScaleFactor = 1;
    bool allowsTightening = false;
    TruncationMode truncationMode = TruncationMode::tail;
    TextAlignment alignment = TextAlignment::leading;
    double lineSpacing = 0; // points between lines
};

// Tightening may pull letters closer by at most this fraction of the point size per character.
inline constexpr double kMaxTighteningEm = 0.05;

class TextBlock {
public:
    // Fits `runs` to `proposal`: as they are when they fit; else tighter letter spacing (when
    // allowed, up to kMaxTighteningEm); else a smaller size, down to the minimum scale factor;
    // else truncated with an ellipsis at that size.
    static std::shared_ptr<const TextBlock> fit(const std::vector<StyledRun>& runs, const TextFitting& fitting,
                                                const ProposedSize& proposal);

    // Forgets every cached fit (benchmarks measure cold layouts with it).
    static void clearCache();

    QSizeF size() const { return size_; }
    double scale() const { return scale_; } // applied size factor (1 = as specified)
    double tightening() const { return tightening_; } // points removed after each character
    bool truncated() const { return truncated_; }
    int lineCount() const { return lineCount_; }
    const QString& displayText() const { return text_; }
    // Distance from the block's top to the baseline of its last line (the height when empty).
    double lastBaseline() const;
    const std::vector<StyledRun>& runs() const { return runs_; }

    // Draws the lines with the block's top-left corner at `origin`.
    void draw(QPainter& painter, QPointF origin) const;

private:
    TextBlock() = default;
    static std::shared_ptr<const TextBlock> fitUncached(const std::vector<StyledRun>& runs, const TextFitting& fitting,
                                                        const ProposedSize& proposal);
    std::vector<StyledRun> runs_;
    QString text_;
    std::shared_ptr<QTextLayout> layout_; // shaped at the reference size: unit_ pixels per point
    double unit_ = 1;
    QSizeF size_;
    double scale_ = 1, tightening_ = 0;
    bool truncated_ = false;
    int lineCount_ = 0;
};

} // namespace borealith::view

/*
 * Paints a page in page units (millimetres) onto one bitmap shared by the steps, with each painter
 * scaled so that the geometry's rectangles can be used unchanged. begin() allocates the bitmap and
 * sets the scale, so it must succeed before drawSlot() and drawFooter() have any effect; both
 * return at once on a null bitmap. drawSlot() paints the image or empty frame first and the amber
 * texts after it. The footer itself is a free function that works from its arguments alone, so it
 * can paint with any painter scaled to page units.
 */
#include "contactsheet/ContactSheetPageDrawing.h"

#include "composition/ColorHex.h"
#include "contactsheet/ContactSheetTextPainter.h"
#include "platform/memory/LargeImage.h"

#include <QColorSpace>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace borealith::contactsheet {

using composition::colorFromHex;
using namespace ContactSheetRenderer;

namespace {

constexpr double kPerforationRadius = 0.35;
constexpr double kSlotRadius = 0.45;
constexpr double kFrameNumberSize = 1.45;
constexpr double kEdgeTextSize = 1.4;
// Images more than this much larger than their place on the page are shrunk with area
// averaging first: the painter's bilinear filter alone would alias.
constexpr double kPrescaleThreshold = 1.3;

void beginPainter(QPainter& painter, QImage& page, double scale)
{
    painter.begin(&page);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    painter.scale(scale, scale);
}

QPainterPath roundedRect(const QRectF& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// The image at about the pixel size it covers, never enlarged, without alpha.
QImage prescaled(const QImage& image, QSizeF pixels)
{
    QImage result = image;
    // Both sides must exceed the threshold, or the image is left to the painter. For a target of
    // 540 × 360 pixels the limits are 702 and 468, so 1200 × 800 is shrunk and 700 × 467 is not.
    if (image.width() > kPrescaleThreshold * pixels.width() && image.height() > kPrescaleThreshold * pixels.height())
        result = image.scaled(QSize(int(std::ceil(pixels.width())), int(std::ceil(pixels.height()))),
                              Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (result.format() != QImage::Format_RGB32) result = result.convertToFormat(QImage::Format_RGB32);
    return result;
}

// Fills `area` (page units) with the image placed over `rect` (page units, before `turn`),
// turned by `turn` about the page origin. A texture fill keeps the rounded corners antialiased,
// which a clip would not.
void fillWithImage(QPainter& painter, double scale, const QImage& image, const QRectF& rect, const QTransform& turn,
                   const QPainterPath& area)
{
    const QImage pixels = prescaled(image, rect.size() * scale);
    QBrush brush(pixels);
    // Applied from left to right: scale to the size of `rect`, move to its corner, then turn.
    // Dividing by the actual pixel size absorbs the rounding up in prescaled(). A 540-pixel image
    // over a width of 36 gets 36 / 540 = 1/15 unit per pixel, which a painter scale of 15 turns
    // back into one pixel.
    brush.setTransform(QTransform::fromScale(rect.width() / pixels.width(), rect.height() / pixels.height()) *
                       QTransform::fromTranslate(rect.left(), rect.top()) * turn);
    // A texture brush tiles, so any part of `area` beyond the turned `rect` would show the image
    // repeated. Keep the area within the image, as fit mode does by narrowing it.
    painter.fillPath(area, brush);
}

// Landscape and square images fill the slot. Portrait images are either shown whole over the
// empty-frame colour or laid on their side to fill it. The rounded outline bounds the paint in
// each case.
void drawFrameImage(QPainter& painter, double scale, const QImage& image, const QRectF& slot,
                    ContactSheetPortraitMode mode)
{
    const QPainterPath frame = roundedRect(slot, kSlotRadius);
    const QSizeF size = image.size();
    if (image.width() >= image.height()) {
        fillWithImage(painter, scale, image, aspectFillRect(size, slot), {}, frame);
    } else if (mode == ContactSheetPortraitMode::fit) {
        painter.fillPath(frame, ContactSheetPalette::emptyFrame());
        // Uses the full slot height and lets the width follow the image's proportions: 2000 × 3000
        // in a 36 × 24 slot becomes 24 × 2000 / 3000 = 16 wide, with 10 of empty frame on either
        // side.
        const double width = slot.height() * size.width() / size.height();
        const QRectF rect(slot.center().x() - width / 2, slot.top(), width, slot.height());
        QPainterPath area;
        area.addRect(rect);
        fillWithImage(painter, scale, image, rect, {}, area.intersected(frame));
    } else {
        // Lying on its side: drawn upright into a 24 × 36 box, turned a quarter turn back.
        const QTransform turn =
            QTransform().rotate(-90) * QTransform::fromTranslate(slot.center().x(), slot.center().y());
        // The slot with its sides swapped, centred on the origin, so that turning about the origin
        // and then moving to the slot's centre lands it exactly on the slot. A 36 × 24 slot gives
        // a box from (-12, -18) to (12, 18).
        const QRectF upright(-slot.height() / 2, -slot.width() / 2, slot.height(), slot.width());
        fillWithImage(painter, scale, image, aspectFillRect(size, upright), turn, frame);
    }
}

// A line's width at `size`, scaled down to fit `maximum` (the title and the logo text).
double fittedSize(const ContactSheetTextPainter& text, const QString& line, PageTextStyle style, double maximum)
{
    const double width = text.width(line, style);
    return width > maximum ? style.size * maximum / width : style.size;
}

} // namespace

// Any paper other than black gets the white page with dark text. The film colours below are the
// same on both.
ContactSheetPalette ContactSheetPalette::of(ContactSheetPaper paper)
{
    if (paper == ContactSheetPaper::black)
        return {colorFromHex(QStringLiteral("#0B0B0B")), colorFromHex(QStringLiteral("#F2F2F2")),
                colorFromHex(QStringLiteral("#B4B4B4"))};
    return {colorFromHex(QStringLiteral("#FFFFFF")), colorFromHex(QStringLiteral("#111111")),
            colorFromHex(QStringLiteral("#4A4A4A"))};
}

QColor ContactSheetPalette::filmBase()
{
    return colorFromHex(QStringLiteral("#1A1A1A"));
}
QColor ContactSheetPalette::perforation()
{
    return colorFromHex(QStringLiteral("#F7F7F5"));
}
QColor ContactSheetPalette::emptyFrame()
{
    return colorFromHex(QStringLiteral("#2A2A2A"));
}
QColor ContactSheetPalette::amber()
{
    return colorFromHex(QStringLiteral("#F2B636"));
}

// The geometry reads m_content because `content` has already been moved from. This relies on
// m_content being declared before m_geometry.
ContactSheetPageDrawing::ContactSheetPageDrawing(ContactSheetPageContent content)
    : m_content(std::move(content)),
      m_geometry(effectiveFramesPerStrip(m_content.configuration.framesPerStrip))
{
    // Rounds up to whole strips: 13 frames at 6 to a strip give (13 + 5) / 6 = 3. At least one
    // strip is kept, so a page without frames still shows film, and frames beyond the page's last
    // strip get no slot.
    const qint64 strips = (frameCount() + m_geometry.framesPerStrip - 1) / m_geometry.framesPerStrip;
    m_strips = int(std::clamp<qint64>(strips, 1, stripsPerPage(m_geometry.framesPerStrip)));
}

bool ContactSheetPageDrawing::begin()
{
    const QSize pixels = pagePixelSize(m_content.longEdge);
    m_page = platform::allocateLargeImage(pixels, QImage::Format_RGB32);
    if (m_page.isNull()) return false;
    m_page.setColorSpace(QColorSpace::SRgb);
    // Taken from the width and used for both axes. Image and text sizes in the later steps depend
    // on it too.
    m_scale = pixels.width() / m_geometry.pageWidth;

    QPainter painter;
    beginPainter(painter, m_page, m_scale);
    painter.fillRect(QRectF(0, 0, m_geometry.pageWidth, m_geometry.pageHeight),
                     ContactSheetPalette::of(m_content.configuration.paper).page);
    // The film of all strips is painted here because drawSlot() adds only the frame and its texts
    // on top and never repaints the base.
    for (int row = 0; row < m_strips; ++row) {
        painter.fillRect(m_geometry.strip(row), ContactSheetPalette::filmBase());
        QPainterPath holes;
        for (const QRectF& hole : perforations(row, m_geometry.framesPerStrip))
            holes.addRoundedRect(hole, kPerforationRadius, kPerforationRadius);
        painter.fillPath(holes, ContactSheetPalette::perforation());
    }
    return true;
}

void ContactSheetPageDrawing::drawSlot(int slot, const std::optional<QImage>& image)
{
    if (m_page.isNull() || slot < 0 || slot >= slotCount()) return;
    const ContactSheetConfiguration& configuration = m_content.configuration;
    // Slots are numbered strip by strip: at 6 to a strip, slot 8 is row 1, column 2, both counted
    // from 0.
    const int row = slot / m_geometry.framesPerStrip;
    const QRectF rect = m_geometry.slot(row, slot % m_geometry.framesPerStrip);

    QPainter painter;
    beginPainter(painter, m_page, m_scale);
    // A used slot whose image is missing or null looks the same as an unused one, and an image
    // passed for an unused slot is ignored.
    if (slot < frameCount() && image && !image->isNull())
        drawFrameImage(painter, m_scale, *image, rect, configuration.portraitMode);
    else
        painter.fillPath(roundedRect(rect, kSlotRadius), ContactSheetPalette::emptyFrame());

    const ContactSheetTextPainter text(painter, m_scale);
    if (configuration.showsFrameNumbers) {
        const PageTextStyle style{ContactSheetFonts::frameNumber(), kFrameNumberSize, ContactSheetPalette::amber(), 0};
        // Half a cap height below the band's centre, which centres the digits vertically on the
        // band.
        const double baseline = m_geometry.bottomEdgeBand(row).center().y() + text.capHeight(style) / 2;
        // Numbers run on from page to page, unused slots included: if the page's frames begin at
        // index 36, slot 0 prints 37.
        text.draw(QString::number(sheetIndex(slot) + 1), style, QPointF(rect.left() + 0.6, baseline));
    }
    // Every other slot, counted over the page and not per strip. With 5 to a strip, row 0 prints
    // at columns 0, 2 and 4, and row 1 at columns 1 and 3.
    if (slot % 2 == 0 && !m_content.text.edge.isEmpty()) {
        const PageTextStyle style{ContactSheetFonts::edge(configuration.edgeFont), kEdgeTextSize,
                                  ContactSheetPalette::amber(), 0.06 * kEdgeTextSize};
        const double baseline = m_geometry.topEdgeBand(row).center().y() + text.capHeight(style) / 2;
        text.draw(m_content.text.edge.toUpper(), style, QPointF(rect.center().x() + 0.1 * rect.width(), baseline));
    }
}

void ContactSheetPageDrawing::drawFooter()
{
    if (m_page.isNull()) return;
    QPainter painter;
    beginPainter(painter, m_page, m_scale);
    // The qualified name is needed: inside the class, plain drawFooter would find this member,
    // which hides the free function.
    ContactSheetRenderer::drawFooter(painter, m_scale, m_geometry.framesPerStrip, m_content.configuration,
                                     m_content.text, m_content.logo);
}

void ContactSheetRenderer::drawFooter(QPainter& painter, double scale, int framesPerStrip,
                                      const ContactSheetConfiguration& configuration, const ContactSheetText& text,
                                      const std::optional<QImage>& logo)
{
    const PageGeometry geometry(framesPerStrip);
    const QRectF footer = geometry.footer();
    const double height = geometry.footerHeight;
    const ContactSheetPalette palette = ContactSheetPalette::of(configuration.paper);
    const ContactSheetTextPainter lines(painter, scale);
    double baseline = footer.bottom();
    // Captures `baseline` by reference, so each line lands at its current height. The steps below
    // must raise it only after drawing.
    auto drawRightAligned = [&](const QString& line, const PageTextStyle& style) {
        lines.draw(line, style, QPointF(footer.right() - lines.width(line, style), baseline));
    };

    // An absent line takes no room, and those above it move down. At a footer height of 20, an
    // info line raises the baseline by 4 and a subtitle by 4.8, which puts the title 8.8 above the
    // bottom.
    if (!text.info.isEmpty()) {
        drawRightAligned(text.info,
                         {ContactSheetFonts::footer(configuration.textFont, false), 0.105 * height, palette.info, 0});
        baseline -= 0.2 * height;
    }
    if (!text.subtitle.isEmpty()) {
        const double size = 0.15 * height;
        drawRightAligned(text.subtitle,
                         {ContactSheetFonts::footer(configuration.textFont, false), size, palette.title, 0.04 * size});
        baseline -= 0.24 * height;
    }
    if (!text.title.isEmpty()) {
        PageTextStyle style{ContactSheetFonts::footer(configuration.textFont, true), 0.27 * height, palette.title, 0};
        // A long title shrinks to 0.62 of the strip width instead of wrapping. With the logo's
        // limit of 0.24, the two take at most 0.86 of that width.
        style.size = fittedSize(lines, text.title, style, 0.62 * geometry.stripWidth);
        drawRightAligned(text.title, style);
    }

    const double logoWidthLimit = 0.24 * geometry.stripWidth;
    if (configuration.logoStyle == ContactSheetLogoStyle::none) return;
    // When the maker logo is missing or null, control falls through to the logo text below.
    if (configuration.logoStyle == ContactSheetLogoStyle::makerLogo && logo && !logo->isNull()) {
        const double aspect = logo->width() / std::max(double(logo->height()), 1.0);
        double logoHeight = 0.22 * height;
        double logoWidth = logoHeight * aspect;
        // The width limit wins over the chosen height, and the proportions stay. With a limit of
        // 50, a 5:1 logo 12 high would be 60 wide, so it becomes 50 × 10.
        if (logoWidth > logoWidthLimit) {
            logoWidth = logoWidthLimit;
            logoHeight = logoWidth / aspect;
        }
        const QRectF rect(footer.left(), footer.bottom() - logoHeight, logoWidth, logoHeight);
        const QSizeF pixels = rect.size() * scale;
        // Comparing widths is enough because `rect` has the logo's own proportions. The minimum of
        // one pixel matters for a very flat logo, whose height could round to 0 and make the
        // scaled image null. Unlike prescaled(), this keeps alpha, so the paper shows through.
        const QImage drawn = logo->width() > kPrescaleThreshold * pixels.width()
            ? logo->scaled(pixels.toSize().expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            : *logo;
        painter.drawImage(rect, drawn);
        return;
    }
    if (text.logo.isEmpty()) return;
    PageTextStyle style{ContactSheetFonts::footer(configuration.textFont, true), 0.26 * height, palette.title, 0};
    style.size = fittedSize(lines, text.logo, style, logoWidthLimit);
    // Sits on the footer's bottom edge, the baseline that the lowest right-hand line uses as well.
    lines.draw(text.logo, style, footer.bottomLeft());
}

} // namespace borealith::contactsheet

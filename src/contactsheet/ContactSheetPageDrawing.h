#pragma once

// The drawing of one contact-sheet page into an 8-bit sRGB bitmap, step by step: the paper and
// the film strips with their perforations, then each frame slot (image or empty frame, frame
// number, edge printing), then the footer. The geometry is worked out by ContactSheetGeometry;
// this only paints. Each step opens its own painter, so steps may run on different threads one
// after another (never two at once).

#include "contactsheet/ContactSheetConfiguration.h"
#include "contactsheet/ContactSheetGeometry.h"
#include "contactsheet/ContactSheetText.h"

#include <QColor>
#include <QImage>

#include <optional>

class QPainter;

namespace borealith::contactsheet {

// The colours of a page.
struct ContactSheetPalette {
    QColor page;
    QColor title; // title, subtitle and logo text
    QColor info;
    static ContactSheetPalette of(ContactSheetPaper paper);

    static QColor filmBase();
    static QColor perforation();
    static QColor emptyFrame();
    static QColor amber(); // frame numbers and edge printing
};

// What one page shows.
struct ContactSheetPageContent {
    ContactSheetRenderer::FrameRange frames;
    ContactSheetConfiguration configuration;
    ContactSheetText text;
    std::optional<QImage> logo;
    qint64 longEdge = 4500;
};

class ContactSheetPageDrawing {
public:
    explicit ContactSheetPageDrawing(ContactSheetPageContent content);

    // Makes the bitmap and draws the paper and the strips; false when no bitmap can be made.
    bool begin();
    // Slots to fill: every slot of the strips drawn, used or not.
    int slotCount() const { return m_strips * m_geometry.framesPerStrip; }
    qint64 frameCount() const { return m_content.frames.count(); }
    qint64 sheetIndex(int slot) const { return m_content.frames.begin + slot; }
    // One slot, with the frame image of a used slot or none (an empty dark frame).
    void drawSlot(int slot, const std::optional<QImage>& image);
    void drawFooter();
    // The finished page (null when begin() failed).
    QImage page() const { return m_page; }

private:
    ContactSheetPageContent m_content;
    ContactSheetRenderer::PageGeometry m_geometry;
    int m_strips = 1;
    double m_scale = 1; // pixels per millimetre
    QImage m_page;
};

namespace ContactSheetRenderer {

// The footer in its rectangle: info line, subtitle and title stacked upward from the bottom,
// right-aligned, and the maker logo or logo text at the lower left. `painter` draws in page
// units at `scale` pixels to a unit.
void drawFooter(QPainter& painter, double scale, int framesPerStrip, const ContactSheetConfiguration& configuration,
                const ContactSheetText& text, const std::optional<QImage>& logo);

} // namespace ContactSheetRenderer

} // namespace borealith::contactsheet

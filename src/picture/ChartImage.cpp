/*
 * Draws the chart and the listing on one image and can draw them again from a record of what is
 * shown. Both views share that record and the image, and each remembers what it last drew.
 * Whatever replaces the pixels behind their backs must therefore call forgetShown.
 */
#include "picture/ChartImage.h"

#include "platform/ImageView.h"

void ChartImage::drawSortFlowchart(int activeBlock, int itemCount) {
    m_chart.drawChart(activeBlock, itemCount);
    m_listing.draw(itemCount, 5);
}

void ChartImage::empty() {
    // The brush is white and the pen black here: every routine that draws on
    // the image leaves them so.
    const QSize size = m_image.logicalSize();
    m_image.canvas().rectangle(0, 0, size.width(), size.height());
    m_record.noteEmptied();
    forgetShown();
}

void ChartImage::redraw() {
    if (m_record.isBlank()) {
        return;
    }
    // A copy, because empty() writes to the record, which both views hold too, while the drawing
    // below still reads the old state.
    const PictureRecord drawn = m_record;
    forgetShown();
    Canvas& canvas = m_image.canvas();
    // White pen on white brush wipes the image without leaving a frame.
    canvas.setPenColor(Qt::white);
    canvas.rectangle(0, 0, m_image.logicalSize().width(), m_image.logicalSize().height());
    canvas.setPenColor(Qt::black);
    if (drawn.emptied()) {
        empty();
    }
    m_chart.drawRecordedBlocks(drawn);
    if (const auto listing = drawn.listing()) {
        m_listing.draw(listing->itemCount, listing->activeLine);
    }
}

void ChartImage::redrawForItemCount(int itemCount) {
    m_record.changeItemCount(itemCount);
    redraw();
}

void ChartImage::setFault(ProgramFault fault) {
    if (fault == m_chart.fault() && fault == m_listing.fault()) {
        return;
    }
    m_chart.setFault(fault);
    m_listing.setFault(fault);
    redraw();
}

void ChartImage::forgetShown() {
    m_chart.forgetShown();
    m_listing.forgetShown();
}

std::optional<Canvas::Snapshot> ChartImage::snapshot() {
    if (!m_image.hasSurface()) {
        return std::nullopt;
    }
    return m_image.canvas().snapshot();
}

void ChartImage::restore(const std::optional<Canvas::Snapshot>& shown) {
    forgetShown();
    if (shown) {
        m_image.canvas().restore(*shown);
    } else {
        // No snapshot means the image had no surface, so the surface is dropped, not painted
        // white.
        m_image.discardSurface();
    }
}

#pragma once

#include "flowchart/ChartView.h"
#include "flowchart/PictureRecord.h"
#include "listing/ListingView.h"
#include "platform/Canvas.h"

#include <QSize>

#include <optional>

class ImageView;

// The picture's image (Image1): the chart and the listing drawn on it, and
// the record of what it shows, from which a language switch draws it again.
class ChartImage {
  public:
    explicit ChartImage(ImageView& image)
        : m_image(image), m_chart(image, m_record), m_listing(image, m_record) {}

    // The image's size in logical pixels, the chart on its left, the listing
    // on its right.
    static constexpr QSize size{560, 572};

    // The surface it draws on, for what stands over the chart.
    ImageView& surface() const { return m_image; }
    ChartView& chart() { return m_chart; }
    ListingView& listing() { return m_listing; }

    // The chart with the active block highlighted, and under it the listing
    // with its first statement marked.
    void drawSortFlowchart(int activeBlock, int itemCount);
    // The image becomes white with a black frame, the listing gone with the
    // chart.
    void empty();
    // The picture drawn again from its record on a blank image, so that no
    // pixel of a longer text in the other language is left beside a shorter
    // one.
    void redraw();
    // The picture drawn again as it stands, for another n: the loop block's
    // range and the listing's loop line say the new n.
    void redrawForItemCount(int itemCount);
    // The chart and the listing show the right program or one with a planted
    // fault, drawn again at once where the image shows them.
    void setFault(ProgramFault fault);
    // The chart and the listing are drawn whole the next time they are drawn,
    // and only where they change after that: the one call for anything that
    // wants the picture drawn afresh once, such as a jump to another state.
    void forgetShown();

    // What the image shows; none while it has never been drawn on.
    std::optional<Canvas::Snapshot> snapshot();
    void restore(const std::optional<Canvas::Snapshot>& shown);

  private:
    ImageView& m_image;
    PictureRecord m_record;
    ChartView m_chart;
    ListingView m_listing;
};

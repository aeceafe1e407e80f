#pragma once

#include "model/OneBased.h"

#include <QString>

class ImageView;
class PictureRecord;

// The procedure's listing on the picture's image, for the n it is given,
// with one line marked. Every drawing is noted in the image's record.
class ListingView {
  public:
    ListingView(ImageView& image, PictureRecord& record) : m_image(image), m_record(record) {}

    // activeLine 0 marks no line.
    void draw(int itemCount, int activeLine);
    // The lines as last drawn.
    const OneBased<QString, 50>& lines() const { return m_lines; }

  private:
    ImageView& m_image;
    PictureRecord& m_record;
    OneBased<QString, 50> m_lines;
};

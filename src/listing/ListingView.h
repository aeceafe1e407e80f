#pragma once

#include "model/OneBased.h"
#include "model/ProgramFault.h"

#include <QString>

#include <optional>

class Canvas;
class ImageView;
class PictureRecord;

// The procedure's listing on the picture's image, for the n it is given,
// with one line marked. Every drawing is noted in the image's record.
//
// The view knows what the image shows of the listing: where it shows the
// listing for the same n, moving the mark draws only the line that loses it
// and the line that gains it, each covering its own cell as the whole
// listing would. Any other listing is drawn whole.
class ListingView {
  public:
    ListingView(ImageView& image, PictureRecord& record) : m_image(image), m_record(record) {}

    // activeLine 0 marks no line.
    void draw(int itemCount, int activeLine);
    // The program the listing shows from the next drawing on.
    void setFault(ProgramFault fault);
    ProgramFault fault() const { return m_fault; }
    // The image no longer shows what this view drew last (it was drawn on by
    // others, or put back as it stood before): the next listing is drawn
    // whole.
    void forgetShown() { m_shown.reset(); }
    // The lines as last drawn.
    const OneBased<QString, 50>& lines() const { return m_lines; }

  private:
    struct Shown {
        int itemCount = 0;
        int activeLine = 0;
    };

    enum class Mark { None, Marked };

    void drawWhole(Canvas& canvas, int itemCount, int activeLine);
    void moveMark(Canvas& canvas, int fromLine, int toLine);
    void drawLine(Canvas& canvas, int line, Mark mark);

    ImageView& m_image;
    PictureRecord& m_record;
    OneBased<QString, 50> m_lines;
    std::optional<Shown> m_shown;
    ProgramFault m_fault = ProgramFault::None;
};

#pragma once

#include "platform/Canvas.h"

#include <QString>

#include <array>
#include <optional>

class TForm1;

// How the window stood when a walkthrough started, or before its first step
// when it is stepped without its start button: stepping back over the first
// step returns there. Only what the walkthroughs change is kept.
struct WalkthroughStart {
    // What Image1 showed; none while it has never been drawn on.
    std::optional<Canvas::Snapshot> image;
    // Cells 1 to 10 and the held-value cell 11, and the caption over it.
    std::array<bool, 11> cellVisible{};
    bool heldCaptionVisible = false;
    int heldCellTop = 0;
    QString loopIndexText;
    int loopIndexCursor = 0;
    QString notes;
    bool swapChecked = false;

    static WalkthroughStart capture(TForm1& form);
    void restoreImage(TForm1& form) const;
    void restoreLoopIndexField(TForm1& form) const;
    bool cellWasVisible(int k) const { return cellVisible.at(static_cast<std::size_t>(k - 1)); }
};

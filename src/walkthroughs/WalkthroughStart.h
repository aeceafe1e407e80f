#pragma once

#include "picture/LoopIndexField.h"
#include "platform/Canvas.h"

#include <QString>

#include <array>
#include <optional>

struct Stage;

// How the picture stood when a walkthrough started, or before its first step
// when it is stepped without its start button: stepping back over the first
// step returns there. Only what the walkthroughs change is kept.
struct WalkthroughStart {
    // What the image showed; none while it has never been drawn on.
    std::optional<Canvas::Snapshot> image;
    // Cells 1 to 10 and the held-value cell 11, and the caption over it.
    std::array<bool, 11> cellVisible{};
    bool heldCaptionVisible = false;
    int heldCellTop = 0;
    LoopIndexField::Shown loopIndex;
    QString notes;
    bool swapChecked = false;

    static WalkthroughStart capture(const Stage& stage);
    void restoreImage(const Stage& stage) const;
    void restoreLoopIndexField(const Stage& stage) const;
    // Cells 1 to 10 shown and hidden as they were.
    void restoreValueColumn(const Stage& stage) const;
    bool cellWasVisible(int k) const { return cellVisible.at(static_cast<std::size_t>(k - 1)); }
};

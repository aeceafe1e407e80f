#pragma once

class BlockHelp;
class ChartImage;
class LoopIndexField;
class NotesPanel;
class PictureZoom;
class QCheckBox;
class QLabel;
class QSlider;
class QWidget;
class SpeedControl;
class TransferArrows;
class ValueCells;

// The parts of the picture that a walkthrough or a mode shows its steps on,
// and nothing else: they never see the window that composes them.
struct Stage {
    QWidget& picture;
    ChartImage& image;
    ValueCells& cells;
    TransferArrows& arrows;
    LoopIndexField& loopIndex;
    NotesPanel& notes;
    BlockHelp& blockHelp;
    // n, which a run holds at its own count while it is in progress.
    QSlider& itemCount;
    SpeedControl& speed;
    QCheckBox& swapBox;
    // The captions over the held-value cell and over the swap box.
    QLabel& heldCaption;
    QLabel& swapCaption;
    // The zoom the picture is shown at, and where its controls stand in the
    // picture's own pixels.
    PictureZoom& zoom;
};

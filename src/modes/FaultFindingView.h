#pragma once

// What "Najdi chybu" shows around the picture, drawn by the window's part of
// the mode: the menu entries, the score in the status bar and the window that
// explains a fault once it is found or shown. The mode says when any of it
// may have changed; the view reads the rest from the mode.
class FaultFindingView {
  public:
    virtual ~FaultFindingView() = default;

    // On or off, a new fault, an answer or a reveal.
    virtual void showState() = 0;
    // The faulty block was found or shown: what the fault does is told.
    virtual void explain() = 0;
    // A new fault, or leaving, takes the last fault's explanation away.
    virtual void closeExplanation() = 0;
    // Every text in the language now in force.
    virtual void retranslate() = 0;
};

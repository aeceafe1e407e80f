#pragma once

// The three walkthroughs of the algorithm, each started by its own button and
// stepped by its own timer and "Krok dál" button.
enum class Walkthrough { Construction, Listing, Run };

// What happened to a walkthrough: its start button was used (or it was
// started again from its beginning), one step was taken by its timer or its
// "Krok dál", one step was taken back, or it was moved along its steps to
// any step at once.
enum class WalkthroughEvent { Started, Stepped, SteppedBack, Moved };

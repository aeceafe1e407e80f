#pragma once

// How long the listing walkthrough keeps a line of the listing marked, in ms:
// the declarations and the call that fills the array get time to be read.
// 0 for a number outside the listing's 20 lines.
int listingLineDwell(int line);

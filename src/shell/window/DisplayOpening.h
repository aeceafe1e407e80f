#pragma once

#include <QString>

// While the application opens its display. Qt ends the program when no
// platform plugin can open one, after telling the message handler why, in
// lines of its own and an abort. Meanwhile Qt's messages are held back: if
// Qt gives up, the program writes the one line it was given instead and ends
// with the exit code it was given; once the display is open, the messages held
// back go on to the handler as they would have.
class DisplayOpening {
  public:
    DisplayOpening(QString noDisplayLine, int exitCode);
    ~DisplayOpening();
    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;
};

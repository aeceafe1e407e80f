#pragma once

#include "export/PictureExport.h"
#include "model/ProgramFault.h"

#include <QImage>
#include <QString>

#include <optional>

// The finished flowchart beside its listing, for worksheets: the image
// surface as it stands after the construction and the listing walkthrough
// have run (the whole chart, no block highlighted, no line marked), drawn
// afresh at a scale. It is drawn on an image of its own, off screen, so it
// needs no display and leaves any shown window alone.
namespace ChartExport {

inline constexpr int minimumScale = 1;
inline constexpr int maximumScale = 8;
inline constexpr int defaultScale = 4;

// The n the chart is written for from the command line: the slider's start.
inline constexpr int startItemCount = 7;

// itemCount is n, which the listing's loop line shows; a planted fault
// changes its block and line.
QImage render(double scale, int itemCount = startItemCount,
              ProgramFault fault = ProgramFault::None);
// Writes the picture in the format its file name's suffix names, of the
// right program or of one with a planted fault.
std::optional<PictureExport::WriteFailure> write(const QString& path, int scale,
                                                 ProgramFault fault = ProgramFault::None);
// A scale typed on the command line: a whole number from 1 to 8.
std::optional<int> parseScale(const QString& text);

} // namespace ChartExport

#pragma once

// The scores in per cent that the results keep for each activity, rounded
// to the nearest whole per cent.
namespace ResultScores {

// The practice: right answers of the questions asked; 0 when none was asked.
int practice(int right, int asked);
// Najdi chybu: 100 less 25 for each wrong block before the fault, never
// below 0.
int findFault(int wrongBlocks);
// An exercise: the pieces right at the first check of all its pieces.
int exercise(int rightAtFirstCheck, int pieces);
// A prediction: right or wrong.
int prediction(bool right);

} // namespace ResultScores

#include "app/TForm1.h"

void TForm1::ClearArrowStrip() {}
void TForm1::DrawRightArrow(int, int, bool) {}
void TForm1::DrawLeftArrow(int, int, bool) {}
void TForm1::DrawDownArrow(int, int, bool) {}
void TForm1::EraseDownArrow(int, int, bool) {}
void TForm1::Timer4Timer() {}
void TForm1::Timer7Timer() {}
void TForm1::Timer8Timer() {}

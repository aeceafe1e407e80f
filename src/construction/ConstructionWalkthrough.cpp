#include "app/TForm1.h"

void TForm1::Button1Click() {}
void TForm1::Timer2Timer() {}
void TForm1::Button6Click() {}

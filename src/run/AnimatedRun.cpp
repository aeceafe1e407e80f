#include "app/TForm1.h"

void TForm1::Button3Click() {}
void TForm1::Timer3Timer() {}
void TForm1::Button4Click() {}

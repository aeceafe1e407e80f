#include "app/TForm1.h"

void TForm1::Button2Click() {}
void TForm1::Timer6Timer() {}
void TForm1::Button5Click() {}

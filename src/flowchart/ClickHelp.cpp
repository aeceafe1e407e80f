#include "app/TForm1.h"

void TForm1::FillBlockTexts() {}
void TForm1::Image1MouseDown(Qt::MouseButton, int, int) {}
void TForm1::Image1MouseMove(int, int) {}

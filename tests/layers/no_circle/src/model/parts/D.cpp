#include "model/parts/D.h"

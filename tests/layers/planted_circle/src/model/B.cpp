#include "model/B.h"
#include "model/parts/C.h"

#include "model/A.h"
#include "model/C.h"

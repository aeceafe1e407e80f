#include "model/A.h"

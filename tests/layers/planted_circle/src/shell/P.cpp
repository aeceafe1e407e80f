#include "shell/P.h"
#include "shell/Q.h"

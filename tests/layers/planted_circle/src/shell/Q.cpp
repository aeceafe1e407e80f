#include "shell/Q.h"
#include "shell/P.h"

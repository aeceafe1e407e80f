/*
 * Sits between A.h and C.h; including A.h here would close a circle.
 */
#pragma once

#include "model/C.h"

class B {};

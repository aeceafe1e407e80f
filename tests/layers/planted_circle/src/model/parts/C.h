/*
 * Closes the circle A, B, C by including A.h from the subfolder.
 */
#pragma once

#include "model/A.h"

class C {};

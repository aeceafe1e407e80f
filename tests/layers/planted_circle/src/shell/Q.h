/*
 * Depends on model/A.h, while its circle with P runs through Q.cpp and P.cpp.
 */
#pragma once

#include "model/A.h"

class Q {};

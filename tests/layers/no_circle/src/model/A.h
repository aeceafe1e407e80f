/*
 * Reaches C.h directly and again through B.h, two paths without a circle.
 */
#pragma once

#include "model/B.h"
#include "model/C.h"

class A {};

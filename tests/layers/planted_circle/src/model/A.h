/*
 * Starts a circle that closes through B.cpp and parts/C.h, back to here.
 */
#pragma once

#include "model/B.h"
#include "model/Leaf.h"

class A {};

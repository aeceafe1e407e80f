/*
 * Includes nothing itself; the circle continues from B.cpp, which includes parts/C.h.
 */
#pragma once

class B {};

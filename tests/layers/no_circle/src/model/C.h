/*
 * Passes the chain down into parts/D.h, which includes nothing back.
 */
#pragma once

#include "model/parts/D.h"

class C {};

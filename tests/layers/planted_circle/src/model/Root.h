/*
 * Leads into the circle through A.h, but nothing in the circle leads back.
 */
#pragma once

#include "model/A.h"

class Root {};

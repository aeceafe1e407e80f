/*
 * Included by A.h but includes nothing, so it lies on no circle.
 */
#pragma once

class Leaf {};

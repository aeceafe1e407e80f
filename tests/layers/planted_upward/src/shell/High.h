/*
 * An empty class, included by the model header Low.h.
 */
#pragma once

class High {};

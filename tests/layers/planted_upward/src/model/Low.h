/*
 * An empty class whose header, in model, includes one from shell.
 */
#pragma once

#include "shell/High.h"

class Low {};

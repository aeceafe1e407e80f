/*
 * Includes nothing; P and Q depend on each other only through their .cpp files.
 */
#pragma once

class P {};

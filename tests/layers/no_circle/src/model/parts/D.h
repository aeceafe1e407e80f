/*
 * Ends the include chain: with no includes, it cannot lead back up.
 */
#pragma once

class D {};

/*
 * Square-law step lengths: speed 0 gives 22050 and 4410 ms.
 */
#include "model/RunTiming.h"

int normalRunInterval(int speed) {
    return 50 * (21 - speed) * (21 - speed);
}

int shortRunInterval(int speed) {
    return 10 * (21 - speed) * (21 - speed);
}

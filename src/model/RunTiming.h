#pragma once

// The animated run's step lengths for a speed slider position s (0 slowest,
// 20 fastest): the normal 50 (21 - s)^2 ms and the short 10 (21 - s)^2 ms.
int normalRunInterval(int speed);
int shortRunInterval(int speed);

#pragma once

// Every number of the game is one floating-point type: the handheld build keeps the
// console's 32-bit float, the desktop build a double.
#ifdef ORBELQUIST_HANDHELD
using Number = float;
#else
using Number = double;
#endif

// int(v): truncation toward zero, as every conversion of a Number to an integer.
// Values outside the int range saturate to INT_MIN or INT_MAX, and NaN gives INT_MIN,
// so that an index made of them fails the bounds check instead of being undefined.
int to_int(Number v);

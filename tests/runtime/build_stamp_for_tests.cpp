#include "runtime/device_info.h"

// The runtime asks the game for its build stamp; the runtime's own tests stand in for
// the game with a stamp they can recognise.
TextString make_build_stamp() { return TextString("Jan  2 2003-04:05:06"); }

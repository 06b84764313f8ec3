#include "runtime/device_info.h"

// The build's date and time as the compiler saw them: "Mmm dd yyyy-hh:mm:ss", the day
// blank-padded, 20 characters. Every build of a program compiles this file again for it,
// so they are the time the program was built.
TextString make_build_stamp() {
  return concat_string_cstr(concat_string_cstr(string_from_cstr(__DATE__), "-"), __TIME__);
}

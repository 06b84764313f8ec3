#pragma once
#include "runtime/text_string.h"

// Device information by key: "DEVICE" gives the device's name in the handheld build
// ("WIZ", the console it was made for) and an empty string in the desktop build,
// "COMPILED" the game's build stamp; any other key gives an empty string.
TextString query_device_info(const char* key);

// Defined by the game: the one place where the runtime calls into it.
TextString make_build_stamp();

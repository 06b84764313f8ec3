/*
 * Answers device-information keys by exact match; any other key, or DEVICE in the desktop build,
 * gives empty text.
 */
#include "runtime/device_info.h"
#include <string_view>
#include "runtime/device.h"

TextString query_device_info(const char* key) {
  const std::string_view asked = key;
  if (asked == "COMPILED") return make_build_stamp();
#ifdef ORBELQUIST_HANDHELD
  if (asked == "DEVICE") return TextString(device::name());
#endif
  return TextString();
}

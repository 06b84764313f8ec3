#include "runtime/device_info.h"
#include <string_view>

TextString query_device_info(const char* key) {
  const std::string_view asked = key;
  if (asked == "COMPILED") return make_build_stamp();
#ifdef ORBELQUIST_HANDHELD
  // The console the handheld build was made for.
  if (asked == "DEVICE") return TextString("WIZ");
#endif
  return TextString();
}

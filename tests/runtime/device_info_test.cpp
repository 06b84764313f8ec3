#include <gtest/gtest.h>
#include "runtime/device_info.h"

namespace {

TEST(QueryDeviceInfo, AnswersEachKeyForThisBuild) {
  struct Case {
    const char* key;
    const char* expected;
  };
#ifdef ORBELQUIST_HANDHELD
  const char* device = "WIZ";
#else
  const char* device = "";
#endif
  const Case cases[] = {
      {"DEVICE", device},
      {"COMPILED", "Jan  2 2003-04:05:06"},  // the stand-in stamp of these tests
      {"device", ""},
      {"DEVICES", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(query_device_info(c.key).text, c.expected) << c.key;
}

}  // namespace

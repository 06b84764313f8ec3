#include <gtest/gtest.h>
#include "runtime/device_info.h"
#include "tests/runtime/runtime_fixture.h"

namespace {

using QueryDeviceInfo = RuntimeTest;

// The device names itself; only the handheld build passes the name on.
TEST_F(QueryDeviceInfo, AnswersEachKeyForThisBuild) {
  headless::state().name = "GP2X";
  struct Case {
    const char* key;
    const char* expected;
  };
#ifdef ORBELQUIST_HANDHELD
  const char* device = "GP2X";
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

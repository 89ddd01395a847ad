// The version of the library: the macros of the header and the query agree.
#include <TavoCalcAPI/TavoCalcAPI.h>
#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Version, QueryAndMacrosGiveTheSameVersion) {
  const std::string joined = std::to_string(TAVOCALCAPI_VERSION_MAJOR) + "." +
                             std::to_string(TAVOCALCAPI_VERSION_MINOR) + "." +
                             std::to_string(TAVOCALCAPI_VERSION_PATCH);
  EXPECT_EQ(joined, TAVOCALCAPI_VERSION_STRING);
  EXPECT_EQ(std::string(TavoGetVersion()), TAVOCALCAPI_VERSION_STRING);
  EXPECT_EQ(TAVOCALCAPI_VERSION,
            TAVOCALCAPI_VERSION_MAJOR * 10000 + TAVOCALCAPI_VERSION_MINOR * 100 + TAVOCALCAPI_VERSION_PATCH);
}

}  // namespace

// Setting aside what the uninstrumented libraries do must leave a race in our own code reported, at its line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

namespace kovra {
namespace {

#ifdef __SANITIZE_THREAD__
constexpr bool threadsAreSanitised = true;
#else
constexpr bool threadsAreSanitised = false;
#endif

int tally = 0;

// The line that the report must name.
constexpr int countingLine = __LINE__ + 2;
void count() {
    ++tally;
}

// No lock orders the two counts.
void countOnTwoThreads() {
    std::thread other(count);
    count();
    other.join();
}

TEST(ThreadSanitizer, ReportsARaceOfOursAtItsLine) {
    if (!threadsAreSanitised) GTEST_SKIP() << "a build without the thread sanitizer";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string where = "ThreadSanitizerTest.cpp:" + std::to_string(countingLine);
    EXPECT_EXIT((countOnTwoThreads(), std::exit(0)), testing::ExitedWithCode(66),
                testing::AllOf(testing::HasSubstr("ThreadSanitizer: data race"), testing::HasSubstr(where)));
}

} // namespace
} // namespace kovra

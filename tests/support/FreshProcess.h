// For the few cases that need what the game remembers for the whole process, such as the host's answers,
// to be fresh: the checks run in a process of their own, which fails if any of them did.
#pragma once

#include <cstdlib>
#include <gtest/gtest.h>

#define EXPECT_IN_FRESH_PROCESS(checks)                                                                      \
    GTEST_FLAG_SET(death_test_style, "threadsafe");                                                          \
    EXPECT_EXIT((checks(), std::_Exit(HasFailure())), testing::ExitedWithCode(0), "")

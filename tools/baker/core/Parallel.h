// Spreads work over the machine's cores. Calls may nest: they share one allowance of threads.
#pragma once

#include <cstddef>
#include <functional>

namespace kovra::baker {

void setThreadCount(int count);

// Calls work(0) to work(count - 1) and waits for them. Rethrows the failure with the lowest index.
void parallelFor(size_t count, const std::function<void(size_t)>& work);

} // namespace kovra::baker

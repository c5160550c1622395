// The process's own memory, as the system sees it.
#pragma once

namespace kovra {

// Hands back to the system the pages that the allocator holds free. What is given back has to be faulted in
// again when it is next used, so this belongs where a frame or two may be slow unseen, as behind a cover.
void returnFreeMemory();

} // namespace kovra

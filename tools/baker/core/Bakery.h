// Brings the assets folder up to date with the art folder. A ledger inside the assets folder remembers each
// job's fingerprint and files, by content and relative path only, so the folder may be copied or moved.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace kovra::baker {

struct BakeOptions {
    std::string art;
    std::string assets;
    // When not empty, only sources whose names begin with one of these are looked at.
    std::vector<std::string> only;
    bool force = false;
};

struct BakeReport {
    int baked = 0;
    int unchanged = 0;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

// A mistake in one source does not keep the others from being baked.
BakeReport bake(const BakeOptions& options, std::ostream& progress);

} // namespace kovra::baker

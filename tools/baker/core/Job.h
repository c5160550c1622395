// What the bakery asks of each kind of source. A planner reads one source and cheaply lists its jobs; a job
// runs only when its fingerprint has changed. Both run on any thread and report a mistake by throwing.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kovra::baker {

// A line of a source; the file is named from the art folder.
struct Place {
    std::string file;
    int line = 0;
};

class SourceError : public std::runtime_error {
public:
    SourceError(const Place& place, const std::string& reason)
        : std::runtime_error(fmt::format("art/{}:{}: {}", place.file, place.line, reason)) {}
};

// The art folder. Names are relative to it.
class Sources {
public:
    explicit Sources(std::string folder) : folder_(std::move(folder)) {}

    std::vector<std::string> list() const;
    bool has(const std::string& name) const;
    std::string read(const std::string& name) const;

private:
    std::string folder_;
};

// Collects what one job makes. Paths are relative to the assets folder. Safe to share between threads.
class Output {
public:
    void write(const std::string& path, std::string bytes);
    // Notes a file that the output refers to, so that the bakery can warn when no source makes it.
    void need(const std::string& path);

    const std::map<std::string, std::string>& files() const { return files_; }
    const std::set<std::string>& needs() const { return needs_; }

private:
    std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::set<std::string> needs_;
};

struct Job {
    // Tells the jobs of one source apart; may be empty when there is only one.
    std::string name;
    // Any text that changes whenever the output would. Include a version, to be raised with the code.
    std::string fingerprint;
    std::function<void(Output&)> bake;
};

using Planner = std::vector<Job> (*)(const Sources& sources, const std::string& source);

// The planner for a source, or null for a file that is only read by other sources.
Planner plannerFor(const std::string& source);

} // namespace kovra::baker

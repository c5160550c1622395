/*
 * Bakes the art sources whose output is out of date, and keeps a ledger beside the assets to tell
 * which those are. A run reads the old ledger, plans the chosen sources in parallel, bakes the
 * pending jobs in parallel, settles who makes which file and writes the new ledger. The old
 * records stay as they were read, while the new ones, the pending jobs and the report are filled
 * by several threads under one mutex. Files that no new record claims are deleted, so records of
 * unchosen and failed sources have to be carried over first.
 */
#include "baker/core/Bakery.h"

#include "baker/core/Files.h"
#include "baker/core/Job.h"
#include "baker/core/Parallel.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <utility>

namespace kovra::baker {

namespace {

constexpr const char* kLedgerName = ".ledger";

struct Record {
    std::string source;
    std::string stamp;
    std::vector<std::string> files;
    std::vector<std::string> needs;
};

// By source and job name.
using Ledger = std::map<std::string, Record>;

std::string stampOf(const std::string& fingerprint) {
    // The size makes it less likely that two contents share a stamp. Another standard library may
    // hash differently, which then leads to a new bake.
    return fmt::format("{:x}-{}", std::hash<std::string>{}(fingerprint), fingerprint.size());
}

// Each line is a letter that says what it holds, a space and the value.
Ledger readLedger(const std::string& path) {
    Ledger ledger;
    std::istringstream lines(isFile(path) ? readFile(path) : "");
    // Points into the map, whose elements stay where they are as others are added.
    Record* record = nullptr;
    for (std::string line; std::getline(lines, line) && line.size() >= 2;) {
        const std::string value = line.substr(2);
        if (line[0] == 'J') record = &ledger[value];
        // A ledger that does not begin with a J line is given up and counts as empty, so
        // everything chosen is baked anew.
        if (!record) break;
        if (line[0] == 'S') record->source = value;
        if (line[0] == 'H') record->stamp = value;
        if (line[0] == 'F') record->files.push_back(value);
        if (line[0] == 'N') record->needs.push_back(value);
    }
    return ledger;
}

void writeLedger(const std::string& path, const Ledger& ledger) {
    std::string text;
    for (const auto& [key, record] : ledger) {
        // The J line has to come first, as the reader adds the lines after it to the record that
        // it opens.
        text += fmt::format("J {}\nS {}\nH {}\n", key, record.source, record.stamp);
        for (const auto& file : record.files) text += "F " + file + "\n";
        for (const auto& need : record.needs) text += "N " + need + "\n";
    }
    writeFile(path, text);
}

class Bakery {
public:
    // Reading the ledger needs the asset path, so the options have to be declared, and thereby
    // set, before the old records.
    Bakery(const BakeOptions& options, std::ostream& progress)
        : options_(options), progress_(progress), sources_(options.art),
          before_(readLedger(assetPath(kLedgerName))) {}

    BakeReport run() {
        std::vector<std::string> names = sources_.list();
        std::erase_if(names, [this](const auto& name) { return !isChosen(name) || !plannerFor(name); });
        // Without this a run for some sources would take the files of all others for abandoned and
        // delete them.
        for (const auto& [key, record] : before_)
            if (!isChosen(record.source)) after_[key] = record;

        parallelFor(names.size(), [&](size_t i) { plan(names[i]); });
        // Planning threads finish in any order; sorting makes the order of the jobs the same each
        // time. From here on the list keeps its size, which the progress line reads without
        // further care.
        std::ranges::sort(pending_, {}, &Pending::key);
        parallelFor(pending_.size(), [this](size_t i) { runJob(pending_[i]); });
        // Has to come before the ledger is written, because it may change stamps.
        settle();
        writeLedger(assetPath(kLedgerName), after_);
        std::ranges::sort(report_.errors);
        return report_;
    }

private:
    struct Pending {
        std::string key;
        Record record;
        std::function<void(Output&)> bake;
    };

    std::string assetPath(const std::string& file) const { return options_.assets + "/" + file; }

    bool isChosen(const std::string& source) const {
        return options_.only.empty() || std::ranges::any_of(options_.only, [&](const auto& start) {
                   return source.starts_with(start);
               });
    }

    bool isFresh(const std::string& key, const std::string& stamp) const {
        const auto old = before_.find(key);
        // The stamp alone is not enough: a file that was deleted from the assets makes its job run
        // again.
        return !options_.force && old != before_.end() && old->second.stamp == stamp &&
               std::ranges::all_of(old->second.files, [this](const auto& f) { return isFile(assetPath(f)); });
    }

    // A source that fails keeps the files of its last good bake.
    void attempt(const std::string& source, const std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception& error) {
            const bool placed = dynamic_cast<const SourceError*>(&error) != nullptr;
            // The work may have held this mutex when it threw, but its guard is released before
            // the handler runs, so locking here does not block.
            const std::lock_guard lock(mutex_);
            report_.errors.push_back(placed ? error.what() : fmt::format("art/{}: {}", source, error.what()));
            // Adds nothing over jobs of this source that already have a new record, and one that
            // finishes later overwrites the old record put here. The old stamp comes along, so
            // changed content is still out of date on the next run.
            for (const auto& [key, record] : before_)
                if (record.source == source) after_.try_emplace(key, record);
        }
    }

    void plan(const std::string& source) {
        attempt(source, [&] {
            for (Job& job : plannerFor(source)(sources_, source)) {
                // A source with one nameless job is known by its own name; further names follow
                // after a space.
                const std::string key = job.name.empty() ? source : source + " " + job.name;
                const std::string stamp = stampOf(job.fingerprint);
                const bool fresh = isFresh(key, stamp);
                const std::lock_guard lock(mutex_);
                if (fresh) {
                    after_[key] = before_.at(key);
                    ++report_.unchanged;
                } else {
                    pending_.push_back({key, {source, stamp}, std::move(job.bake)});
                }
            }
        });
    }

    void runJob(Pending& job) {
        attempt(job.record.source, [&] {
            const auto start = std::chrono::steady_clock::now();
            Output output;
            // Takes the function out of the job, so that all it captured is freed after this bake
            // and not at the end of the run.
            std::exchange(job.bake, nullptr)(output);
            // Files are written after the bake has returned, so one that throws partway leaves the
            // old files untouched.
            for (const auto& [file, bytes] : output.files()) {
                writeFile(assetPath(file), bytes);
                job.record.files.push_back(file);
            }
            job.record.needs.assign(output.needs().begin(), output.needs().end());
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

            const std::lock_guard lock(mutex_);
            after_[job.key] = job.record;
            progress_ << fmt::format("[{}/{}] {} ({} files, {:.1f} s)\n", ++report_.baked, pending_.size(),
                                     job.key, job.record.files.size(), took.count())
                      << std::flush;
        });
    }

    // Finds files with two makers or none, and removes those that are no longer made.
    void settle() {
        std::map<std::string, Record*> makers;
        for (auto& [key, record] : after_) {
            for (const auto& file : record.files) {
                // The first record in key order counts as the maker. A stamp from stampOf contains
                // a dash, so the word set below matches none and both jobs are out of date next
                // time.
                const auto [maker, isNew] = makers.try_emplace(file, &record);
                if (isNew) continue;
                // Either may have written last, so both are baked again next time.
                record.stamp = maker->second->stamp = "disputed";
                // A clash between two unchosen sources is marked in the ledger but not reported in
                // this run.
                if (isChosen(record.source) || isChosen(maker->second->source))
                    report_.errors.push_back(fmt::format("art/{}: \"{}\" is also made by art/{}",
                                                         record.source, file, maker->second->source));
            }
        }
        // A file that moved from one job to another still has a maker and stays. One that is
        // already gone from the disk is no error for remove.
        for (const auto& [key, record] : before_)
            for (const auto& file : record.files)
                if (!makers.contains(file)) std::filesystem::remove(assetPath(file));
        // Looks through the makers of all records, so a need may be met by a source that was not
        // chosen this time.
        for (const auto& [key, record] : after_)
            for (const auto& need : record.needs)
                if (isChosen(record.source) && !makers.contains(need))
                    report_.warnings.push_back(
                        fmt::format("art/{}: nothing makes \"{}\"", record.source, need));
    }

    const BakeOptions& options_;
    std::ostream& progress_;
    const Sources sources_;
    // Constant after construction, so the planning threads read it without the lock.
    const Ledger before_;
    std::mutex mutex_;
    Ledger after_;
    std::vector<Pending> pending_;
    BakeReport report_;
};

} // namespace

BakeReport bake(const BakeOptions& options, std::ostream& progress) {
    return Bakery(options, progress).run();
}

} // namespace kovra::baker

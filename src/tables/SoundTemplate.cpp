/*
 * Expands the written sound groups into the rows that ConfigDataTemplate builds the sound table
 * from. makeRows gives each row a "group:name" key, its paths, the duration for the language and
 * its exclusion ids. applyExceptions then overwrites single columns of rows it finds by key, so it
 * has to run after the rows are complete.
 */
#include "tables/SoundTemplate.h"

#include "tables/SoundRows.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace kovra {
namespace {

using Rows = std::vector<SoundTemplate>;

// {"sip", 2} collects ":sound/sip_1.mp3:sound/sip_2.mp3", and the substr drops the leading colon.
// With 0 takes the name goes out without folder or extension.
std::string pathsOf(const sound_rows::Files& files) {
    if (files.takes == 0) return files.name;
    if (files.takes == 1) return fmt::format("sound/{}.mp3", files.name);
    std::string paths;
    for (int take = 1; take <= files.takes; ++take)
        paths += fmt::format(":sound/{}_{}.mp3", files.name, take);
    return paths.substr(1);
}

// In group "Common", "button,P006:0027" becomes "Common:button,P006:0027". The word `itself` is
// compared by its text and replaced by the row's own name, which then gets the prefix like any
// other.
std::string exclusionOf(const sound_rows::Row& row, const std::string& group) {
    std::istringstream entries(std::string_view(row.exclusion) == sound_rows::itself ? row.name
                                                                                     : row.exclusion);
    std::string ids;
    for (std::string entry; std::getline(entries, entry, ',');) {
        const bool inOwnGroup = !entry.empty() && entry.find(':') == std::string::npos;
        ids += (ids.empty() ? "" : ",") + (inOwnGroup ? group + ":" + entry : entry);
    }
    return ids;
}

// The columns that only a few rows use.
void applyExceptions(Rows& rows, bool chinese) {
    // Each id must be the key of a row already built, since the result of the search is
    // dereferenced at once.
    const auto row = [&](const char* id) -> SoundTemplate& {
        return *std::ranges::find(rows, id, &SoundTemplate::key);
    };
    for (const char* id :
         {"Common:ocean", "Common:beach", "P006:0027", "P011:0001", "P011:0004", "P012:0001", "P012:0004"}) {
        row(id).loop = true;
    }
    row("P004:0013").delay = 1.5f;
    for (const char* id : {"P007:0004", "P007:0005", "P012:0003"}) row(id).delay = 0.3f;
    if (chinese) {
        row("P005:0022_otherprincess").mode = "";
    } else {
        row("P011:0003").delay = 0.3f;
        row("Common:cute").files = pathsOf("c");
        row("P003:0008").files = pathsOf("Bling_success");
    }
}

Rows makeRows(const std::string& language) {
    const bool chinese = language == ConfigLanguageSetting::chineseName;
    Rows rows;
    for (const sound_rows::Group& group : sound_rows::groups()) {
        for (const sound_rows::Row& row : group.rows) {
            rows.push_back({
                .key = fmt::format("{}:{}", group.name, row.name),
                .files = pathsOf(row.files),
                .mode = SoundTemplate::noRepetitionMode,
                .duration = chinese ? row.duration.chinese : row.duration.other,
                .exclusion = exclusionOf(row, group.name),
                .volume = 1,
            });
        }
    }
    applyExceptions(rows, chinese);
    rows.push_back({":"});
    return rows;
}

} // namespace

void SoundTemplate::InitData() {
    ConfigDataTemplate<SoundTemplate>::build(makeRows);
}

} // namespace kovra

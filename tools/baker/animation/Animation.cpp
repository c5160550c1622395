/*
 * Turns the TOML definitions of a file and its includes into finished animations. Loading first
 * gathers all definitions in one flat list, and building starts after that, so a definition may
 * name one that comes later or from another file. Building recurses through the names a definition
 * refers to, settles the length, lays the definition's own tracks over its base and fills the gaps
 * with borrowed ones. A set of the definitions being built keeps that recursion from running in
 * circles.
 */
#include "baker/animation/Animation.h"

#include "baker/animation/Keys.h"
#include "baker/core/Description.h"

#include <list>

namespace kovra::baker {

namespace {

const std::set<std::string> kSettings = {"length", "like", "with", "sequence", "partial", "only", "events"};
constexpr double kTolerance = 1e-3;

// Leaves the length of the target alone; the caller sets it.
void appendAll(Animation& to, const Animation& from, double start, double stretch = 1) {
    for (const auto& [name, track] : from.tracks) append(to.tracks[name], track, start, stretch);
    for (Event event : from.events) {
        event.time = start + event.time * stretch;
        to.events.push_back(event);
    }
}

// So many times over that it fills the length exactly.
Animation filling(const Animation& animation, double length, int repeats) {
    Animation result = animation;
    result.tracks.clear();
    result.events.clear();
    result.length = length;
    // Filling 5 seconds twice with an animation of 2 starts it at 0 and 2.5, each time stretched
    // by 5 / 2 / 2 = 1.25. One without a length cannot be stretched and keeps its times.
    for (int i = 0; i < repeats; ++i)
        appendAll(result, animation, length * i / repeats,
                  animation.length > 0 ? length / repeats / animation.length : 1);
    return result;
}

double lastTime(const Animation& animation) {
    double time = 0;
    // Relies on every track having a key, which parseTrack sees to by throwing for an empty one.
    for (const auto& [name, track] : animation.tracks) time = std::max(time, track.keys.back().time);
    for (const Event& event : animation.events) time = std::max(time, event.time);
    return time;
}

class Reader {
public:
    explicit Reader(const Sources& sources) : sources_(sources) {}

    Animations read(const std::string& file) {
        load(file, false);
        // Of several definitions with one name only the last is listed; the earlier ones can still
        // be reached by the one that replaces them.
        for (const Definition& definition : definitions_)
            if (!definition.name.starts_with('_') && find(definition.name) == &definition)
                result_.list.push_back(build(definition));
        return std::move(result_);
    }

private:
    struct Definition {
        std::string name;
        const toml::table* table;
        bool shared;
    };

    void load(const std::string& file, bool shared) {
        // Marked before it is read, so files that include each other come to an end and a file
        // included twice is loaded once.
        if (!loaded_.insert(file).second) return;
        const std::string text = sources_.read(file);
        result_.text += text;
        // The definitions point into these tables, so they live in a list, where adding another
        // file does not move them.
        const toml::table& root = files_.emplace_back(parseDescription(text, file));
        for (const auto& [key, node] : entriesOf(root)) {
            if (key == "include") {
                for (const std::string& included : textsOf(*node)) load(included, true);
            } else if (key == "free") {
                std::ranges::copy(textsOf(*node), std::back_inserter(result_.free));
            } else if (key == "animations") {
                for (const auto& [name, table] : entriesOf(*node)) {
                    if (!table->is_table())
                        throw SourceError(placeOf(*table), "write [animations." + name + "]");
                    definitions_.push_back({name, table->as_table(), shared});
                }
            } else {
                throw SourceError(placeOf(*node), key + " means nothing; animations are [animations.NAME]");
            }
        }
    }

    // The last of that name; an animation that names itself gets the one that it replaces.
    const Definition* find(const std::string& name) const {
        // If a borrows from b and b from a, the inner search for a skips the one being built, so
        // it ends in an error or an earlier a instead of endless recursion.
        for (auto it = definitions_.rbegin(); it != definitions_.rend(); ++it)
            if (it->name == name && !building_.contains(&*it)) return &*it;
        return nullptr;
    }

    std::vector<Animation> buildNamed(const toml::table& table, const char* setting) {
        std::vector<Animation> animations;
        if (const toml::node* names = table.get(setting)) {
            for (const std::string& name : textsOf(*names)) {
                const Definition* definition = find(name);
                if (!definition) throw SourceError(placeOf(*names), "there is no animation " + name);
                animations.push_back(build(*definition));
            }
        }
        return animations;
    }

    // Runs twice for each build: with length 0 to learn the last stated time, where keys without
    // times all land on 0, and again once the length is known.
    static Animation ownKeys(const Definition& definition, double length) {
        Animation own;
        for (const auto& [target, node] : entriesOf(*definition.table)) {
            if (target == "events" && !node->is_table())
                own.events = parseEvents(textOf(*node), placeOf(*node));
            if (!node->is_table() && kSettings.contains(target)) continue;
            if (!node->is_table())
                throw SourceError(placeOf(*node),
                                  target + " is no setting; a track is written name.move = \"...\"");
            for (const auto& [property, keys] : entriesOf(*node)) {
                Track& track = own.tracks[{target, property}];
                track = parseTrack(property, textOf(*keys), length, placeOf(*keys));
                track.shared = definition.shared;
            }
        }
        return own;
    }

    Animation base(const toml::table& table) {
        // Only the first of these serves as the base. After a base of length 1, steps of 2 and 3
        // start at 1 and 3 and the whole lasts 6.
        const auto likes = buildNamed(table, "like");
        Animation animation = likes.empty() ? Animation{} : likes.front();
        for (const Animation& step : buildNamed(table, "sequence")) {
            appendAll(animation, step, animation.length);
            animation.length += step.length;
        }
        return animation;
    }

    Animation build(const Definition& definition) {
        // Entered before the names are resolved, so that the definition's own name leads to the
        // one it replaces.
        building_.insert(&definition);
        const toml::table& table = *definition.table;
        Animation animation = base(table);
        const auto borrowed = buildNamed(table, "with");
        building_.erase(&definition);

        // The longer of the base and the last own time counts, and borrowed lengths matter only if
        // both are 0. A stated length overrides all this and stretches the base: with a base of 2
        // and a stated 4 its times double, while an own key at 3 stays at 3.
        double length = std::max(animation.length, lastTime(ownKeys(definition, 0)));
        if (length == 0)
            for (const Animation& other : borrowed) length = std::max(length, other.length);
        if (const toml::node* stated = table.get("length")) {
            length = numberOf(*stated);
            animation = filling(animation, length, 1);
        }
        animation.name = definition.name;
        animation.place = placeOf(table);
        animation.length = length;

        const Animation own = ownKeys(definition, length);
        for (const auto& [name, track] : own.tracks) {
            // A single key stands at 0 and can do without a length.
            if (length == 0 && track.keys.size() > 1) throw SourceError(track.place, "this needs a length");
            if (track.keys.back().time > length + kTolerance)
                throw SourceError(track.place, "a key comes after the animation's length");
            // Replaces the whole track of the base; their keys are not mixed.
            animation.tracks[name] = track;
        }
        if (table.contains("events")) animation.events = own.events;
        for (const Animation& other : borrowed) {
            // Rounded to whole repeats so that the last one ends with the animation: 2 into 5 goes
            // 2.5 times, which becomes 3 repeats of 5/3 each.
            const int repeats = other.length > 0 ? std::max(1, int(std::round(length / other.length))) : 1;
            Animation filled = filling(other, length, repeats);
            // A merge leaves names that are already there, so own and base tracks win over
            // borrowed ones, and an earlier loan over a later one. Events have no such rule and
            // are all added.
            animation.tracks.merge(filled.tracks);
            std::ranges::copy(filled.events, std::back_inserter(animation.events));
        }
        std::ranges::stable_sort(animation.events, {}, &Event::time);
        animation.partial = table["partial"].value_or(animation.partial);
        if (const toml::node* only = table.get("only")) animation.only = textsOf(*only);
        return animation;
    }

    const Sources& sources_;
    std::set<std::string> loaded_;
    std::list<toml::table> files_;
    std::vector<Definition> definitions_;
    // Holds addresses of elements of the vector above, which is why nothing may be added there
    // once building has begun.
    std::set<const Definition*> building_;
    Animations result_;
};

} // namespace

Animations readAnimations(const Sources& sources, const std::string& file) {
    return sources.has(file) ? Reader(sources).read(file) : Animations{};
}

} // namespace kovra::baker

/*
 * Runs one line as a command on the player and answers with a JSON object. runCommand() opens and
 * closes the object, perform() picks the command by its first word, reads its arguments and acts.
 * A Stuck thrown on the way becomes the "error" of the answer, with "ok" false. State and nodes
 * add fields of their own, while the other commands answer with "ok" alone when they succeed.
 */
#include "drive/Commands.h"

#include "drive/Player.h"
#include "engine/base/Log.h"
#include "engine/files/UserDefaults.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sstream>

namespace kovra {

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// Reads a line from left to right. Each call uses up what it takes, so the calls have to follow
// the order of the words.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    template <class T>
    T next(const char* what) {
        T value;
        // Throws for a word that is missing as well as for one that isn't of the type: "tap 10"
        // ends with "expected Y".
        if (!(words_ >> value)) throw Stuck(std::string("expected ") + what);
        return value;
    }

    Vec2 point() {
        const auto x = next<float>("X");
        return {x, next<float>("Y")};
    }

    // Only a finger left out means finger 0; a word that is no number still throws.
    int finger() { return (words_ >> std::ws).eof() ? 0 : next<int>("FINGER"); }

    std::string rest(const char* what) {
        std::string text;
        // Takes the whole rest of the line, so a file's name may contain spaces.
        if (!std::getline(words_ >> std::ws, text)) throw Stuck(std::string("expected ") + what);
        return text;
    }

private:
    std::istringstream words_;
};

void writeText(Writer& out, const char* key, const std::string& text) {
    out.Key(key);
    out.String(text.data(), text.size());
}

void writeNumber(Writer& out, double number) {
    // Rapidjson writes no number for infinity or NaN, which would leave the key without a value
    // and spoil the answer.
    std::isfinite(number) ? out.Double(number) : out.Null();
}

void writeStore(Writer& out) {
    out.Key("store");
    out.StartObject();
    for (const auto& [key, value] : UserDefaults::instance().values()) {
        out.Key(key.c_str());
        switch (value.type()) {
        case Value::Type::Bool: out.Bool(value.asBool()); break;
        case Value::Type::Int: out.Int(value.asInt()); break;
        case Value::Type::Double: writeNumber(out, value.asFloat()); break;
        // Any other type goes out as its text.
        default: out.String(value.asString().c_str());
        }
    }
    out.EndObject();
}

void writeState(const Player& player, Writer& out) {
    out.Key("scene");
    // The same number that "open" takes.
    out.Int(static_cast<int>(player.gameNumber()));
    out.Key("loading");
    out.Bool(player.isChangingScene());
    out.Key("stars");
    out.Int(player.stars());
    writeStore(out);
    out.Key("missing");
    out.StartArray();
    for (const std::string& entry : missingSoFar()) out.String(entry.c_str());
    out.EndArray();
}

void writeNodes(const Player& player, Writer& out) {
    out.Key("nodes");
    out.StartArray();
    for (Node* node : player.nodes()) {
        out.StartObject();
        writeText(out, "name", Player::nameOf(node));
        writeText(out, "picture", Player::pictureOf(node));
        out.Key("box");
        out.StartArray();
        const Rect box = Player::boxOf(node);
        // The order is x, y, width, height.
        for (const float number : {box.x, box.y, box.width, box.height}) writeNumber(out, number);
        out.EndArray();
        out.Key("touchable");
        out.Bool(Player::isTouchable(node));
        out.EndObject();
    }
    out.EndArray();
}

// Whatever may throw comes before the first thing is written.
void perform(Player& player, Arguments arguments, Writer& out) {
    const auto command = arguments.next<std::string>("a command");
    // The commands return the player's void result to leave at once, so the end of the function is
    // reached only by "shot" and by unknown words. Words left over after the arguments aren't
    // looked at.
    if (command == "wait") return player.wait(arguments.next<float>("SECONDS"));
    if (command == "frames") return player.frames(arguments.next<int>("N"));
    if (command == "open") return player.open(static_cast<GameNumber>(arguments.next<int>("N")));
    if (command == "tap") return player.tap(arguments.point());
    if (command == "up") return player.up(arguments.finger());
    if (command == "state") return writeState(player, out);
    if (command == "nodes") return writeNodes(player, out);
    if (command == "down" || command == "move") {
        // Read before the call, since C++ may evaluate the arguments of a call in either order and
        // the finger would then be read first.
        const Vec2 point = arguments.point();
        return command == "down" ? player.down(point, arguments.finger())
                                 : player.move(point, arguments.finger());
    }
    if (command == "key") {
        if (arguments.next<std::string>("a key") != "back") throw Stuck("the only key is back");
        return player.pressBack();
    }
    if (command != "shot") throw Stuck("unknown command " + command);
    const std::string file = arguments.rest("FILE");
    if (!player.shot(file)) throw Stuck("cannot write " + file);
}

} // namespace

std::string runCommand(Player& player, const std::string& line) {
    rapidjson::StringBuffer answer;
    Writer out(answer);
    // Cuts off what lies beyond, so 12.3456 becomes 12.34.
    out.SetMaxDecimalPlaces(2);
    out.StartObject();
    bool ok = true;
    try {
        perform(player, Arguments(line), out);
    } catch (const Stuck& stuck) {
        // The object is still closed below, so a failed command also gets whole JSON:
        // {"error":"expected Y","ok":false}.
        writeText(out, "error", stuck.what());
        ok = false;
    }
    out.Key("ok");
    out.Bool(ok);
    out.EndObject();
    return answer.GetString();
}

} // namespace kovra

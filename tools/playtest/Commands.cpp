/*
 * Turns one line of text into an action on the Playtest and one line of JSON in reply. The first
 * word picks the command: get, tree and events answer with data, and the others are looked up in
 * kActions and answer with an empty object. Words hands out the arguments from left to right, and
 * the toJson overloads turn values into JSON for the larger replies. A runtime_error thrown on the
 * way becomes a reply with an "error" member, so a mistyped command does not end the session.
 */
#include "tools/playtest/Commands.h"

#include <charconv>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/storage/KeyValueStore.h"
#include "tools/playtest/Playtest.h"

using namespace engine;
using Json = nlohmann::ordered_json;

namespace {

// Succeeds only if the number takes up the whole text: "12" is an int, but "12x", " 12" and an
// empty text are not.
template <class Number>
std::optional<Number> parse(const std::string& text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// The words of a command after its name.
class Words {
public:
    explicit Words(const std::string& line) : in_(line) {}

    std::string next() {
        std::string word;
        if (!(in_ >> word)) throw std::runtime_error("an argument is missing");
        return word;
    }

    /// May be empty, and may hold blanks.
    std::string rest() {
        std::string text;
        std::getline(in_ >> std::ws, text);
        // Trims the end, including the carriage return of a Windows line. For a text with nothing
        // else in it, find_last_not_of gives npos, and npos + 1 wraps to 0, which leaves it empty.
        return text.substr(0, text.find_last_not_of(" \t\r") + 1);
    }

    // The default bounds do not fit an int, so a call for an int must give its own.
    template <class Number>
    Number number(Number lowest = -1e12, Number highest = 1e12) {
        const std::string word = next();
        const auto value = parse<Number>(word);
        // Written as a negated "within bounds" because from_chars also reads "nan", which fails
        // every comparison and is refused this way.
        if (!value || !(*value >= lowest && *value <= highest)) {
            throw std::runtime_error("not a usable number: " + word);
        }
        return *value;
    }

    // Braces fix the order of evaluation, so x is read before y.
    Vec2 point() { return {number<float>(-1e6, 1e6), number<float>(-1e6, 1e6)}; }

private:
    std::istringstream in_;
};

// By way of its shortest spelling, so that 0.1f is not shown as 0.10000000149.
Json toJson(float value) {
    std::array<char, 32> text;
    return *parse<double>({text.data(), std::to_chars(text.begin(), text.end(), value).ptr});
}

// Takes whatever has no overload of its own and leaves the conversion to the JSON library.
Json toJson(const auto& value) {
    return value;
}

template <class... Types>
Json toJson(const std::variant<Types...>& value) {
    // Goes back through the overloads, so a float held in a variant also gets its short spelling.
    return std::visit([](const auto& held) { return toJson(held); }, value);
}

Json toJson(const Rect& box) {
    return {toJson(box.x), toJson(box.y), toJson(box.width), toJson(box.height)};
}

// A fact that a node does not have leaves its key out, rather than giving it null.
void addFacts(Json& json, const NodeFacts& facts) {
    if (facts.picture) json["picture"] = *facts.picture;
    if (facts.text) json["text"] = *facts.text;
    if (facts.enabled) json["enabled"] = *facts.enabled;
    if (facts.percent) json["percent"] = toJson(*facts.percent);
    if (!facts.skeleton) return;
    json["animations"] = Json::array();
    for (const auto& name : facts.skeleton->animations) {
        // An empty entry becomes null instead of being skipped, so that the later ones keep their
        // positions.
        json["animations"].push_back(name ? Json(*name) : Json());
    }
    json["slots"] = Json::object();
    for (const auto& [name, box] : facts.skeleton->slots) json["slots"][name] = toJson(box);
}

Json treeOf(const Node* node) {
    // Ends up as null in the reply, for example when there is no overlay.
    if (!node) return nullptr;
    Json json{{"type", Playtest::typeOf(node)}, {"tag", node->getTag()},
              {"z", node->getLocalZOrder()},    {"visible", node->isVisible()},
              {"opacity", node->getOpacity()},  {"box", toJson(node->getWorldBoundingBox())}};
    addFacts(json, Playtest::factsOf(node));
    // Set even for a leaf, so a reader finds a list on every node.
    json["children"] = Json::array();
    for (const Node* child : node->children()) json["children"].push_back(treeOf(child));
    return json;
}

Json eventsOf(Playtest& playtest) {
    // Indexed by the number of the event's kind, so the names must stay in the order of that enum.
    constexpr std::array kKindNames{"java", "sound", "music", "message", "log", "missing"};
    Json events = Json::array();
    for (const auto& event : playtest.takeEvents()) {
        Json args = Json::array();
        for (const auto& argument : event.args) args.push_back(toJson(argument));
        events.push_back(
            {{"kind", kKindNames.at(static_cast<int>(event.kind))}, {"name", event.name}, {"args", args}});
    }
    return events;
}

// Tries the narrower type first: "3" is stored as an int and "3.0" as a float. An integer too
// large for an int, such as 3000000000, also ends up as a float.
KeyValueStore::Value storedValue(const std::string& text) {
    if (text == "true" || text == "false") return text == "true";
    if (const auto integer = parse<int>(text)) return *integer;
    if (const auto real = parse<float>(text)) return *real;
    throw std::runtime_error("not a number, true or false: " + text);
}

void set(Playtest&, Words& words) {
    const std::string key = words.next();
    store().set(key, storedValue(words.next()));
    store().flush();
    store().commit();
}

void native(Playtest& playtest, Words& words) {
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed.
    const std::string name = words.next();
    playtest.native(name, words.rest());
}

// Actions that take no arguments ignore any words after their name. Those that use rest() take the
// remainder of the line as one argument, blanks included.
const std::map<std::string, void (*)(Playtest&, Words&)> kActions{
    {"set", set},
    {"launch", [](Playtest& game, Words& words) { game.launch(words.rest()); }},
    {"step", [](Playtest& game, Words& words) { game.step(words.number<int>(0, 1'000'000'000)); }},
    {"wait", [](Playtest& game, Words& words) { game.shiftClock(words.number<double>()); }},
    {"down", [](Playtest& game, Words& words) { game.down(words.point()); }},
    {"move", [](Playtest& game, Words& words) { game.move(words.point()); }},
    {"up", [](Playtest& game, Words& words) { game.up(words.point()); }},
    {"cancel", [](Playtest& game, Words&) { game.cancel(); }},
    {"tap", [](Playtest& game, Words& words) { game.tap(words.point()); }},
    {"press", [](Playtest& game, Words& words) { game.tap(words.rest()); }},
    {"back", [](Playtest& game, Words&) { game.back(); }},
    {"tilt", [](Playtest& game, Words& words) { game.tilt(words.number<double>()); }},
    {"background", [](Playtest& game, Words&) { game.background(); }},
    {"foreground", [](Playtest& game, Words&) { game.foreground(); }},
    {"native", native},
    {"shot", [](Playtest& game, Words& words) { game.shot(words.rest()); }},
};

Json answer(Playtest& playtest, Words words) {
    const std::string command = words.next();
    if (command == "get") {
        const auto value = store().get(words.next());
        // A key that is not stored gives null, not an error.
        return {{"value", value ? toJson(*value) : Json()}};
    }
    if (command == "tree") {
        return {{"depth", director().getSceneCount()},
                {"scene", treeOf(director().getRunningScene())},
                {"overlay", treeOf(director().getNotificationNode())}};
    }
    if (command == "events") return {{"events", eventsOf(playtest)}};

    const auto action = kActions.find(command);
    if (action == kActions.end()) throw std::runtime_error("unknown command: " + command);
    action->second(playtest, words);
    return Json::object();
}

std::string oneLine(const Json& json) {
    // Without indentation, and with line breaks inside strings escaped, the reply stays on one
    // line. Invalid UTF-8 is replaced, because dump would otherwise throw an exception that is not
    // a runtime_error and so would get past runCommand.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string runCommand(Playtest& playtest, const std::string& line) {
    try {
        return oneLine(answer(playtest, Words(line)));
    } catch (const std::runtime_error& error) {
        return oneLine({{"error", error.what()}});
    }
}

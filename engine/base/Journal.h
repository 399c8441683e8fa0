#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Tells one listener (a test, the playtest driver) what the game asked of the outside world.
namespace engine::journal {

enum class Kind {
    Java,     ///< a Java method, with its arguments
    Sound,    ///< an effect's file
    Music,    ///< the music's file
    Message,  ///< a message box's title, with its text
    Log,      ///< a log line
    Missing,  ///< a file, animation, bone or slot that is not there
};

using Value = std::variant<bool, int, std::string>;

struct Event {
    Kind kind;
    std::string name;
    std::vector<Value> args;
};

/// Replaces the listener; an empty function stops the listening.
void listen(std::function<void(Event)> listener);
bool hasListener();

/// Does nothing without a listener.
void record(Kind kind, std::string_view name, std::vector<Value> args = {});

}  // namespace engine::journal

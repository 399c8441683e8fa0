#pragma once

#include <string>

class Playtest;

/// Follows one line of the driver's language (docs/playtest.md) and answers with one line of JSON.
std::string runCommand(Playtest& playtest, const std::string& line);

/*
 * Turns standard input into a playtest: the options are parsed first, then each line goes to
 * `runCommand` on one `Playtest` and its answer is printed. Bad options exit with 2, a runtime
 * error with 1, and the end of input with 0.
 */
#include <cstdio>
#include <iostream>
#include <span>

#include "tools/playtest/Commands.h"
#include "tools/playtest/Playtest.h"

namespace {

constexpr const char* kUsage = "usage: playtest [--save DIR] [--seed N] [--frame WxH] [--time EPOCH_SECONDS]";

engine::Size parseFrame(const char* text) {
    int width = 0;
    int height = 0;
    // `%4d` takes at most four digits, so "10000x500" stops at the fifth and is rejected.
    const bool parsed = std::sscanf(text, "%4dx%4d", &width, &height) == 2;
    if (!parsed || width < 1 || height < 1) throw std::invalid_argument(text);
    return {static_cast<float>(width), static_cast<float>(height)};
}

PlaytestOptions parseOptions(std::span<char*> args) {
    PlaytestOptions options;
    for (; args.size() >= 2; args = args.subspan(2)) {
        const std::string name = args[0];
        if (name == "--save") {
            options.saveDir = std::filesystem::absolute(args[1]);
        } else if (name == "--seed") {
            options.seed = static_cast<std::uint32_t>(std::stoull(args[1]));
        } else if (name == "--frame") {
            options.frame = parseFrame(args[1]);
        } else if (name == "--time") {
            options.time = std::stoll(args[1]);
        } else {
            break;
        }
    }
    // An unknown name, or one without a value, is still in `args` here, such as the last word of
    // `--seed 7 --save`.
    if (!args.empty()) throw std::invalid_argument(args[0]);
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    PlaytestOptions options;
    try {
        options = parseOptions({argv + 1, argv + argc});
    } catch (const std::logic_error&) {
        std::cerr << kUsage << '\n';
        return 2;
    }
    try {
        Playtest playtest(options);
        for (std::string line; std::getline(std::cin, line);) {
            // `endl` flushes, so a driver waiting on a pipe gets its answer before it sends the
            // next line.
            std::cout << runCommand(playtest, line) << std::endl;
        }
    } catch (const std::runtime_error& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 1;
    }
}

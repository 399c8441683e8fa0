/*
 * Starts the game as a separate process and measures it from outside. XScreen tells from one pixel
 * in the middle of the display whether the game shows, RunningGame owns a process together with
 * its save, from launch to kill, and waitUntil polls either of them. The start-up and the
 * minimised figure need both objects, while the JVM's memory comes from a short run that is simply
 * waited for.
 */
#include "tools/bench/RealGame.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

#include "tools/bench/Sampling.h"

using namespace std::chrono_literals;

namespace {

constexpr int kLaunches = 5;

// Asks about once a millisecond, which is also how finely a wait can be timed, and throws the
// complaint after a minute.
void waitUntil(const std::function<bool()>& done, const char* complaint) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error(complaint);
        std::this_thread::sleep_for(1ms);
    }
}

class XScreen {
public:
    XScreen() {
        if (!display_) throw std::runtime_error("there is no X display");
    }

    /// The game's window opens in the middle of a black screen, and is black until its first frame.
    bool showsTheGame() const {
        XImage* middle = XGetImage(display_.get(), root(), DisplayWidth(display_.get(), 0) / 2,
                                   DisplayHeight(display_.get(), 0) / 2, 1, 1, AllPlanes, ZPixmap);
        // Looks at the low 24 bits only, so that anything set above the colour does not count as
        // light.
        const bool lit = (XGetPixel(middle, 0, 0) & 0xffffff) != 0;
        XDestroyImage(middle);
        return lit;
    }

    /// What a window manager does to minimise.
    void unmapWindows() const {
        XUnmapSubwindows(display_.get(), root());
        // Xlib queues requests; this sends them and returns once the server has handled them.
        XSync(display_.get(), False);
    }

private:
    Window root() const { return DefaultRootWindow(display_.get()); }

    // When the display cannot be opened the pointer is null, and unique_ptr then does not call
    // XCloseDisplay.
    std::unique_ptr<Display, int (*)(Display*)> display_{XOpenDisplay(nullptr), XCloseDisplay};
};

/// Starts the script, which keeps its process when it becomes the JVM.
pid_t play(const char* option, const char* value) {
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a process");
    if (child > 0) return child;
    dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
    // A null value ends the argument list early, so "--help" goes alone. execl returns only if it
    // fails, and _exit then ends the child without running the parent's clean-up in it.
    execl("scripts/play", "play", option, value, nullptr);
    _exit(1);
}

class RunningGame {
public:
    /// Returns when the JVM starts.
    RunningGame() : process_(play("--save", save_.c_str())) {
        // The process id stays the same through fork and exec, but the name changes as each
        // program takes over.
        waitUntil([this] { return processName() == "java"; }, "the JVM did not start");
    }

    ~RunningGame() {
        kill(process_, SIGKILL);
        // Reaps the process before its save is removed, so that it can no longer write there.
        waitpid(process_, nullptr, 0);
        std::filesystem::remove_all(save_);
    }

    double cpuMilliseconds() const {
        clockid_t clock{};
        timespec time{};
        // waitpid with WNOHANG gives 0 only while the child is still running, so a game that has
        // ended raises an error instead of passing for one that uses no time.
        if (clock_getcpuclockid(process_, &clock) != 0 || clock_gettime(clock, &time) != 0 ||
            waitpid(process_, nullptr, WNOHANG) != 0) {
            throw std::runtime_error("the game has ended");
        }
        return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
    }

private:
    std::string processName() const {
        std::string name;
        std::ifstream("/proc/" + std::to_string(process_) + "/comm") >> name;
        return name;
    }

    std::filesystem::path save_ =
        std::filesystem::temp_directory_path() / ("princess-care-bench-" + std::to_string(getpid()));
    // Declared after save_, because members are initialised in this order and starting the process
    // needs the path.
    pid_t process_;
};

void waitForTitle(const XScreen& screen) {
    waitUntil([&] { return screen.showsTheGame(); }, "the title did not show");
}

}  // namespace

double secondsToTitle() {
    const XScreen screen;
    return medianOf(kLaunches, [&] {
        // The window of the launch before may still be up, and would be taken for the new title at
        // once.
        waitUntil([&] { return !screen.showsTheGame(); }, "the screen is not empty");
        // Returns when the process has become the JVM, so the script's own time is left out.
        const RunningGame game;
        return millisecondsOf([&] { waitForTitle(screen); }) / 1000;
    });
}

double minimisedCpuPercent() {
    const XScreen screen;
    const RunningGame game;
    waitForTitle(screen);
    screen.unmapWindows();
    // Keeps the work of minimising itself out of the reading.
    std::this_thread::sleep_for(1s);

    const double before = game.cpuMilliseconds();
    const double elapsed = millisecondsOf([] { std::this_thread::sleep_for(5s); });
    // 50 ms of processor time in 5000 ms makes 1 percent.
    return 100 * (game.cpuMilliseconds() - before) / elapsed;
}

double jvmMegabytes() {
    // Asked for help, the Java part ends before it loads the library.
    rusage usage{};
    wait4(play("--help", nullptr), nullptr, 0, &usage);
    // Linux gives the peak in units of 1024 bytes: 100,000 of them are 102.4 megabytes.
    return usage.ru_maxrss * 1024 / 1e6;
}

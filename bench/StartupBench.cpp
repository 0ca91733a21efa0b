// How long the game takes from exec to its first painted frame, and its peak memory,
// against a bare Qt window built in the same tree. Both run alternately, many times, on
// a private Xvfb display with no window manager, on others under openbox (which tells a
// window's frame before it maps, when asked) and fluxbox (which offers to and never does),
// and on Qt's offscreen platform; the ratios are what carries from one machine to another.
// Usage: startup_bench path/to/startup_game path/to/startup_bare [runs]

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

// Measures start-up by spawning each program as a child that prints one line, a clock reading and
// its peak memory, and then exits. The parent reads the same monotonic clock just before the
// spawn, so subtracting the two gives the start-up time. main starts one X server, runs both
// programs in pairs on each platform, and passes two lists of equal length to report, where index
// i holds both halves of one pair. A failed run ends the measuring, but the server is still
// stopped and reaped.
extern char **environ;

namespace {

struct Start {
    double ms;
    long peakKb;
};

// CLOCK_MONOTONIC counts from one origin for all processes, so a reading here can be subtracted
// from one a child prints; the wall clock could be stepped between the two.
long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The environment as exec wants it: pointers into `environment`, which outlives them.
std::vector<char *> envp(const std::vector<std::string> &environment)
{
    std::vector<char *> env;
    for (const std::string &entry : environment)
        env.push_back(const_cast<char *>(entry.c_str()));
    env.push_back(nullptr);
    return env;
}

// Runs the program once with the given environment and reads the line it prints at its first frame.
bool runOnce(const std::string &program, const std::vector<std::string> &environment, Start &start)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
    std::vector<char *> env = envp(environment);
    char *argv[] = {const_cast<char *>(program.c_str()), nullptr};

    pid_t pid = 0;
    const long long began = monotonicNs();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return false;
    }
    std::string line;
    char buffer[128];
    ssize_t got = 0;
    while ((got = read(out[0], buffer, sizeof buffer)) > 0)
        line.append(buffer, static_cast<std::size_t>(got));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long long frameNs = 0;
    long peakKb = 0;
    if (std::sscanf(line.c_str(), "%lld %ld", &frameNs, &peakKb) != 2)
        return false;
    start = {static_cast<double>(frameNs - began) / 1e6, peakKb};
    return true;
}

struct Spread {
    double min, median, max;
};

// Sorts its own copy, so the caller's lists stay in run order. Needs at least one value. With an
// even count the median is the upper of the middle two: for 20 values, index 10, the eleventh
// smallest.
Spread spread(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values.front(), values[values.size() / 2], values.back()};
}

// Starts Xvfb on a free display and returns its number, or -1. With -noreset, as in
// tests/OnXvfb.sh: by default the server starts over whenever its last client leaves, and
// a window manager that connects in that moment, just after a check of the root window
// has left, is refused and never manages the screen.
int startXvfb(pid_t &server)
{
    int fd[2];
    if (pipe(fd) != 0)
        return -1;
    const std::string displayFd = std::to_string(fd[1]);
    char *argv[] = {const_cast<char *>("Xvfb"), const_cast<char *>("-displayfd"), const_cast<char *>(displayFd.c_str()),
                    const_cast<char *>("-screen"), const_cast<char *>("0"), const_cast<char *>("1024x768x24"),
                    const_cast<char *>("-nolisten"), const_cast<char *>("tcp"), const_cast<char *>("-noreset"), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
    const int spawned = posix_spawnp(&server, "Xvfb", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fd[1]);
    if (spawned != 0)
        return -1;
    char number[16] = {};
    const ssize_t got = read(fd[0], number, sizeof number - 1);
    close(fd[0]);
    return got > 0 ? std::atoi(number) : -1;
}

// Starts a program found on the path with the given environment, its output thrown away;
// its process, or 0.
pid_t spawnQuietly(std::vector<const char *> argv, const std::vector<std::string> &environment)
{
    std::vector<char *> env = envp(environment);
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, const_cast<char **>(argv.data()), env.data());
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : 0;
}

// Runs a program to its end the same way; true if it ended with status 0.
bool succeeds(const std::vector<const char *> &argv, const std::vector<std::string> &environment)
{
    const pid_t pid = spawnQuietly(argv, environment);
    int status = 0;
    return pid != 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Starts a window manager on the display the environment names and waits until it manages
// the screen (the root window names its check window), at most 10 s; returns its process or 0.
pid_t startManager(const char *manager, const std::vector<std::string> &environment)
{
    const pid_t pid = spawnQuietly({manager}, environment);
    if (pid == 0)
        return 0;
    const long long deadline = monotonicNs() + 10000000000LL;
    while (monotonicNs() < deadline) {
        // xprop ends with 0 whether or not the property is set; grep tells which.
        if (succeeds({"sh", "-c", "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"}, environment))
            return pid;
        usleep(20000);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return 0;
}

void report(const char *platform, const std::vector<Start> &game, const std::vector<Start> &bare)
{
    std::vector<double> gameMs, bareMs, timeRatio, memoryRatio;
    std::vector<double> gameKb, bareKb;
    for (std::size_t i = 0; i < game.size(); ++i) {
        gameMs.push_back(game[i].ms);
        bareMs.push_back(bare[i].ms);
        gameKb.push_back(static_cast<double>(game[i].peakKb));
        bareKb.push_back(static_cast<double>(bare[i].peakKb));
        // Ratios are taken within each pair and their median comes later, so it can differ from
        // the ratio of the two medians below it.
        timeRatio.push_back(game[i].ms / bare[i].ms);
        memoryRatio.push_back(static_cast<double>(game[i].peakKb) / static_cast<double>(bare[i].peakKb));
    }
    const auto row = [](const char *what, const Spread &s, const char *unit, int decimals) {
        std::printf("| %s | %.*f%s | %.*f%s | %.*f%s |\n", what, decimals, s.min, unit, decimals, s.median, unit,
                    decimals, s.max, unit);
    };
    std::printf("| %s, %zu runs each | min | median | max |\n|---|---|---|---|\n", platform, game.size());
    row("start-up, game / bare window", spread(timeRatio), "", 2);
    row("peak memory, game / bare window", spread(memoryRatio), "", 3);
    row("start-up, game", spread(gameMs), " ms", 1);
    row("start-up, bare window", spread(bareMs), " ms", 1);
    row("peak memory, game", spread(gameKb), " KiB", 0);
    row("peak memory, bare window", spread(bareKb), " KiB", 0);
    std::printf("\n");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s startup_game startup_bare [runs]\n", argv[0]);
        return 2;
    }
    const std::string game = argv[1], bare = argv[2];
    const int runs = argc > 3 ? std::atoi(argv[3]) : 20;

    pid_t server = 0, openboxServer = 0, fluxboxServer = 0;
    const int display = startXvfb(server), openboxDisplay = startXvfb(openboxServer),
              fluxboxDisplay = startXvfb(fluxboxServer);
    if (display < 0 || openboxDisplay < 0 || fluxboxDisplay < 0) {
        std::fprintf(stderr, "startup_bench: could not start Xvfb\n");
        return 1;
    }
    // The managers keep their settings in a home of the benchmark's own.
    char homeFolder[] = "/tmp/startup-bench-XXXXXX";
    if (mkdtemp(homeFolder) == nullptr) {
        std::fprintf(stderr, "startup_bench: could not make a home folder\n");
        return 1;
    }
    const std::string home = std::string("HOME=") + homeFolder;
    const std::string path = std::string("PATH=") + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
    const auto on = [](int number) { return "DISPLAY=:" + std::to_string(number); };
    const std::vector<std::pair<const char *, std::vector<std::string>>> platforms = {
        {"Xvfb", {home, on(display), "QT_QPA_PLATFORM=xcb"}},
        {"Xvfb under openbox", {home, on(openboxDisplay), "QT_QPA_PLATFORM=xcb"}},
        {"Xvfb under fluxbox", {home, on(fluxboxDisplay), "QT_QPA_PLATFORM=xcb"}},
        {"offscreen", {home, "QT_QPA_PLATFORM=offscreen"}},
    };
    const pid_t openbox = startManager("openbox", {home, path, on(openboxDisplay)});
    const pid_t fluxbox = startManager("fluxbox", {home, path, on(fluxboxDisplay)});
    int status = 0;
    if (openbox == 0 || fluxbox == 0) {
        std::fprintf(stderr, "startup_bench: openbox or fluxbox did not start on a display of its own\n");
        status = 1;
    }
    for (const auto &[name, environment] : platforms) {
        if (status != 0)
            break;
        std::vector<Start> gameStarts, bareStarts;
        Start start{};
        // A first run of each fills the page cache; it is not counted.
        bool ok = runOnce(game, environment, start) && runOnce(bare, environment, start);
        for (int i = 0; ok && i < runs; ++i) {
            // The order alternates so that neither program always follows the other.
            Start g{}, b{};
            ok = i % 2 ? runOnce(bare, environment, b) && runOnce(game, environment, g)
                       : runOnce(game, environment, g) && runOnce(bare, environment, b);
            gameStarts.push_back(g);
            bareStarts.push_back(b);
        }
        if (!ok) {
            std::fprintf(stderr, "startup_bench: a program did not report its first frame on %s\n", name);
            status = 1;
            break;
        }
        report(name, gameStarts, bareStarts);
    }
    for (const pid_t process : {openbox, fluxbox, openboxServer, fluxboxServer, server}) {
        if (process != 0) {
            kill(process, SIGTERM);
            waitpid(process, nullptr, 0);
        }
    }
    std::filesystem::remove_all(homeFolder);
    return status;
}

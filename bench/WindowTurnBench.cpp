// What one turn costs through the window: from a click on Tails to the refreshed display,
// offscreen. The reference is the same click on a bare button that only rewrites a label,
// Qt's own floor for a click and a repaint. The two run in alternating blocks of 100 within
// one run, 10,000 samples each, so that a change in the machine's load falls on both; each
// sample is timed by the wall clock and by the process's CPU time.
// With --turns N it takes N samples of each instead. With --play game|bare N it only plays
// N turns of one of them, untimed, for an instruction counter to run it
// (bench/TurnInstructions.sh).

#include "MainUnit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <vector>

namespace {

constexpr int kBlock = 100;

std::int64_t cpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The samples of one side, wall clock and CPU time, in nanoseconds.
struct Samples {
    std::vector<std::int64_t> wall;
    std::vector<std::int64_t> cpu;

    // Times `turn` once: the click itself, then the events it posts, paint included.
    // `prepare` runs before, untimed, with its own events handled.
    void take(const std::function<void()> &turn, const std::function<void()> &prepare)
    {
        if (prepare) {
            prepare();
            QCoreApplication::processEvents();
        }
        QElapsedTimer clock;
        const std::int64_t cpuStart = cpuNs();
        clock.start();
        turn();
        QCoreApplication::processEvents();
        wall.push_back(clock.nsecsElapsed());
        cpu.push_back(cpuNs() - cpuStart);
    }
};

double quantileUs(std::vector<std::int64_t> ns, double q)
{
    std::sort(ns.begin(), ns.end());
    return static_cast<double>(ns[static_cast<std::size_t>(q * static_cast<double>(ns.size() - 1))]) / 1000.0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool playOnly = argc == 4 && std::strcmp(argv[1], "--play") == 0;
    const bool playGame = playOnly && std::strcmp(argv[2], "game") == 0;
    const int playTurns = playOnly ? std::atoi(argv[3]) : 0;
    const int kTurns = argc == 3 && std::strcmp(argv[1], "--turns") == 0 ? std::max(1, std::atoi(argv[2])) : 10000;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);

    const auto play = [&](QPushButton *clicked) {
        for (int i = 0; i < playTurns; ++i) {
            QTest::mouseClick(clicked, Qt::LeftButton);
            QCoreApplication::processEvents();
        }
        return 0;
    };

    TMainForm game;
    auto *pile = game.findChild<QPushButton *>(QStringLiteral("pile"));
    auto *newGame = game.findChild<QAction *>(QStringLiteral("Nouvellepartie1"));
    if (!playOnly || playGame) {
        game.show();
        if (!QTest::qWaitForWindowExposed(&game))
            return 1;
        if (playGame)
            return play(pile);
    }

    QWidget bare;
    bare.resize(game.size());
    auto *button = new QPushButton(QStringLiteral("&Tails"), &bare);
    auto *label = new QLabel(&bare);
    label->setGeometry(10, 60, 100, 20);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, label, [&] { label->setText(QString::number(++clicks)); });
    bare.show();
    if (!QTest::qWaitForWindowExposed(&bare))
        return 1;
    if (playOnly)
        return play(button);

    // A new game repaints the whole window; it is not a turn, so it happens between samples.
    const auto turn = [&] { QTest::mouseClick(pile, Qt::LeftButton); };
    const auto between = [&] {
        if (!pile->isEnabled())
            newGame->trigger();
    };
    const auto click = [&] { QTest::mouseClick(button, Qt::LeftButton); };
    Samples turns;
    Samples floor;
    for (int done = 0; done < kTurns; done += kBlock) {
        const int block = std::min(kBlock, kTurns - done);
        for (int i = 0; i < block; ++i)
            turns.take(turn, between);
        for (int i = 0; i < block; ++i)
            floor.take(click, {});
    }

    const double turnWall = quantileUs(turns.wall, 0.5);
    const double floorWall = quantileUs(floor.wall, 0.5);
    const double turnP99 = quantileUs(turns.wall, 0.99);
    const double floorP99 = quantileUs(floor.wall, 0.99);
    const double turnCpu = quantileUs(turns.cpu, 0.5);
    const double floorCpu = quantileUs(floor.cpu, 0.5);
    std::printf("| %d turns, offscreen, alternating blocks of %d | ratio | a turn | a bare click |\n|---|---|---|---|\n",
                kTurns, kBlock);
    std::printf("| median CPU time | %.2f | %.1f us | %.1f us |\n", turnCpu / floorCpu, turnCpu, floorCpu);
    std::printf("| median wall time | %.2f | %.1f us | %.1f us |\n", turnWall / floorWall, turnWall, floorWall);
    std::printf("| 99th percentile wall time | %.2f | %.1f us | %.1f us |\n", turnP99 / floorP99, turnP99, floorP99);
    return 0;
}

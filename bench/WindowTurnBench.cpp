// What one turn costs through the window: from a click on Tails to the refreshed display,
// offscreen, over 10,000 turns. The reference is the same click on a bare button that only
// rewrites a label, Qt's own floor for a click and a repaint.
// With --turns N it times N turns instead. With --play game|bare N it only plays N turns of
// one of them, untimed, for an instruction counter to run it (bench/TurnInstructions.sh).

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
#include <functional>
#include <vector>

namespace {


struct Figures {
    double medianUs;
    double p99Us;
};

// Times `turn` once per sample: the click itself, then the events it posts, paint included.
// `prepare` runs before each sample, untimed, with its own events handled.
Figures measure(int samples, const std::function<void()> &turn, const std::function<void()> &prepare = {})
{
    std::vector<qint64> ns;
    ns.reserve(static_cast<std::size_t>(samples));
    QElapsedTimer clock;
    for (int i = 0; i < samples; ++i) {
        if (prepare) {
            prepare();
            QCoreApplication::processEvents();
        }
        clock.start();
        turn();
        QCoreApplication::processEvents();
        ns.push_back(clock.nsecsElapsed());
    }
    std::sort(ns.begin(), ns.end());
    auto at = [&](double q) { return static_cast<double>(ns[static_cast<std::size_t>(q * (samples - 1))]) / 1000.0; };
    return {at(0.5), at(0.99)};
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
    // A new game repaints the whole window; it is not a turn, so it happens between samples.
    Figures turn{};
    if (!playOnly) {
        turn = measure(kTurns, [&] { QTest::mouseClick(pile, Qt::LeftButton); }, [&] {
            if (!pile->isEnabled())
                newGame->trigger();
        });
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
    const Figures floor = measure(kTurns, [&] { QTest::mouseClick(button, Qt::LeftButton); });

    std::printf("| %d turns, offscreen | median | 99th percentile |\n|---|---|---|\n", kTurns);
    std::printf("| a turn in the game window | %.1f us | %.1f us |\n", turn.medianUs, turn.p99Us);
    std::printf("| a click on a bare button | %.1f us | %.1f us |\n", floor.medianUs, floor.p99Us);
    std::printf("| ratio | %.1f | %.1f |\n", turn.medianUs / floor.medianUs, turn.p99Us / floor.p99Us);
    return 0;
}

#pragma once

// Shared by the two programs the start-up benchmark runs: once the window's first frame
// is on screen, each prints the monotonic clock and its peak memory, and ends; with
// QUORVISH_LINGER_MS set, it ends that many milliseconds later, so that what it does
// after its first frame until it goes idle is counted too.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

class FirstFrame : public QObject {
public:
    explicit FirstFrame(QWidget &window)
        : window_(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    // A widget window paints and flushes its backing store while it handles its expose,
    // so a call queued from there runs once the frame is out.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && watched == window_.windowHandle() && window_.windowHandle()->isExposed()) {
            // The first frame only: a program that lingers after it is exposed again.
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, [] { report(); });
        }
        return false;
    }

private:
    static void report()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("%lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, usage.ru_maxrss);
        std::fflush(stdout);
        const int linger = qEnvironmentVariableIntValue("QUORVISH_LINGER_MS");
        if (linger <= 0)
            std::_Exit(0);
        QTimer::singleShot(linger, [] { std::_Exit(0); });
    }

    QWidget &window_;
};

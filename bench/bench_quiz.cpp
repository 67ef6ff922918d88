// SPDX-FileCopyrightText: 2026 The Движение тел developers
// SPDX-License-Identifier: MIT
//
// bench_quiz [runs]
//
// Prints, side by side in one run:
//  - start-up: from process start to the first frame of the window painted, for Form1 and for a
//    bare window of the same size built the same way, medians and their ratio;
//  - peak resident memory of both processes and the difference;
//  - one press of the step button with the repaint it causes, median and 99th percentile over
//    whole tests at every level.
// Runs on whatever platform Qt is given (QT_QPA_PLATFORM=offscreen or an X server).
#include "Form1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

qint64 monotonicNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

long peakResidentKiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(fraction * double(values.size() - 1) + 0.5);
    return values[at];
}

// Tells when the watched window has painted its first frame, then ends the process.
class FirstFrame : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Report once the paint has been handled and flushed.
            QTimer::singleShot(0, [] {
                std::printf("%lld %ld\n", static_cast<long long>(monotonicNanoseconds()), peakResidentKiB());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

int runChild(int argc, char *argv[], bool quiz)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    FirstFrame firstFrame;
    std::unique_ptr<QWidget> window;
    if (quiz) {
        window = std::make_unique<Form1>();
    } else {
        window = std::make_unique<QWidget>();
        window->setFixedSize(800, 539);
        window->setWindowTitle(QStringLiteral("bare"));
    }
    window->installEventFilter(&firstFrame);
    window->show();
    return QApplication::exec();
}

struct Launch {
    double milliseconds;
    long peakKiB;
};

Launch launch(const QString &self, const QString &mode)
{
    QProcess child;
    const qint64 start = monotonicNanoseconds();
    child.start(self, { mode });
    child.waitForFinished(30000);
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 2)
        return { 0, 0 };
    return { double(fields[0].toLongLong() - start) / 1e6, fields[1].toLong() };
}

void benchmarkStartup(const QString &self, int runs)
{
    std::vector<double> quizTimes, bareTimes;
    long quizPeak = 0, barePeak = 0;
    launch(self, "--quiz"); // warm the file cache
    launch(self, "--bare");
    for (int run = 0; run < runs; ++run) {
        const Launch bare = launch(self, "--bare");
        const Launch quiz = launch(self, "--quiz");
        bareTimes.push_back(bare.milliseconds);
        quizTimes.push_back(quiz.milliseconds);
        barePeak = std::max(barePeak, bare.peakKiB);
        quizPeak = std::max(quizPeak, quiz.peakKiB);
    }
    const double quizMedian = percentile(quizTimes, 0.5);
    const double bareMedian = percentile(bareTimes, 0.5);
    std::printf("start-up to first frame, median of %d: quiz %.1f ms, bare window %.1f ms, ratio %.2f\n",
        runs, quizMedian, bareMedian, quizMedian / bareMedian);
    std::printf("peak resident memory: quiz %.1f MiB, bare window %.1f MiB, difference %.1f MiB\n",
        quizPeak / 1024.0, barePeak / 1024.0, (quizPeak - barePeak) / 1024.0);
}

void benchmarkPresses(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    Form1 window;
    window.show();
    QApplication::processEvents();
    const auto button = [&](const char *name) { return window.findChild<QAbstractButton *>(name); };
    const auto press = [&](QAbstractButton *target) {
        target->click();
        window.repaint();
    };

    std::vector<double> presses;
    for (int round = 0; round < 5; ++round) {
        for (const char *level : { "Option1", "Option2", "Option3" }) {
            press(button("Command3"));
            press(button(level));
            for (int step = 1; step <= 11; ++step) {
                press(button(step % 2 ? "Option5" : "Option6"));
                QElapsedTimer timer;
                timer.start();
                press(button("Command2"));
                presses.push_back(double(timer.nsecsElapsed()) / 1e6);
            }
            press(button("Command1"));
        }
    }
    std::printf("step button press with repaint, %zu presses: median %.2f ms, 99th percentile %.2f ms "
                "(one 60 Hz frame: 16.7 ms)\n",
        presses.size(), percentile(presses, 0.5), percentile(presses, 0.99));
}

} // namespace

int main(int argc, char *argv[])
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("--quiz") || mode == QLatin1String("--bare"))
        return runChild(argc, argv, mode == QLatin1String("--quiz"));

    const int runs = mode.toInt() > 0 ? mode.toInt() : 21;
    benchmarkStartup(QString::fromLocal8Bit(argv[0]), runs);
    benchmarkPresses(argc, argv);
    return 0;
}

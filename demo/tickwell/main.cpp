// Tickwell: the demo's small classroom clock. It shows the time of day and
// counts a lesson activity down: set the minutes, start, pause, reset. The
// whiteboard's tool picker starts it.
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

// Builds a small window with a wall clock, a large countdown, a minutes box and Start and Reset
// buttons, all driven by two locals that every lambda captures by reference: `left` in seconds and
// `running`. One timer fires each second whether or not the countdown runs, so the clock keeps
// moving. It takes a second off only while running. After every change `show` redraws each label
// and the button text from those two values.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tickwell"));
    auto *clock = new QLabel;
    clock->setAlignment(Qt::AlignCenter);
    auto *countdown = new QLabel;
    countdown->setAlignment(Qt::AlignCenter);
    QFont big = countdown->font();
    big.setPixelSize(64);
    big.setBold(true);
    countdown->setFont(big);
    auto *minutes = new QSpinBox;
    minutes->setRange(1, 99);
    minutes->setValue(5);
    minutes->setSuffix(QStringLiteral(" min"));
    auto *start = new QPushButton(QStringLiteral("Start"));
    auto *reset = new QPushButton(QStringLiteral("Reset"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(minutes);
    buttons->addWidget(start);
    buttons->addWidget(reset);
    auto *column = new QVBoxLayout(&window);
    column->addWidget(clock);
    column->addWidget(countdown, 1);
    column->addLayout(buttons);

    // The default of 5 minutes gives 300 seconds, shown as 05:00.
    int left = minutes->value() * 60;
    bool running = false;
    auto show = [&] {
        clock->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
        // Minutes and seconds are padded to two digits: 125 seconds gives "02:05", and the largest
        // setting of 99 minutes gives 5940 seconds, "99:00".
        countdown->setText(QStringLiteral("%1:%2").arg(left / 60, 2, 10, QLatin1Char('0')).arg(left % 60, 2, 10, QLatin1Char('0')));
        countdown->setStyleSheet(left == 0 ? QStringLiteral("color: #c0392b") : QString());
        start->setText(running ? QStringLiteral("Pause") : QStringLiteral("Start"));
    };
    QTimer tick;
    tick.start(1000);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        // The decrement happens only when both guards pass, so the count never goes below zero;
        // reaching zero stops the run and beeps once.
        if (running && left > 0 && --left == 0) {
            running = false;
            QApplication::beep();
        }
        show();
    });
    QObject::connect(start, &QPushButton::clicked, [&] {
        // Toggles between running and paused, but cannot start at zero: pressing it at 00:00
        // leaves it stopped until Reset or the minutes box refills `left`.
        running = !running && left > 0;
        show();
    });
    QObject::connect(reset, &QPushButton::clicked, [&] {
        running = false;
        left = minutes->value() * 60;
        show();
    });
    QObject::connect(minutes, QOverload<int>::of(&QSpinBox::valueChanged), [&](int value) {
        // A running countdown ignores the new value; a stopped or paused one takes it at once,
        // e.g. 7 gives 420 seconds.
        if (!running) {
            left = value * 60;
            show();
        }
    });
    show();
    window.resize(320, 240);
    window.show();
    return app.exec();
}

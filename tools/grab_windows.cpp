// Grabs every window of the program as a person first sees it (and the
// glossary under each tab, and each calculator after a worked example), one
// PNG a scene, so that looks can be checked by eye or compared pixel for
// pixel before and after a change.
//
//   tavelin_grab DIR             grab every scene into DIR
//   tavelin_grab --compare A B   list the scenes whose pictures differ
//
// Run it under QT_QPA_PLATFORM=offscreen for comparisons (no window manager,
// the same pixels every run) and under a real X server to look; set
// QT_SCALE_FACTOR=2 for 2x.

#include "app/all_windows.h"
#include "shell/application.h"
#include "shell/control_text.h"
#include "shell/designed_window.h"
#include "shell/main_window.h"
#include "shell/window_registry.h"
#include "shell/window_settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTabWidget>
#include <QTextStream>
#include <QThread>
#include <cstdio>

using namespace tavelin;

namespace {

// A worked example, saved as "<window name>-example". Steps separated by ';':
// "Name=text" puts text into a box, "Name" clicks a button or chooses an option.
struct Scene {
    WindowId window;
    const char *steps;
};

constexpr Scene kWorkedExamples[] = {
    {WindowId::EnergyConverter, "Text1=1000;Command2"},
    {WindowId::UnitConverter, "Command1;Text1=70;Command7"},
    {WindowId::MaxHeartRate, "text1=30;Command1"},
    {WindowId::BodyMassIndex, "Text1=70;Text2=175;Option1;Option3;Command1"},
    {WindowId::IdealWeight,
     "Text1=17;Text2=5'10;Text4=95;Option2;Option4;Option5;Option7;Command1"},
    {WindowId::ExerciseHeartRate, "Text1=30;Command1"},
    {WindowId::BasalMetabolicRate,
     "Text1=80;Text2=180;Text6=40;Option2;Option4;Option8;Option12;Option14;Command1"},
    {WindowId::VitaminMineralRequirements, "Text1=30;Option1;Option6;Command1"},
    {WindowId::EnergyRequirements,
     "Text2=60;Text3=165;Text4=25;Option7;Option4;Option5;Option9;Option12;Option15;Command1"},
    {WindowId::ExerciseEnergy, "Text3=80;Option1;Option3;Command1"},
    {WindowId::WeightLossTimetable, "Text1=80;Text2=70;Option1;Command1"},
};

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A window manager places and frames a window a moment after it shows.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        for (int i = 0; i < 20; ++i) {
            QThread::msleep(10);
            QCoreApplication::processEvents();
        }
    }
}

void save(QWidget *window, const QString &dir, const QString &name) {
    const QImage picture = window->grab().toImage();
    if (!picture.save(dir + QLatin1Char('/') + name + QStringLiteral(".png")))
        std::fprintf(stderr, "could not save %s\n", qPrintable(name));
}

void play(DesignedWindow *window, const char *steps) {
    for (const QString &step : QString::fromLatin1(steps).split(QLatin1Char(';'))) {
        const qsizetype equals = step.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? step : step.left(equals);
        QWidget *control = window->clientArea()->findChild<QWidget *>(name);
        if (!control) {
            std::fprintf(stderr, "%s has no %s\n", qPrintable(window->objectName()),
                         qPrintable(name));
            continue;
        }
        if (equals >= 0)
            setControlText(control, step.mid(equals + 1));
        else if (auto *button = qobject_cast<QAbstractButton *>(control))
            button->click();
        settle();
    }
}

int grab(const QString &dir) {
    QDir().mkpath(dir);
    registerAllWindows(WindowRegistry::instance());
    MainWindow main;
    main.LoadMainWindow();
    settle();
    save(&main, dir, QStringLiteral("Form1"));
    auto &registry = WindowRegistry::instance();
    for (const WindowSettings &settings : allWindowSettings()) {
        const std::string name(settings.name());
        DesignedWindow *window = registry.open(settings.id, &main, settings.id != WindowId::Quit);
        settle();
        save(window, dir, QString::fromStdString(name));
        if (auto *tabs = window->findChild<QTabWidget *>()) {
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                settle();
                save(window, dir,
                     QString::fromStdString(name) + QLatin1Char('-') +
                         tabs->tabText(i).remove(QLatin1Char('&')));
            }
        }
        for (const Scene &scene : kWorkedExamples) {
            if (settings.id != scene.window)
                continue;
            play(window, scene.steps);
            save(window, dir, QString::fromStdString(name) + QStringLiteral("-example"));
        }
        if (settings.id == WindowId::Quit || settings.id == WindowId::Disclaimer)
            window->hide();
        else
            window->unload();
        settle();
    }
    registry.destroyAll();
    return 0;
}

int compare(const QString &before, const QString &after) {
    int differing = 0;
    const QStringList names = QDir(before).entryList({QStringLiteral("*.png")}, QDir::Files);
    for (const QString &name : names) {
        const QImage a(before + QLatin1Char('/') + name);
        const QImage b(after + QLatin1Char('/') + name);
        if (a.convertToFormat(QImage::Format_ARGB32) != b.convertToFormat(QImage::Format_ARGB32)) {
            std::printf("differs: %s\n", qPrintable(name));
            ++differing;
        }
    }
    for (const QString &name : QDir(after).entryList({QStringLiteral("*.png")}, QDir::Files))
        if (!names.contains(name)) {
            std::printf("new: %s\n", qPrintable(name));
            ++differing;
        }
    std::printf("%d of %lld scenes differ\n", differing, static_cast<long long>(names.size()));
    return differing == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    setUpApplication(app);
    // A steady cursor: a blinking one makes the same scene differ between grabs.
    QApplication::setCursorFlashTime(0);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--compare"))
        return compare(args[2], args[3]);
    if (args.size() == 2)
        return grab(args[1]);
    std::fprintf(stderr, "usage: tavelin_grab DIR | tavelin_grab --compare BEFORE AFTER\n");
    return 2;
}

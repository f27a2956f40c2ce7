// A bare Qt Quick window built the way the game is (a QML module, the same Qt modules), as the
// yardstick for the game's start-up, idle cost and memory. With CHESTBOUND_BENCH_MARKS set it
// prints "first-frame" and "main-ready" on its first frame (it takes a press from then on), as
// the game prints them; with CHESTBOUND_EXIT_ON_FIRST_FRAME it leaves right after.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  QElapsedTimer since_launch;
  since_launch.start();
  QGuiApplication app(argc, argv);
  QQmlApplicationEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/"));
  engine.load(QUrl(QStringLiteral("qrc:/StartupBare/startup_bare/Main.qml")));
  if (engine.rootObjects().isEmpty()) return 1;
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
  if (!window) return 1;
  QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
    if (std::getenv("CHESTBOUND_BENCH_MARKS")) std::printf("first-frame\nmain-ready\n");
    else std::printf("first-frame-ms %.2f\n", static_cast<double>(since_launch.nsecsElapsed()) / 1e6);
    std::fflush(stdout);
    if (std::getenv("CHESTBOUND_EXIT_ON_FIRST_FRAME")) QTimer::singleShot(0, &app, [&] { app.exit(0); });
  }, Qt::SingleShotConnection);
  return app.exec();
}

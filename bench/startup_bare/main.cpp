// A bare Qt Quick window built the way the game is (a QML module, the same Qt modules), as the
// yardstick for the game's start-up: it prints the time from launch to its first frame and exits.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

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
    std::printf("first-frame-ms %.2f\n", static_cast<double>(since_launch.nsecsElapsed()) / 1e6);
    std::fflush(stdout);
    QTimer::singleShot(0, &app, [&] { app.exit(0); });
  }, Qt::SingleShotConnection);
  return app.exec();
}

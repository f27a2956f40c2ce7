#include <QtQml/QQmlExtensionPlugin>

#include "qt/app.h"

Q_IMPORT_QML_PLUGIN(ChestboundPlugin)

int main(int argc, char** argv) { return qtfront::run(argc, argv); }

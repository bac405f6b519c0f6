// Compiles every QML file of the client's modules, as the client does at a file's first use, and prints how long that
// took. It prints the errors of each file that does not compile and then exits with 1. A second run over the same
// disk cache finds each file there, unless the cache refuses it.
#include "ui/theme/application/ViewEngine.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    Korvid::ViewEngine engine;
    int files = 0;
    int failed = 0;
    QElapsedTimer timer;
    timer.start();
    QDirIterator found(u":/qt/qml/Tambrel"_s, {u"*.qml"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QQmlComponent component(&engine, QUrl(u"qrc"_s + found.next()));
        ++files;
        if (component.isError()) {
            std::fprintf(stderr, "%s", qPrintable(component.errorString()));
            ++failed;
        }
    }
    std::printf("%d files in %lld ms\n", files, static_cast<long long>(timer.elapsed()));
    return failed ? 1 : 0;
}

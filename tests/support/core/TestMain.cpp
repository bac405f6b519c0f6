/*
 * Runs the tests under a QCoreApplication and ends the executor's pool while that application
 * still exists.
 */
#include "framework/tasks/Executor.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const QCoreApplication application(argc, argv);
    const int failed = RUN_ALL_TESTS();
    Quillmark::Executor::EndPool();
    return failed;
}

#include <QCoreApplication>

#include <gtest/gtest.h>

// Qt Multimedia needs an application object; the tests themselves run synchronously.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

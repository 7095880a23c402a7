// The data of a GUI test that runs in both layouts: a bool column "mdi",
// the tabbed panel layout first.
#pragma once

#include <QtTest>

namespace fw::test {

inline void bothLayouts() {
    QTest::addColumn<bool>("mdi");
    QTest::newRow("panel") << false;
    QTest::newRow("mdi") << true;
}

}  // namespace fw::test

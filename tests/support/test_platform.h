#pragma once

#include "state/globals.h"
#include "support/test_host.h"

#include <optional>

namespace ampelle::test {

// The test host with the shared state on top of it.
struct TestEnvironment : TestHost {
    TestEnvironment();

    Globals g;

    // Writes a value under the program's application and section.
    void store(const QString &key, const QString &text);
    // The same in the section of the options beyond the designed ones.
    void storeExtra(const QString &key, const QString &text);
    // Reads a value, or nullopt when the key is absent.
    std::optional<QString> stored(const QString &key);
};

} // namespace ampelle::test

#pragma once

#include <QString>

// The folders the build names for the tests.
namespace TestFiles {

// A file of samples/, as the program ships it.
QString sample(const char *name);

// A whole-file fixture under tests/data/.
QString data(const char *name);

} // namespace TestFiles

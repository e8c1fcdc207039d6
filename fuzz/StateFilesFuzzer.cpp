// libFuzzer harness for every JSON store the app reads (StateFileReaders.h): any bytes must come
// back as a value, a salvaged part or nothing, never as a crash, a hang or an exception a reader
// does not declare. Built by `fuzz/build.sh state-files`; the test suite replays the same
// readers over the committed corpus (StateFilesReplay.cpp).

#include "StateFileReaders.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static borealith::fuzz::StateFileReaders readers;
    readers.readAll(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}

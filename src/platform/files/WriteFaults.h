#pragma once

// A disk that fails on purpose, for tests: while a WriteFaultScope lives, atomic writes to the
// paths it matches fail at the chosen step with the chosen error, as a full, read-only or broken
// disk makes them fail. A full disk is the case a real test cannot make on demand.

#include <QString>

#include <cerrno>

namespace borealith::platform::files {

// The steps of an atomic write, in order.
enum class WriteStep { create, write, sync, close, rename, syncFolder };

struct WriteFault {
    WriteStep step = WriteStep::write;
    int error = ENOSPC;
    // Only paths containing this text fail; empty: every path.
    QString pathContains;
};

class WriteFaultScope {
public:
    explicit WriteFaultScope(WriteFault fault);
    ~WriteFaultScope();
    WriteFaultScope(const WriteFaultScope&) = delete;
    WriteFaultScope& operator=(const WriteFaultScope&) = delete;
};

// The error to fail `step` of writing `path` with; 0 when no fault applies.
int injectedWriteError(WriteStep step, const QString& path);

} // namespace borealith::platform::files

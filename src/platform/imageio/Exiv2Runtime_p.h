#pragma once

// Exiv2's one boundary: its process-wide set-up and the one place its exceptions are caught.

#include "platform/imageio/LibraryFailure.h"

#include <exiv2/exiv2.hpp>

#include <exception>
#include <optional>
#include <type_traits>

namespace borealith::platform::imageio {

// Once per process, before any parallel read or write: the XMP toolkit is not safe to initialise
// from two threads, BMFF (CR3, AVIF) support is off by default, and Exiv2's own log is muted
// (failures are reported through guardedExiv2 instead).
void ensureExiv2Ready();

// Runs `body`. An exception inside it (Exiv2's, or another library's under it) ends it, is
// reported with its cause, and gives nothing; otherwise the body's value, or true for a body
// without one.
template <class Body>
auto guardedExiv2(const char* operation, Body&& body)
{
    using Value = std::invoke_result_t<Body&>;
    using Result = std::optional<std::conditional_t<std::is_void_v<Value>, bool, Value>>;
    try {
        if constexpr (std::is_void_v<Value>) {
            body();
            return Result(true);
        } else {
            return Result(body());
        }
    } catch (const Exiv2::AnyError& error) {
        reportLibraryFailure(operation, {"Exiv2", error.code(), QString::fromUtf8(error.what())});
    } catch (const std::exception& error) {
        reportLibraryFailure(operation, {"Exiv2", 0, QString::fromUtf8(error.what())});
    } catch (...) {
        reportLibraryFailure(operation, {"Exiv2", 0, QStringLiteral("an exception of unknown type")});
    }
    return Result();
}

} // namespace borealith::platform::imageio

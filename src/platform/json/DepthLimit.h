#pragma once

// Every JSON text the app reads is parsed through this limit on nesting. The parser itself
// keeps its stack on the heap, but a tree too deep is copied, compared, written and walked by
// functions that call themselves once per level: a settings value nested sixty thousand deep
// (120 KB of brackets) would end the process the moment it was written back. No value the app
// stores comes near the limit, so a deeper text is damage, refused like malformed text.

#include "platform/json/Json.h"

#include <cstddef>
#include <string>

namespace borealith::platform::json {

// Forwards a parser's events to `Sax` (a tree builder or a reader of its own) and throws
// Json::parse_error when objects and arrays nest deeper than kMaximumDepth.
template <class Sax>
class DepthLimited {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    explicit DepthLimited(Sax& inner) : m_inner(inner) {}

    bool null() { return m_inner.null(); }
    bool boolean(bool value) { return m_inner.boolean(value); }
    bool number_integer(number_integer_t value) { return m_inner.number_integer(value); }
    bool number_unsigned(number_unsigned_t value) { return m_inner.number_unsigned(value); }
    bool number_float(number_float_t value, const string_t& text) { return m_inner.number_float(value, text); }
    bool string(string_t& value) { return m_inner.string(value); }
    bool binary(binary_t& value) { return m_inner.binary(value); }
    bool key(string_t& name) { return m_inner.key(name); }

    bool start_object(std::size_t size)
    {
        enter();
        return m_inner.start_object(size);
    }
    bool end_object()
    {
        --m_depth;
        return m_inner.end_object();
    }
    bool start_array(std::size_t size)
    {
        enter();
        return m_inner.start_array(size);
    }
    bool end_array()
    {
        --m_depth;
        return m_inner.end_array();
    }
    // By the error's own type: a tree builder rethrows it, and must not rethrow a sliced copy.
    template <class Error>
    bool parse_error(std::size_t position, const std::string& token, const Error& error)
    {
        return m_inner.parse_error(position, token, error);
    }

private:
    void enter()
    {
        if (++m_depth > kMaximumDepth)
            throw Json::parse_error::create(101, 0, "objects and arrays nested deeper than the limit", nullptr);
    }

    Sax& m_inner;
    int m_depth = 0;
};

// Runs the parser over `bytes` with `sax` behind the limit; sax_parse's result (false when the
// reader stopped it). Throws what the parser or the reader throws, and Json::parse_error past
// the limit.
template <class Sax>
bool parseWithinDepth(const QByteArray& bytes, Sax& sax)
{
    DepthLimited<Sax> limited(sax);
    return Json::sax_parse(bytes.constBegin(), bytes.constEnd(), &limited);
}

} // namespace borealith::platform::json

#pragma once

// Reading what is left of a damaged JSON file: the raw text of each element of one of its
// objects or arrays, so that each can be decoded on its own and damage costs only the elements
// it falls into.
//
//   for (const QByteArray& element : containerElements(bytes, bytes.indexOf('[')))
//       try { keep(json::parse(element)); } catch (const std::exception&) {}

#include <QByteArray>

#include <vector>

namespace borealith::platform::json {

// The elements of the object or array whose opening bracket is at `open`, split at its
// top-level commas, following strings and nested brackets. A container cut short gives what it
// held up to the cut as its last element. Nothing when no bracket stands at `open`.
std::vector<QByteArray> containerElements(const QByteArray& bytes, qsizetype open);

} // namespace borealith::platform::json

#pragma once

// The bytes a framing session's preview signature hashes for each of its configurations. A
// configuration keeps an entry for every template (the options of all 29 frame presets, the
// layers of every magazine template), and encoding all of them as JSON on every edit made most of
// the cost of opening framing: an entry equal to the one encoded last for its template reuses
// its bytes. Equal configurations give equal bytes. Main thread only.

#include <QByteArray>

namespace borealith::framemodel {
struct FrameConfiguration;
struct MagazineConfiguration;
struct SequenceConfiguration;
} // namespace borealith::framemodel

namespace borealith::framing {

QByteArray previewEncoding(const framemodel::FrameConfiguration& configuration);
QByteArray previewEncoding(const framemodel::SequenceConfiguration& configuration);
QByteArray previewEncoding(const framemodel::MagazineConfiguration& configuration);

// A length-prefixed field, so that no two different field lists give the same bytes.
void appendField(QByteArray& buffer, const QByteArray& field);

} // namespace borealith::framing

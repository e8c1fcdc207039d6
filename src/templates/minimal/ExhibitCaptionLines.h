#pragma once

// The texts of the exhibit caption: a title line and a detail line made from the template's own
// texts, falling back to the photo's title and its camera. Pure; any thread.

#include <QString>
#include <QStringList>

namespace borealith::templates {

struct ExhibitCaptionTexts {
    QString title;
    QString detail;
};

// Every text but the separator has its whitespace collapsed (runs become one space, ends trimmed).
// The detail line joins the non-empty detail parts with " <separator> ", or two spaces when the
// separator trims to nothing.
ExhibitCaptionTexts exhibitCaptionLines(const QString& titleText, const QString& fallbackTitle,
                                        const QString& detailText, const QString& fallbackDetail,
                                        const QString& extraDetail, const QString& separator);

// The texts that are not empty, in argument order.
QStringList nonEmptyStrings(const QString& first, const QString& second);

} // namespace borealith::templates

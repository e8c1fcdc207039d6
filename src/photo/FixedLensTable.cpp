/*
 * Finds the name of a built-in lens from a camera's model text. The text is put through the shared
 * whitespace normalization, then upper-cased and looked up in a table that is built once, on the
 * first call.
 */
#include "photo/FixedLensTable.h"

#include <QHash>

namespace borealith::photo {

QString normalizedText(const QString& text)
{
    return text.simplified();
}

std::optional<QString> fixedLensName(const QString& cameraModel)
{
    static const QHash<QString, QString> table = [] {
        const QString gr18 = QStringLiteral("GR LENS 18.3mm F2.8");
        const QString gr26 = QStringLiteral("GR LENS 26.1mm F2.8");
        const QString x100 = QStringLiteral("FUJINON 23mm F2");
        QHash<QString, QString> rows;
        for (const char* model : {"GR", "GR II", "RICOH GR III", "RICOH GR III HDF", "RICOH GR IV", "RICOH GR IV HDF",
                                  "RICOH GR IV MONOCHROME"})
            rows.insert(QString::fromLatin1(model), gr18);
        rows.insert(QStringLiteral("RICOH GR IIIX"), gr26);
        rows.insert(QStringLiteral("RICOH GR IIIX HDF"), gr26);
        for (const char* model : {"X100", "X100S", "X100T", "X100F", "X100V", "X100VI"})
            rows.insert(QString::fromLatin1(model), x100);
        rows.insert(QStringLiteral("X70"), QStringLiteral("FUJINON 18.5mm F2.8"));
        return rows;
    }();
    // Only the query is upper-cased, so a key added to the table must already be upper case with
    // single spaces or it can never match. " ricoh  gr iii" becomes "RICOH GR III" and finds the
    // 18.3mm lens.
    auto it = table.constFind(normalizedText(cameraModel).toUpper());
    if (it == table.constEnd()) return std::nullopt;
    return *it;
}

} // namespace borealith::photo

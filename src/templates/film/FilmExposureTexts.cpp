/*
 * Turns the frame's metadata into the exposure texts of the film border. filmBorderTokenValues
 * starts from the view's general token values and overwrites four of them, passing the shutter
 * through filmBorderShutterText, which leaves the removal of the unit to shutterWithoutUnit.
 */
#include "templates/film/FilmExposureTexts.h"

#include <QRegularExpression>

namespace borealith::templates {

QString shutterWithoutUnit(const QString& shutter)
{
    static const QRegularExpression unit(QStringLiteral("\\s*(?:sec(?:onds?)?\\.?|s|\u79d2)\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString text = shutter;
    text.remove(unit);
    return text.trimmed();
}

QString filmBorderShutterText(const QString& shutter)
{
    // This copy only serves the test for emptiness; it loses every lower-case "s", so the result
    // is made from the untouched text.
    QString bare = shutter;
    bare.remove(QStringLiteral(" sec"));
    bare.remove(QLatin1Char('s'));
    if (bare.isEmpty()) return QString();
    return shutterWithoutUnit(shutter).toUpper();
}

QHash<QString, QString> filmBorderTokenValues(const composition::FrameCompositionView& view)
{
    QHash<QString, QString> values = view.metadataTokenValues();
    const QString iso = QStringLiteral("ISO"), sec = QStringLiteral("SEC"), f = QStringLiteral("F"),
                  mm = QStringLiteral("MM");
    if (!view.configuration.showsExposure) {
        // The keys are kept with empty texts, so the view's own values for them do not show
        // through.
        for (const QString& key : {iso, sec, f, mm}) values[key] = QString();
        return values;
    }
    const framemodel::ResolvedFrameMetadata metadata = view.resolvedMetadata();
    // isoText leaves out an ISO of 0 or less, which no camera records.
    values[iso] = view.isoText();
    values[sec] = filmBorderShutterText(metadata.shutter.value_or(QString()));
    const QString aperture = view.apertureValueText();
    // Without the test a missing aperture would print a lone "F".
    values[f] = aperture.isEmpty() ? QString() : QStringLiteral("F") + aperture;
    const QString focal = view.focalLengthValueText();
    values[mm] = focal.isEmpty() ? QString() : focal + QStringLiteral("MM");
    return values;
}

} // namespace borealith::templates

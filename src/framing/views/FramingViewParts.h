#pragma once

// Small pieces the framing views share: texts in the current language, the thin separator of
// the canvas bar and the template strip, grey secondary labels, and the header row of a sheet
// (its title on the left, "完成" on the right).

#include "l10n/AppLanguage.h"

#include <QString>
#include <QWidget>

class QDialog;
class QHBoxLayout;
class QLabel;

namespace borealith::framing {

// A 1 × 14 line in the separator colour.
class SeparatorLine final : public QWidget {
public:
    explicit SeparatorLine(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A wrapping label in the secondary text colour.
QLabel* secondaryLabel(const QString& text, QWidget* parent);

// The sheet's title and its "完成" button (identifier `doneIdentifier`, named in `language`),
// which accepts it.
QHBoxLayout* makeSheetHeader(QDialog& sheet, const QString& title, const QString& doneIdentifier,
                             l10n::AppLanguage language);

} // namespace borealith::framing

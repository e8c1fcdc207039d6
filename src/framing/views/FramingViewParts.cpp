/*
 * Builds small widgets for the framing sheets and bars: a painted separator, a tinted wrapping
 * label and a sheet's title row. The two builder functions hand their result to the caller to
 * place; makeSheetHeader returns a layout that still has no parent, while its title and button
 * already belong to the sheet.
 */
#include "framing/views/FramingViewParts.h"

#include "l10n/AppL10n.h"
#include "l10n/AppLanguage.h"
#include "ui/look/Colors.h"
#include "ui/look/FollowAppearance.h"
#include "ui/controls/KeptTextLabel.h"
#include "ui/controls/WrappingLabel.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace borealith::framing {

SeparatorLine::SeparatorLine(QWidget* parent) : QWidget(parent)
{
    setFixedSize(1, 14);
}

void SeparatorLine::paintEvent(QPaintEvent*)
{
    // The colour is resolved for this widget on each paint, so nothing is cached between repaints.
    QPainter(this).fillRect(rect(), ui::Colors::separator.resolvedFor(this));
}

QLabel* secondaryLabel(const QString& text, QWidget* parent)
{
    auto* label = new ui::WrappingLabel(text, parent);
    ui::tintText(label, ui::Colors::secondaryLabel);
    return label;
}

QHBoxLayout* makeSheetHeader(QDialog& sheet, const QString& title, const QString& doneIdentifier,
                             l10n::AppLanguage language)
{
    auto* header = new QHBoxLayout;
    header->setContentsMargins(16, 16, 16, 16);
    auto* titleLabel = new ui::KeptTextLabel(title, &sheet);
    QFont titleFont = titleLabel->font();
    titleFont.setWeight(QFont::DemiBold);
    titleLabel->setFont(titleFont);
    auto* done = new QPushButton(l10n::AppL10n::string(L10N_KEY("完成"), language), &sheet);
    done->setObjectName(doneIdentifier);
    // Without this, Return in one of the sheet's text fields could press the button and close the
    // sheet.
    done->setAutoDefault(false);
    QObject::connect(done, &QPushButton::clicked, &sheet, &QDialog::accept);
    header->addWidget(titleLabel);
    header->addStretch(1);
    header->addWidget(done);
    return header;
}

} // namespace borealith::framing

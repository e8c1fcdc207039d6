#pragma once

// One font pairing of the style tab: its title in the pairing's display face over the names of
// its two families, on a rounded chip. A click applies the pairing to the whole cover.

#include "framemodel/MagazineTypes.h"

#include "ui/look/DynamicColor.h"

#include <QAbstractButton>

namespace borealith::magazine {

class FontPairChip : public QAbstractButton {
public:
    FontPairChip(framemodel::MagazineFontPair pair, const QString& title, ui::DynamicColor background,
                 QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The title as drawn at the chip's width: smaller when it is too wide, cut only below 60 %.
    QFont titleFont() const;
    QString shownTitle() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double titleWidth() const;

    framemodel::MagazineFontPair m_pair;
    QString m_subtitle;
    ui::DynamicColor m_background;
};

} // namespace borealith::magazine

#pragma once

// One font pairing of the style tab: its title in the pairing's display face over the names of
// its two families, on a rounded chip. A click applies the pairing to the whole cover.

#include "framemodel/MagazineTypes.h"

#include <QAbstractButton>
#include <QColor>

namespace borealith::magazine {

class FontPairChip : public QAbstractButton {
public:
    FontPairChip(framemodel::MagazineFontPair pair, const QString& title, QColor background, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    framemodel::MagazineFontPair m_pair;
    QString m_subtitle;
    QColor m_background;
};

} // namespace borealith::magazine

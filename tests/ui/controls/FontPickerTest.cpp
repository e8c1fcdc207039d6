// The one font picker, in the contact sheet's form look and the framing inspector's row look:
// "default font" comes first and the families follow by script group; choosing a family with the
// keyboard writes it once and shows its sample at once, before the model answers; the default
// hides the sample.

#include "ui/controls/FontPicker.h"
#include "ui/controls/PopupPicker.h"

#include "framemodel/TextFontPickerModel.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace borealith::ui {
namespace {

using framemodel::TextFontFamily;
using Family = std::optional<TextFontFamily>;

class FontPickerLook : public ::testing::TestWithParam<FontPicker::Look> {
protected:
    void SetUp() override
    {
        if (GetParam() == FontPicker::Look::row) title = new QLabel(QStringLiteral("Signature Font"));
        picker = std::make_unique<FontPicker>(GetParam(), title);
        apply();
    }

    void apply()
    {
        picker->apply(QStringLiteral("Default Font"), l10n::AppLanguage::english,
                      {[this] { return chosen; },
                       // The model answers later; the sample must not wait for it.
                       [this](Family family) { writes.push_back(family); }},
                      QStringLiteral("  Reykjavik  "));
    }

    QLabel* title = nullptr;
    std::unique_ptr<FontPicker> picker;
    Family chosen;
    std::vector<Family> writes;
};

TEST_P(FontPickerLook, ListsTheDefaultFirstThenTheFamiliesByGroup)
{
    PopupPicker* menu = picker->picker();
    EXPECT_EQ(menu->itemText(0), QStringLiteral("Default Font"));
    EXPECT_EQ(menu->selectedTag(), std::optional(-1));
    const TextFontFamily first = framemodel::TextFontPickerModel::sections().front().families.front();
    int firstFamily = -1;
    for (int i = 0; i < menu->count() && firstFamily < 0; ++i)
        if (menu->itemData(i).isValid() && menu->itemData(i).toInt() >= 0) firstFamily = i;
    EXPECT_EQ(menu->itemData(firstFamily).toInt(), int(first));
    EXPECT_TRUE(picker->sampleText().isEmpty());
    if (title) {
        EXPECT_EQ(title->parentWidget(), picker.get());
    }
}

TEST_P(FontPickerLook, AFamilyChosenByKeyIsWrittenOnceAndSampledAtOnce)
{
    QTest::keyClick(picker->picker(), Qt::Key_Down);
    const TextFontFamily first = framemodel::TextFontPickerModel::sections().front().families.front();
    EXPECT_EQ(writes, std::vector<Family>{first});
    EXPECT_EQ(picker->sampleText(), QStringLiteral("Reykjavik"));

    chosen = first; // the model's answer, shown again by the window
    apply();
    EXPECT_EQ(writes.size(), 1u);
    QTest::keyClick(picker->picker(), Qt::Key_Home);
    EXPECT_EQ(writes.back(), std::nullopt);
    EXPECT_TRUE(picker->sampleText().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(EachLook, FontPickerLook, ::testing::Values(FontPicker::Look::form, FontPicker::Look::row),
                         [](const ::testing::TestParamInfo<FontPicker::Look>& info) {
                             return info.param == FontPicker::Look::form ? std::string("form") : std::string("row");
                         });

} // namespace
} // namespace borealith::ui

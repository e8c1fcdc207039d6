/*
 * Builds three sections of controls and ties them to the model's configuration. Most controls get
 * a binding made by field or choiceField, which reads a member of the configuration and writes it
 * through editConfiguration. The two segmented pickers write through their own onSelect, and
 * refresh sets what they show. refresh also supplies the font pickers, the placeholders and the
 * page note, and hides rows that don't apply, so it needs the sections to be built first.
 */
#include "contactsheet/views/ContactSheetSettingsForm.h"

#include "l10n/AppL10n.h"
#include "contactsheet/ContactSheetModel.h"
#include "ui/controls/BoundControls.h"
#include "ui/controls/FontPicker.h"
#include "ui/controls/PopupPicker.h"
#include "ui/controls/SegmentedPicker.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace borealith::contactsheet {

namespace {

// The export sizes on offer, in pixels; each also serves as its menu choice's int value.
constexpr std::array<qint64, 3> kLongEdges{3000, 4500, 6000};

} // namespace

// Turns a pointer to a configuration member into a getter and a setter. The getter looks the
// configuration up at each call, so it never returns a stale copy. The definition can stay in this
// file because the template is private and used just here.
template <class T>
ui::Binding<T> ContactSheetSettingsForm::field(T ContactSheetConfiguration::*member) const
{
    // The closures hold the model and not the form, so they depend on the model outliving every
    // control they are bound to.
    ContactSheetModel* model = &m_model;
    return {[model, member] { return model->configuration().*member; },
            [model, member](T value) {
                // The inner function refers to the local value and moves from it, so
                // editConfiguration has to run it before returning, and no more than once.
                model->editConfiguration([&](ContactSheetConfiguration& c) { c.*member = std::move(value); });
            }};
}

// Wraps field in casts to and from int, the type menu choices use. A long edge of 4500 passes
// through as 4500, and an enumeration by its underlying number; a member used here must have
// values that fit an int.
template <class T>
ui::Binding<int> ContactSheetSettingsForm::choiceField(T ContactSheetConfiguration::*member) const
{
    return field(member).template map<int>([](T value) { return int(value); },
                                           [](const T&, int choice) { return T(choice); });
}

ContactSheetSettingsForm::ContactSheetSettingsForm(ContactSheetModel& model, l10n::AppLanguage language,
                                                   QWidget* parent)
    : QScrollArea(parent),
      m_model(model),
      m_language(language),
      m_content(new QWidget(this))
{
    setObjectName(QStringLiteral("contact-sheet-settings"));
    setAccessibleName(l10n::AppL10n::string(QStringLiteral("设置"), m_language));
    setFixedWidth(kWidth);
    // The content follows the viewport's width, so with the horizontal bar off the form scrolls
    // just up and down.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Has to exist before the build methods run, as addSection appends to this layout.
    auto* column = new QVBoxLayout(m_content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(14);
    buildFilmSection();
    buildTextSection();
    buildExportSection();
    // Takes up spare height, so the sections stay together at the top of a tall window.
    column->addStretch(1);
    // QScrollArea wants the widget's layout in place before the widget is handed over.
    setWidget(m_content);
    // The pointers refresh uses are null until the build methods have set them, so this must come
    // after all three.
    m_tokens.emplace_back([this] { refresh(); });
}

QString ContactSheetSettingsForm::text(const QString& key) const
{
    return l10n::AppL10n::string(key, m_language);
}

// Takes the title as a text key and returns the empty form for the caller to fill. Sections appear
// in the order of the calls.
QFormLayout* ContactSheetSettingsForm::addSection(const QString& title)
{
    auto* box = new QGroupBox(text(title), m_content);
    box->setAccessibleName(box->title());
    auto* form = new QFormLayout(box);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setRowWrapPolicy(QFormLayout::DontWrapRows);
    m_content->layout()->addWidget(box);
    return form;
}

// The check box carries the label itself, so it takes a whole row with no label beside it.
QCheckBox* ContactSheetSettingsForm::addSwitch(QFormLayout* form, const QString& label, ui::Binding<bool> value)
{
    auto* box = new QCheckBox(text(label));
    box->setAccessibleName(box->text());
    ui::bindCheckable(box, std::move(value), m_tokens);
    form->addRow(box);
    return box;
}

QLineEdit* ContactSheetSettingsForm::addTextField(QFormLayout* form, const QString& label, ui::Binding<QString> value)
{
    auto* edit = new QLineEdit;
    edit->setAccessibleName(text(label));
    ui::bindLineEdit(edit, std::move(value), m_tokens);
    form->addRow(text(label), edit);
    return edit;
}

// The label is a key and is translated here, while the texts of the choices must come translated
// already.
ui::PopupPicker* ContactSheetSettingsForm::addChoices(QFormLayout* form, const QString& label,
                                                      const std::vector<ui::ChoiceItem>& choices,
                                                      ui::Binding<int> value)
{
    auto* picker = new ui::PopupPicker;
    picker->setAccessibleName(text(label));
    ui::bindPopupPicker(picker, choices, std::move(value), m_tokens);
    form->addRow(text(label), picker);
    return picker;
}

void ContactSheetSettingsForm::buildFilmSection()
{
    m_filmForm = addSection(L10N_KEY("胶片条"));
    m_framesPerStrip = new ui::SegmentedPicker;
    m_framesPerStrip->setAccessibleName(text(L10N_KEY("每条张数")));
    m_framesPerStrip->setSegments({{4, QStringLiteral("4")}, {5, QStringLiteral("5")}, {6, QStringLiteral("6")}});
    // Just writes the setting. The selection is shown by refresh, which can also show none for a
    // count outside the three segments.
    m_framesPerStrip->onSelect = [this](int f) {
        m_model.editConfiguration([f](ContactSheetConfiguration& c) { c.framesPerStrip = f; });
    };
    m_filmForm->addRow(text(L10N_KEY("每条张数")), m_framesPerStrip);
    m_portraitMode = addChoices(m_filmForm, L10N_KEY("竖拍照片"),
                                {{text(L10N_KEY("旋转铺满")), int(ContactSheetPortraitMode::rotate)},
                                 {text(L10N_KEY("竖放留边")), int(ContactSheetPortraitMode::fit)}},
                                choiceField(&ContactSheetConfiguration::portraitMode));
    m_paper = new ui::SegmentedPicker;
    m_paper->setAccessibleName(text(L10N_KEY("底色")));
    m_paper->setSegments({{int(ContactSheetPaper::white), text(L10N_KEY("白底"))},
                          {int(ContactSheetPaper::black), text(L10N_KEY("黑底"))}});
    m_paper->onSelect = [this](int paper) {
        m_model.editConfiguration([paper](ContactSheetConfiguration& c) { c.paper = ContactSheetPaper(paper); });
    };
    m_filmForm->addRow(text(L10N_KEY("底色")), m_paper);
    m_showsFrameNumbers =
        addSwitch(m_filmForm, L10N_KEY("显示帧号"), field(&ContactSheetConfiguration::showsFrameNumbers));
    m_showsEdgeText = addSwitch(m_filmForm, L10N_KEY("显示边沿印字"), field(&ContactSheetConfiguration::showsEdgeText));
    m_edgeText = addTextField(m_filmForm, L10N_KEY("边沿印字"), field(&ContactSheetConfiguration::edgeText));
    // Gets no binding here: refresh hands it over through apply, along with the sample text, which
    // changes with other settings.
    m_edgeFont = new ui::FontPicker(ui::FontPicker::Look::form);
    m_edgeFont->picker()->setAccessibleName(text(L10N_KEY("印字字体")));
    m_filmForm->addRow(text(L10N_KEY("印字字体")), m_edgeFont);
    // Stays empty until refresh fills it in, and is shown just for an export of several pages.
    m_pageCountNote = new QLabel;
    m_pageCountNote->setForegroundRole(QPalette::PlaceholderText);
    m_pageCountNote->setWordWrap(true);
    m_filmForm->addRow(m_pageCountNote);
}

void ContactSheetSettingsForm::buildTextSection()
{
    m_textForm = addSection(L10N_KEY("文字"));
    m_title = addTextField(m_textForm, L10N_KEY("胶卷名"), field(&ContactSheetConfiguration::title));
    m_subtitle = addTextField(m_textForm, L10N_KEY("编号"), field(&ContactSheetConfiguration::subtitle));
    m_subtitle->setPlaceholderText(text(L10N_KEY("例如 A62963")));
    m_author = addTextField(m_textForm, L10N_KEY("署名"), field(&ContactSheetConfiguration::author));
    m_author->setPlaceholderText(text(L10N_KEY("可留空")));
    m_showsDate = addSwitch(m_textForm, L10N_KEY("显示日期"), field(&ContactSheetConfiguration::showsDate));
    m_showsFrameCount = addSwitch(m_textForm, L10N_KEY("显示张数"), field(&ContactSheetConfiguration::showsFrameCount));
    // Choosing the text style is what brings up the row of the logo text below, through refresh.
    m_logoStyle = addChoices(m_textForm, L10N_KEY("左下角标识"),
                             {{text(L10N_KEY("品牌 Logo")), int(ContactSheetLogoStyle::makerLogo)},
                              {text(L10N_KEY("文字")), int(ContactSheetLogoStyle::text)},
                              {text(L10N_KEY("不显示")), int(ContactSheetLogoStyle::none)}},
                             choiceField(&ContactSheetConfiguration::logoStyle));
    m_logoText = addTextField(m_textForm, L10N_KEY("标识文字"), field(&ContactSheetConfiguration::logoText));
    m_textFont = new ui::FontPicker(ui::FontPicker::Look::form);
    m_textFont->picker()->setAccessibleName(text(L10N_KEY("文字字体")));
    m_textForm->addRow(text(L10N_KEY("文字字体")), m_textFont);
}

void ContactSheetSettingsForm::buildExportSection()
{
    std::vector<ui::ChoiceItem> sizes;
    // Label and value come from the same number: picking "4500 px" writes 4500 to longEdge.
    for (qint64 edge : kLongEdges) sizes.push_back({QStringLiteral("%1 px").arg(edge), int(edge)});
    m_longEdge = addChoices(addSection(L10N_KEY("导出")), L10N_KEY("长边"), sizes,
                            choiceField(&ContactSheetConfiguration::longEdge));
}

// Covers what the bindings made in the build methods don't: the segmented pickers, font pickers,
// placeholders, page note and row visibility. Placeholders show the default without storing it, so
// an empty field stays empty in the configuration.
void ContactSheetSettingsForm::refresh()
{
    const ContactSheetConfiguration& c = m_model.configuration();
    const ContactSheetDefaults& defaults = m_model.defaults();
    const QString makerCaps = defaults.maker.toUpper();

    // Just 4, 5 and 6 have a segment. A stored count of 8 shows none selected and is left in the
    // configuration as it is.
    const bool knownStrip = c.framesPerStrip >= 4 && c.framesPerStrip <= 6;
    m_framesPerStrip->setSelection(knownStrip ? std::optional(int(c.framesPerStrip)) : std::nullopt);
    m_paper->setSelection(int(c.paper));
    m_edgeText->setPlaceholderText(makerCaps);
    // The sample uses the typed edge text, or the default maker while that is empty, in capitals:
    // "roll a" is shown as "ROLL A".
    m_edgeFont->apply(text(L10N_KEY("默认字体")), m_language, field(&ContactSheetConfiguration::edgeFont),
                      (c.edgeText.isEmpty() ? defaults.maker : c.edgeText).toUpper());
    // Hides the label along with the field. The text and font stay in the configuration, so they
    // are back when the switch is turned on again.
    m_filmForm->setRowVisible(m_edgeText, c.showsEdgeText);
    m_filmForm->setRowVisible(m_edgeFont, c.showsEdgeText);
    const int pages = m_model.pageCount();
    m_pageCountNote->setText(l10n::AppL10n::format(QStringLiteral("分 %lld 页导出"), m_language, pages));
    m_filmForm->setRowVisible(m_pageCountNote, pages >= 2);

    m_title->setPlaceholderText(defaults.camera);
    m_logoText->setPlaceholderText(makerCaps);
    m_textForm->setRowVisible(m_logoText, c.logoStyle == ContactSheetLogoStyle::text);
    // Unlike the edge sample, the title or the default camera is passed on in its own case.
    m_textFont->apply(text(L10N_KEY("默认字体")), m_language, field(&ContactSheetConfiguration::textFont),
                      c.title.isEmpty() ? defaults.camera : c.title);
}

} // namespace borealith::contactsheet

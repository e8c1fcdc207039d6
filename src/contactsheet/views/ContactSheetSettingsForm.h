#pragma once

// The settings form of the contact-sheet window: the film strips, the texts and the export size,
// each control writing its setting into the model at once, and every control kept in step with
// the model (placeholders and samples follow what the photos suggest).

#include "l10n/AppLanguage.h"
#include "platform/observation/ObservationToken.h"
#include "ui/controls/Binding.h"

#include <QScrollArea>

#include <functional>

#include <vector>

class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;

namespace borealith::ui {
class FontPicker;
class PopupPicker;
class SegmentedPicker;
struct ChoiceItem;
}

namespace borealith::contactsheet {

class ContactSheetModel;
struct ContactSheetConfiguration;

class ContactSheetSettingsForm : public QScrollArea {
public:
    static constexpr int kWidth = 340;

    ContactSheetSettingsForm(ContactSheetModel& model, l10n::AppLanguage language, QWidget* parent = nullptr);

private:
    QString text(const QString& key) const;
    QFormLayout* addSection(const QString& title);
    // A setting of the model's configuration, and one shown as a menu choice (an enumeration or
    // a number, by its int value).
    template <class T>
    ui::Binding<T> field(T ContactSheetConfiguration::*member) const;
    template <class T>
    ui::Binding<int> choiceField(T ContactSheetConfiguration::*member) const;
    QCheckBox* addSwitch(QFormLayout* form, const QString& label, ui::Binding<bool> value);
    QLineEdit* addTextField(QFormLayout* form, const QString& label, ui::Binding<QString> value);
    ui::PopupPicker* addChoices(QFormLayout* form, const QString& label, const std::vector<ui::ChoiceItem>& choices,
                                ui::Binding<int> value);
    void buildFilmSection();
    void buildTextSection();
    void buildExportSection();
    void refresh();

    ContactSheetModel& m_model;
    l10n::AppLanguage m_language;
    QWidget* m_content;

    ui::SegmentedPicker* m_framesPerStrip = nullptr;
    ui::PopupPicker* m_portraitMode = nullptr;
    ui::SegmentedPicker* m_paper = nullptr;
    QCheckBox* m_showsFrameNumbers = nullptr;
    QCheckBox* m_showsEdgeText = nullptr;
    QFormLayout* m_filmForm = nullptr;
    QLineEdit* m_edgeText = nullptr;
    ui::FontPicker* m_edgeFont = nullptr;
    QLabel* m_pageCountNote = nullptr;
    QFormLayout* m_textForm = nullptr;
    QLineEdit* m_title = nullptr;
    QLineEdit* m_subtitle = nullptr;
    QLineEdit* m_author = nullptr;
    QCheckBox* m_showsDate = nullptr;
    QCheckBox* m_showsFrameCount = nullptr;
    ui::PopupPicker* m_logoStyle = nullptr;
    QLineEdit* m_logoText = nullptr;
    ui::FontPicker* m_textFont = nullptr;
    ui::PopupPicker* m_longEdge = nullptr;
    std::vector<platform::ObservationToken> m_tokens;
};

} // namespace borealith::contactsheet

#pragma once

// Two-way bindings of settings controls to model properties: the control shows what `read`
// returns now and again whenever a property `read` looks at changes (an observation), and a
// user's change goes through `write`. The observation lives in `tokens`, owned by the page.
//
//   bindSwitch(toggle, [&] { return prefs.keepLastFrame(); }, [&](bool on) { prefs.setKeepLastFrame(on); },
//              m_tokens);

#include "platform/observation/ObservationToken.h"
#include "settings/form/SwitchButton.h"
#include "ui/Fonts.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <functional>
#include <utility>
#include <vector>

namespace borealith::settings {

class FormSection;

using Tokens = std::vector<platform::ObservationToken>;

void bindSwitch(SwitchButton* toggle, std::function<bool()> read, std::function<void(bool)> write, Tokens& tokens);

// A row of `section` titled `title` with a switch bound to `read` and `write`.
SwitchButton* addSwitchRow(FormSection& section, const QString& title, const QString& objectName,
                           std::function<bool()> read, std::function<void(bool)> write, Tokens& tokens);

// A pop-up menu of `options` (value and shown text, in order); a value not among them shows no
// selection.
template <class T>
QComboBox* boundPicker(const std::vector<std::pair<T, QString>>& options, std::function<T()> read,
                       std::function<void(T)> write, Tokens& tokens)
{
    auto* picker = new QComboBox;
    std::vector<T> values;
    for (const auto& [value, text] : options) {
        picker->addItem(text);
        values.push_back(value);
    }
    picker->setFont(ui::Fonts::system(13));
    picker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    QObject::connect(picker, &QComboBox::activated, picker, [values, write](int index) {
        if (index >= 0 && std::size_t(index) < values.size()) write(values[std::size_t(index)]);
    });
    tokens.emplace_back([picker, values, read] {
        const T current = read();
        int index = -1;
        for (std::size_t i = 0; i < values.size(); ++i)
            if (values[i] == current) index = int(i);
        const QSignalBlocker quiet(picker);
        picker->setCurrentIndex(index);
    });
    return picker;
}

} // namespace borealith::settings

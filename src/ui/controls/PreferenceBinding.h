#pragma once

// A control's binding over one of the user's preferences.
//
//   addSwitchRow(*section, title, QStringLiteral("keep-last-frame"), ui::bindingOf(prefs.keepLastFrame), m_tokens);

#include "appcore/Preference.h"
#include "ui/controls/Binding.h"

namespace borealith::ui {

template <class T>
Binding<T> bindingOf(appcore::Preference<T>& preference)
{
    return {[&preference] { return preference(); }, [&preference](T value) { preference.set(value); }};
}

} // namespace borealith::ui
